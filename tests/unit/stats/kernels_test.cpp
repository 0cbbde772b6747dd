// The moments and one-way kernels. Expected values from R
// (tests/unit/analyses/reference.R) on the same single-precision values, or
// worked out by hand where stated.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/kernels/moments.h"
#include "stats/kernels/oneway.h"

namespace {

using stats::kernels::CellSums;
using stats::kernels::Moments;

Moments moments_of(const std::vector<float>& xs)
{
    Moments m;
    for (float x : xs) m.add(x);
    return m;
}

TEST(Moments, ConstantSampleHasExactlyNoVariation)
{
    // Raw power sums leave about 1e-17 here, and a skewness of noise.
    Moments m = moments_of(std::vector<float>(23, 0.1f));
    EXPECT_EQ(m.count(), 23);
    EXPECT_EQ(m.ss(), 0.0);
    EXPECT_EQ(m.variance(), 0.0);
    EXPECT_EQ(m.m3(), 0.0);
    EXPECT_EQ(m.m4(), 0.0);
    EXPECT_FLOAT_EQ(static_cast<float>(m.mean()), 0.1f);
}

TEST(Moments, ManyConstantLeadingDigitsAgreeWithTwoPasses)
{
    // Each value is exact in single precision (steps of 1/4 near 1e6).
    std::vector<float> xs;
    for (int i = 0; i < 40; ++i) xs.push_back(1000000.25f + 0.25f * static_cast<float>(i % 7));
    Moments m = moments_of(xs);
    double mean = 0;
    for (float x : xs) mean += x;
    mean /= static_cast<double>(xs.size());
    double ss = 0, m3 = 0, m4 = 0;
    for (float x : xs) {
        const double d = x - mean;
        ss += d * d;
        m3 += d * d * d;
        m4 += d * d * d * d;
    }
    EXPECT_NEAR(m.ss(), ss, 1e-9 * ss);
    EXPECT_NEAR(m.variance(), ss / 39, 1e-9 * ss);
    EXPECT_NEAR(m.m3(), m3, 1e-9 * m4);
    EXPECT_NEAR(m.m4(), m4, 1e-9 * m4);
}

TEST(Moments, AgreesWithR)
{
    // R: skewed sample of reference.R.
    Moments m = moments_of({1.2f, 1.5f, 1.1f, 1.3f, 2.8f, 1.4f, 1.25f, 4.6f, 1.05f, 1.35f, 1.6f, 9.9f});
    EXPECT_NEAR(m.sum(), 29.0499994755, 1e-9);
    EXPECT_NEAR(m.mean(), 2.42083328962, 1e-10);
    EXPECT_NEAR(m.variance(), 6.57111686595, 1e-10);
    EXPECT_NEAR(m.standard_error(), 0.739995319014, 1e-11);
    EXPECT_FLOAT_EQ(static_cast<float>(m.minimum()), 1.05f);
    EXPECT_FLOAT_EQ(static_cast<float>(m.maximum()), 9.9f);
}

TEST(Moments, SmallSamples)
{
    Moments empty;
    EXPECT_EQ(empty.mean(), 0.0);
    EXPECT_EQ(empty.ss(), 0.0);
    EXPECT_EQ(empty.variance(), 0.0);
    Moments one = moments_of({-3.5f});
    EXPECT_EQ(one.mean(), -3.5);
    EXPECT_EQ(one.minimum(), -3.5);
    EXPECT_EQ(one.maximum(), -3.5);
    EXPECT_EQ(one.variance(), 0.0);
    EXPECT_EQ(one.standard_error(), 0.0);
}

// Four treatments of unequal size: R aov() gives SSB 80.93687643 on 3 and
// SSW 6.30749958 on 12 df; bartlett.test() K2 = 1.6217062691 on 3 df.
const std::vector<std::vector<float>> kFour = {
    {20.1f, 21.4f, 19.8f, 22.0f},
    {24.5f, 25.1f, 23.9f},
    {18.2f, 17.6f, 19.0f, 18.8f, 17.9f},
    {22.3f, 21.7f, 23.0f, 22.6f},
};

std::vector<CellSums> cells_of(const std::vector<std::vector<float>>& groups)
{
    std::vector<CellSums> cells(groups.size());
    for (std::size_t j = 0; j < groups.size(); ++j)
        for (float y : groups[j]) cells[j].add(y);
    return cells;
}

TEST(Oneway, PartitionAgreesWithR)
{
    auto cells = cells_of(kFour);
    cells.insert(cells.begin() + 2, CellSums{});  // an empty treatment is left out
    auto a = stats::kernels::oneway_table(cells);
    EXPECT_EQ(a.groups, 4);
    EXPECT_EQ(a.n, 16);
    EXPECT_EQ(a.df_between, 3);
    EXPECT_EQ(a.df_within, 12);
    EXPECT_EQ(a.df_total, 15);
    EXPECT_NEAR(a.ss_between, 80.93687643, 1e-7);
    EXPECT_NEAR(a.ss_within, 6.30749958, 1e-7);
    EXPECT_NEAR(a.ss_total, 80.93687643 + 6.30749958, 1e-7);
    EXPECT_NEAR(a.grand_mean, 21.11875, 1e-6);
    EXPECT_NEAR(a.total, 337.9, 1e-5);
    EXPECT_NEAR(cells[0].total(), 83.29999924, 1e-7);
    EXPECT_NEAR(cells[0].variance(), 1.0468206743 * 1.0468206743, 1e-9);
}

TEST(Oneway, ConstantCellsAndOffsetsStayExact)
{
    // Cells around 5e5 whose values differ only in the last bits a float holds.
    std::vector<CellSums> cells(2);
    for (int i = 0; i < 10; ++i) cells[0].add(500000.5f);
    for (float y : {500001.0f, 500001.25f, 500001.5f}) cells[1].add(y);
    EXPECT_EQ(cells[0].ss(), 0.0);
    EXPECT_EQ(cells[1].ss(), 0.125);  // deviations -1/4, 0, 1/4
    auto a = stats::kernels::oneway_table(cells);
    // By hand: means 500000.5 and 500001.25, grand mean 500000.673077...
    const double grand = (10 * 500000.5 + 3 * 500001.25) / 13;
    const double ssb = 10 * std::pow(500000.5 - grand, 2) + 3 * std::pow(500001.25 - grand, 2);
    EXPECT_NEAR(a.ss_between, ssb, 1e-9);
    EXPECT_EQ(a.ss_within, 0.125);
}

TEST(Oneway, MergedCellsEqualOneCell)
{
    // Values near 1e6 with a spread of tenths: the merged cell must match the
    // cell that took every value itself (sd sqrt(0.25 / 5) = 0.2236068 by hand: values
    // 1000000.0, .25, .5, .25, .0, .5 around their mean 1000000.25).
    const float values[] = {1000000.0f, 1000000.25f, 1000000.5f, 1000000.25f, 1000000.0f, 1000000.5f};
    CellSums whole, a, b, c, merged;
    for (int i = 0; i < 6; ++i) {
        whole.add(values[i]);
        (i < 2 ? a : i < 5 ? b : c).add(values[i]);
    }
    merged.merge(CellSums{});  // an empty cell adds nothing, to an empty one too
    merged.merge(b);
    merged.merge(a);
    merged.merge(c);
    EXPECT_EQ(merged.count(), 6);
    EXPECT_EQ(merged.total(), whole.total());
    EXPECT_EQ(merged.ss(), whole.ss());
    EXPECT_NEAR(std::sqrt(merged.variance()), 0.2236068, 1e-7);
}

TEST(Oneway, BartlettAgreesWithR)
{
    auto cells = cells_of(kFour);
    std::vector<stats::kernels::BartlettGroup> groups;
    for (const CellSums& c : cells) groups.push_back({c.variance(), c.count() - 1});
    auto b = stats::kernels::bartlett(groups, 6.30749958 / 12, 12);
    ASSERT_TRUE(b.valid);
    EXPECT_EQ(b.df, 3);
    EXPECT_NEAR(b.chi_square, 1.6217062691, 1e-7);
}

TEST(Oneway, BartlettWithoutAValue)
{
    std::vector<stats::kernels::BartlettGroup> one{{2.0, 3}};
    EXPECT_FALSE(stats::kernels::bartlett(one, 2.0, 3).valid);
    std::vector<stats::kernels::BartlettGroup> two{{2.0, 3}, {1.0, 3}};
    EXPECT_FALSE(stats::kernels::bartlett(two, 0.0, 6).valid);
    EXPECT_FALSE(stats::kernels::bartlett(two, 1.5, 0).valid);
    EXPECT_TRUE(stats::kernels::bartlett(two, 1.5, 6).valid);
}

} // namespace
