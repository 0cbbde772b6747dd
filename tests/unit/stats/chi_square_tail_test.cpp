// The chi-square upper tail shared by PROBABIL, Bartlett's test (ANOVA-1) and
// PROBIT: its contract, the values those displays show, and its behaviour
// where the plain series overflows. Exact values for comparison are in
// reference_test.cpp (from R).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "stats/kernels/chi_square_tail.h"

namespace {

using stats::kernels::chi_square_upper_tail;
using stats::kernels::kPiFiveDecimals;
using stats::kernels::kPiFourDecimals;
using stats::kernels::truncate_to_four_decimals;

TEST(ChiSquareTail, RefusesWhatHasNoProbability)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double bad[][2] = {{-1e-9, 3}, {-5, 2}, {inf, 1}, {-inf, 4}, {std::nan(""), 2},
                             {3.0, 0}, {3.0, -2}};
    for (const auto& b : bad)
        EXPECT_EQ(chi_square_upper_tail(b[0], static_cast<int>(b[1]), kPiFourDecimals), -1.0)
            << b[0] << " " << b[1];
}

TEST(ChiSquareTail, ZeroIsCertain)
{
    for (int df : {1, 2, 3, 300, 301, 32767})
        EXPECT_EQ(chi_square_upper_tail(0, df, kPiFourDecimals), 1.0) << df;
}

// The four-decimal display. 3.841 is the 5 % point of 1 df (R: 0.0500435
// exactly, 0.0500148 with pi = 3.1416); 341.395 that of 300 df, where the
// plain products overflow, so only the logarithms give its 0.0500.
TEST(ChiSquareTail, FourDecimalDisplay)
{
    EXPECT_EQ(truncate_to_four_decimals(chi_square_upper_tail(3.841, 1, kPiFourDecimals)), 0.05);
    EXPECT_EQ(truncate_to_four_decimals(chi_square_upper_tail(341.395, 300, kPiFourDecimals)),
              0.05);
    EXPECT_EQ(truncate_to_four_decimals(0.99999), 0.9999);
    EXPECT_EQ(truncate_to_four_decimals(1.0), 1.0);
    EXPECT_EQ(truncate_to_four_decimals(0.0), 0.0);
}

// Far in the tail the odd-df series tends to 1 - sqrt(pi / pi_used): about
// 1.2e-6 with 3.1416, and below zero with 3.14159, which is shown as 0.
TEST(ChiSquareTail, FarTailKeepsTheCallersPi)
{
    for (double x : {200.0, 1420.0, 1e6, 1e300}) {
        EXPECT_NEAR(chi_square_upper_tail(x, 1, kPiFourDecimals),
                    1 - std::sqrt(std::numbers::pi / 3.1416), 1e-15) << x;
        EXPECT_EQ(chi_square_upper_tail(x, 3, kPiFiveDecimals), 0.0) << x;
        EXPECT_LE(chi_square_upper_tail(x, 2, kPiFourDecimals), 1e-15) << x;
    }
}

// Across the place where x^((df+1)/2) leaves the double range (x near 292
// for 250 df, 113 for 300 df) the tail still falls with x, and large x
// return at once instead of summing without end.
TEST(ChiSquareTail, FallsSteadilyAcrossTheOverflow)
{
    for (int df : {250, 251, 300, 301}) {
        double previous = 1;
        for (double x = 100; x <= 400; x += 0.25) {
            const double p = chi_square_upper_tail(x, df, kPiFourDecimals);
            ASSERT_LE(p, previous) << "df " << df << " x " << x;
            ASSERT_GE(p, 0.0);
            previous = p;
        }
    }
    for (int df : {1, 2, 299, 300, 1000, 32767})
        for (double x : {1e3, 1e4, 1e5, 1e8, 1e12, 1e300}) {
            const double p = chi_square_upper_tail(x, df, kPiFourDecimals);
            EXPECT_TRUE(p >= 0 && p <= 1) << df << " " << x;
        }
}

} // namespace
