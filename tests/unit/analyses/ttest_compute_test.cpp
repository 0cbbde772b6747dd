// T-TEST's tests from sample summaries. Expected values from R:
//   2*pf(1, 20, 2, lower.tail = FALSE) = 1.22891342114 (printed as 1)
//   pooled: vd = 24/63, t = -0.5/sqrt(vd) = -0.810092587301,
//           2*pt(t, 22) = 0.426563177736
//   2*pf(4, 5, 9, lower.tail = FALSE) = 0.0690218650173
#include <gtest/gtest.h>

#include "analyses/ttest/ttest_compute.h"

namespace {

using analyses::ttest::compute_ttest;
using analyses::ttest::TtestFailure;
using analyses::ttest::TtestInput;

TEST(TtestCompute, EqualVariancesTakeSampleTwoAsNumeratorAndPrintAProbabilityOfAtMostOne)
{
    const auto r = compute_ttest({.s1 = {3, 2.0, 1.0}, .s2 = {21, 2.5, 1.0}, .alpha = 0.05});
    ASSERT_EQ(r.failure, TtestFailure::none);
    EXPECT_EQ(r.f, 1.0);
    EXPECT_EQ(r.f_numerator_df, 20);
    EXPECT_EQ(r.f_denominator_df, 2);
    EXPECT_EQ(r.pf, 1.0);
    EXPECT_FALSE(r.f_significant);
    EXPECT_TRUE(r.pooled(false));
    EXPECT_EQ(r.dft, 22);
    EXPECT_NEAR(r.vd, 0.380952380952, 1e-12);
    EXPECT_NEAR(r.t, -0.810092587301, 1e-11);
    EXPECT_NEAR(r.pt, 0.426563177736, 1e-9);
}

TEST(TtestCompute, TheFProbabilityEqualToAlphaCountsAsSignificant)
{
    // F = 4 on (5, 9) has p = 0.0690; with alpha at exactly that value the
    // unpooled test follows.
    TtestInput in{.s1 = {6, 0.0, 4.0}, .s2 = {10, 1.0, 1.0}, .alpha = 0.05};
    const auto r = compute_ttest(in);
    EXPECT_NEAR(r.pf, 0.0690218650173, 1e-9);
    in.alpha = r.pf;
    EXPECT_TRUE(compute_ttest(in).f_significant);
    in.alpha = 0.05;
    EXPECT_FALSE(compute_ttest(in).f_significant);
}

TEST(TtestCompute, ZeroVariancesEndTheRunInsteadOfPrintingInfinity)
{
    struct Case {
        TtestInput in;
        TtestFailure want;
    } cases[] = {
        {{.s1 = {5, 1.0, 2.0}, .s2 = {5, 1.0, 0.0}}, TtestFailure::sample2_zero_variance},
        {{.s1 = {5, 1.0, 0.0}, .s2 = {5, 1.0, 2.0}}, TtestFailure::sample1_zero_variance},
        {{.s1 = {5, 1.0, 0.0}, .s2 = {5, 1.0, 0.0}}, TtestFailure::sample1_zero_variance},
        // Constant differences: the paired variance is exactly 0.
        {{.s1 = {5, 1.0, 2.0}, .s2 = {5, 3.0, 2.0}, .paired = true, .difference_variance = 0.0},
         TtestFailure::differences_zero_variance},
    };
    for (const Case& c : cases) EXPECT_EQ(compute_ttest(c.in).failure, c.want);
}

TEST(TtestCompute, PairedTestUsesTheVarianceOfTheDifferences)
{
    // Student's sleep data: differences with variance 1.51288888889 over 10
    // pairs, means 0.75 and 2.33 (R: t.test(paired = TRUE): t = -4.0621).
    const auto r = compute_ttest(
        {.s1 = {10, 0.75, 3.20055555556}, .s2 = {10, 2.33, 4.00900000000}, .paired = true,
         .difference_variance = 1.51288888889});
    EXPECT_EQ(r.dft, 9);
    EXPECT_NEAR(r.t, -4.0621, 5e-5);
    EXPECT_FALSE(r.pooled(true));
}

} // namespace
