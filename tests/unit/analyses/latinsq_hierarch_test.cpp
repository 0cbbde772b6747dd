// LATINSQ's and HIERARCH's computations. Expected numbers: the 4 x 4 maize
// square of Gomez and Gomez (1984), Statistical Procedures for Agricultural
// Research, Tables 2.7 and 2.8 (R's aov agrees); HIERARCH's plants and
// samples from R's anova(lm(y ~ plant/sample)), plants tested by hand
// against samples with pf(3.2021, 2, 3).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analyses/hierarch/hierarch_compute.h"
#include "analyses/latinsq/latinsq_compute.h"
#include "analyses/latinsq/latinsq_dialog.h"

namespace {

using namespace analyses;

// Rows by columns; treatments 1-4 = A-D.
const double kYield[16] = {1.640, 1.210, 1.425, 1.345, 1.475, 1.185, 1.400, 1.290,
                           1.670, 0.710, 1.665, 1.180, 1.565, 1.290, 1.655, 0.660};
const int kHybrid[16] = {2, 4, 3, 1, 3, 1, 4, 2, 1, 3, 2, 4, 4, 2, 1, 3};

latinsq::LatinsqSums square(const int* treatment, const double* y)
{
    latinsq::LatinsqSums s(4);
    for (int k = 0; k < 16; ++k) s.add(k / 4, k % 4, treatment[k] - 1, static_cast<float>(y[k]));
    return s;
}

TEST(LatinsqCompute, PublishedSquare)
{
    const latinsq::LatinsqSums s = square(kHybrid, kYield);
    EXPECT_EQ(latinsq::find_pair_fault(s).kind, latinsq::PairFault::Kind::none);
    const latinsq::LatinsqResult r = latinsq::analyse_square(s);
    EXPECT_NEAR(r.rows.ss, 0.030154, 1e-6);
    EXPECT_NEAR(r.columns.ss, 0.827342, 1e-6);
    EXPECT_NEAR(r.treatments.ss, 0.426842, 1e-6);
    EXPECT_NEAR(r.error.ss, 0.129585, 1e-6);
    EXPECT_NEAR(r.ss_total, 1.413923, 1e-6);
    EXPECT_EQ(r.error.df, 6);
    ASSERT_TRUE(r.has_f);
    EXPECT_NEAR(r.rows.f, 0.47, 0.005);
    EXPECT_NEAR(r.columns.f, 12.77, 0.005);
    EXPECT_NEAR(r.treatments.f, 6.59, 0.005);
    EXPECT_NEAR(r.columns.p, 0.0051484, 1e-6);  // pf(12.76917, 3, 6, lower.tail = FALSE)
    EXPECT_NEAR(r.cv, 11.0, 0.05);
}

TEST(LatinsqCompute, SwappedTreatmentsAndAdditiveSquare)
{
    int swapped[16];
    std::copy(std::begin(kHybrid), std::end(kHybrid), swapped);
    std::swap(swapped[0], swapped[1]);  // row 1 keeps every treatment once; columns 1 and 2 do not
    const latinsq::PairFault f = latinsq::find_pair_fault(square(swapped, kYield));
    EXPECT_EQ(f.kind, latinsq::PairFault::Kind::column_treatment);
    EXPECT_EQ(f.first, 1);

    double additive[16];
    for (int k = 0; k < 16; ++k) additive[k] = 10 + 2 * (k / 4) + 0.5 * (k % 4) + 3 * kHybrid[k];
    const latinsq::LatinsqResult r = latinsq::analyse_square(square(kHybrid, additive));
    EXPECT_EQ(r.error.ss, 0.0);
    EXPECT_FALSE(r.has_f);
    EXPECT_EQ(r.s_d, 0.0);

    EXPECT_EQ(latinsq::whole_root(15), 3);
    EXPECT_EQ(latinsq::whole_root(16), 4);
    EXPECT_EQ(latinsq::whole_root(32767), 181);
}

TEST(HierarchCompute, CellsOfGroupingValues)
{
    const std::vector<hierarch::Grouping> g{{2, 1, 2}, {1, 1, 4}};
    EXPECT_EQ(hierarch::cell_count(g, 100), 8u);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> values;
        std::optional<std::size_t> cell;
    };
    const std::vector<Case> cases = {
        {{1, 1}, 0}, {{2, 1}, 1}, {{1, 2.5}, 2}, {{2, 4}, 7},  // grouping 1 varies fastest
        {{0, 1}, std::nullopt}, {{1, 9}, std::nullopt}, {{1, nan}, std::nullopt},
        {{1, -999999}, std::nullopt}, {{1e300, 1}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(hierarch::cell_of(g, c.values), c.cell);
    // Six groupings of 10001 levels: the product is refused, never wrapped.
    const std::vector<hierarch::Grouping> huge(6, {1, 0, 10000});
    EXPECT_EQ(hierarch::cell_count(huge, std::size_t{1} << 21), std::nullopt);
}

TEST(HierarchCompute, SamplesWithinPlantsAgreeWithR)
{
    // Plants 1-3 (grouping 2, with an empty plant 3 moved to 4) of two samples
    // of two values each.
    const std::vector<hierarch::Grouping> g{{2, 1, 2}, {1, 1, 4}};
    const double y[3][2][2] = {{{5, 7}, {6, 9}}, {{3, 4}, {8, 8}}, {{10, 12}, {11, 9}}};
    const int plant[3] = {0, 1, 3};
    std::vector<stats::kernels::CellSums> cells(8);
    for (int p = 0; p < 3; ++p)
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 2; ++k) cells[static_cast<std::size_t>(plant[p] * 2 + s)].add(y[p][s][k]);
    const hierarch::HierarchResult r = hierarch::analyse_hierarchy(g, cells);
    ASSERT_EQ(r.sources.size(), 3u);
    EXPECT_EQ(r.sources[0].df, 6);
    EXPECT_NEAR(r.sources[0].ss, 11.0, 1e-12);
    EXPECT_EQ(r.sources[1].df, 3);
    EXPECT_NEAR(r.sources[1].ss, 23.5, 1e-12);
    EXPECT_NEAR(r.sources[1].f, 7.833333333 / 1.833333333, 1e-8);
    EXPECT_EQ(r.sources[2].df, 2);
    EXPECT_NEAR(r.sources[2].ss, 50.16666667, 1e-8);
    EXPECT_NEAR(r.sources[2].f, 3.2021276596, 1e-9);
    EXPECT_NEAR(r.sources[2].p, 0.1801753046, 1e-6);
    // Six cells with data, each plant's summary after its last cell; plant 3 prints nothing.
    ASSERT_EQ(r.table.size(), 9u);
    EXPECT_EQ(r.table[2].level, 2);
    EXPECT_EQ(r.table[2].value, 1);
    EXPECT_EQ(r.table[8].value, 4);
    EXPECT_EQ(r.table[8].n, 4);
}

} // namespace
