// The two-way table kernel. Expected numbers from R on the same
// single-precision values: anova(lm(y ~ block + variety)) and Tukey's SS from
// anova(m, update(m, . ~ . + I(fitted(m)^2))) for the example wheat trial
// (Clewer and Scarisbrick 2001, Example 10.1: SS 9.78, 6.63, 2.40).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "stats/kernels/twoway.h"

namespace {

using stats::kernels::TwoWayTable;

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

TwoWayTable table_of(const std::vector<std::vector<double>>& rows, double offset = 0)
{
    TwoWayTable t(rows.size(), rows.front().size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            if (!std::isnan(rows[i][j])) t.add(i, j, static_cast<float>(rows[i][j]) + offset);
    return t;
}

// Blocks by varieties.
const std::vector<std::vector<double>> kWheat = {
    {7.4, 9.8, 7.3, 9.5}, {6.5, 6.8, 6.1, 8.0}, {5.6, 6.2, 6.4, 7.4}};

TEST(TwoWayKernel, WheatTrialAgreesWithR)
{
    TwoWayTable t = table_of(kWheat);
    const auto s = stats::kernels::additive_ss(t);
    ASSERT_TRUE(s.complete);
    EXPECT_NEAR(s.ss_rows, 9.78000127792, 1e-9);
    EXPECT_NEAR(s.ss_cols, 6.63000008583, 1e-9);
    EXPECT_NEAR(s.ss_error, 2.40000028610, 1e-9);
    EXPECT_NEAR(s.ss_total, s.ss_rows + s.ss_cols + s.ss_error, 1e-12);
    const auto k = stats::kernels::tukey_terms(t, s, s.grand_mean);
    EXPECT_NEAR(k.p / (k.d_rows * k.d_cols), 0.578813806334, 1e-9);
}

TEST(TwoWayKernel, OffsetsAndConstantTables)
{
    // A million added to every value moves no sum of squares (beyond the
    // single-precision rounding of the shifted values themselves).
    TwoWayTable shifted(3, 4);
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 4; ++j) shifted.add(i, j, 1e6 + kWheat[i][j]);
    const auto s = stats::kernels::additive_ss(shifted);
    EXPECT_NEAR(s.ss_rows, 9.78, 1e-6);
    EXPECT_NEAR(s.ss_error, 2.40, 1e-6);

    TwoWayTable constant = table_of({{3.3, 3.3}, {3.3, 3.3}}, 1e6);
    const auto c = stats::kernels::additive_ss(constant);
    EXPECT_EQ(c.ss_total, 0.0);
    EXPECT_EQ(c.ss_error, 0.0);

    // An empty cell among the rows and columns with data: no analysis.
    TwoWayTable holed = table_of({{1, 2}, {3, kMissing}});
    EXPECT_FALSE(stats::kernels::additive_ss(holed).complete);
}

} // namespace
