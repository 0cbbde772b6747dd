// The EXPPLAN layout: the generator, the treatment order of a replication
// and the levels of a treatment. Expected orders come from the independent
// model tests/e2e/expplan/expplan_model.py (run by hand).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "design/expplan/expplan_layout.h"

namespace {

using design::expplan::Lcg;
using design::expplan::treatment_levels;
using design::expplan::treatment_order;

TEST(ExpplanLayout, GeneratorGivesTheRunTimeLibrarysSequence)
{
    // The classic sequence of that library's rand() after srand(1) and srand(0).
    Lcg one(1);
    EXPECT_EQ(one.next(), 41);
    EXPECT_EQ(one.next(), 18467);
    EXPECT_EQ(one.next(), 6334);
    EXPECT_EQ(one.next(), 26500);
    Lcg zero(0);
    EXPECT_EQ(zero.next(), 38);
    EXPECT_EQ(zero.next(), 7719);
}

TEST(ExpplanLayout, StandardOrderDrawsNothing)
{
    Lcg rng(5), untouched(5);
    EXPECT_EQ(treatment_order({3, 2}, false, rng), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(rng.next(), untouched.next());
}

TEST(ExpplanLayout, OrdersOfTheModel)
{
    struct Case {
        std::vector<int> sizes;
        int seed;
        std::vector<int> order;
    };
    // From expplan_model.treatment_order(sizes, True, Lcg(seed)).
    const std::vector<Case> cases{
        {{3}, 1, {1, 3, 2}},
        {{2, 6}, 7, {5, 3, 2, 4, 1, 6, 9, 12, 8, 11, 7, 10}},
        {{2, 2, 3}, 32767, {10, 11, 12, 8, 9, 7, 1, 3, 2, 6, 4, 5}},
    };
    for (const Case& c : cases) {
        Lcg rng(static_cast<std::uint32_t>(c.seed));
        EXPECT_EQ(treatment_order(c.sizes, true, rng), c.order) << "seed " << c.seed;
    }
}

TEST(ExpplanLayout, TwoMainPlotsWithTheSameKeyStayApart)
{
    // Seed 1668, 8 main plots of 2: the 4th and 5th main plots both draw
    // 32019 (found with the model). Sorted by keys alone their sub-plots
    // would interleave; they keep their standard order as whole plots.
    Lcg rng(1668);
    EXPECT_EQ(treatment_order({8, 2}, true, rng),
              (std::vector<int>{16, 15, 11, 12, 1, 2, 14, 13, 6, 5, 4, 3, 8, 7, 9, 10}));
}

// Every replication is a permutation of 1..T, and each group of every
// level occupies consecutive positions.
TEST(ExpplanLayout, EveryReplicationIsAPermutationWithContiguousPlots)
{
    const std::vector<std::vector<int>> designs{{1}, {7}, {2, 3}, {8, 2}, {3, 1, 4}, {2, 2, 2, 2}, {2, 3, 2, 1, 2},
                                                {40, 3}, {5, 5, 4}};
    for (const std::vector<int>& sizes : designs) {
        for (std::uint32_t seed : {0u, 1u, 1668u, 12345u, 32767u}) {
            Lcg rng(seed);
            for (int rep = 0; rep < 20; ++rep) {
                const std::vector<int> order = treatment_order(sizes, true, rng);
                std::vector<int> sorted = order;
                std::sort(sorted.begin(), sorted.end());
                std::vector<int> want(sorted.size());
                std::iota(want.begin(), want.end(), 1);
                ASSERT_EQ(sorted, want);
                // A group at level l holds the treatments sharing (t-1) / below.
                int below = static_cast<int>(order.size());
                for (std::size_t l = 0; l < sizes.size(); ++l) {
                    below /= sizes[l];
                    std::vector<int> seen;
                    for (std::size_t k = 0; k < order.size(); ++k) {
                        const int g = (order[k] - 1) / below;
                        if (k == 0 || g != (order[k - 1] - 1) / below) {
                            ASSERT_EQ(std::count(seen.begin(), seen.end(), g), 0)
                                << "a group of level " << l << " split, seed " << seed;
                            seen.push_back(g);
                        }
                    }
                }
            }
        }
    }
}

TEST(ExpplanLayout, PositionsAreUniformOverManyReplications)
{
    // 5000 randomized replications of 5 treatments from one seed: the 5 x 5
    // table of treatment by position. Its chi-square statistic (as R's
    // chisq.test of the table computes it, expected 1000 a cell) must stay
    // below qchisq(0.999, 16) = 39.25235 (R).
    std::array<std::array<int, 5>, 5> count{};
    Lcg rng(4321);
    const int reps = 5000;
    for (int r = 0; r < reps; ++r) {
        const std::vector<int> order = treatment_order({5}, true, rng);
        for (int k = 0; k < 5; ++k) ++count[static_cast<std::size_t>(order[static_cast<std::size_t>(k)] - 1)][static_cast<std::size_t>(k)];
    }
    double chi2 = 0;
    const double expected = reps / 5.0;
    for (const auto& row : count)
        for (int o : row) chi2 += (o - expected) * (o - expected) / expected;
    EXPECT_LT(chi2, 39.25235);
}

TEST(ExpplanLayout, LastFactorVariesFastest)
{
    const std::vector<int> levels{2, 3}, lowest{1, 10};
    EXPECT_EQ(treatment_levels(1, levels, lowest), (std::vector<int>{1, 10}));
    EXPECT_EQ(treatment_levels(2, levels, lowest), (std::vector<int>{1, 11}));
    EXPECT_EQ(treatment_levels(4, levels, lowest), (std::vector<int>{2, 10}));
    EXPECT_EQ(treatment_levels(6, levels, lowest), (std::vector<int>{2, 12}));
}

} // namespace
