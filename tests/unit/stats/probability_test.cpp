// GAUSIN, STUDIN, STUDIS and FISDIS: the values their algorithms are known to
// give (to the decimals shown), identities between them, and the fatal exit.
// These are the algorithms' values, not exact quantiles: STUDIN is Hill's
// approximation, so STUDIN(3, 0.1) is 2.353380 where the exact quantile is
// 2.353363 (R's qt). Accuracy against exact values is in reference_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "stats/probability.h"

namespace {

using stats::FISDIS;
using stats::GAUSIN;
using stats::STUDIN;
using stats::STUDIS;

struct EdgeCase {
    const char* call;
    std::function<double()> f;
    double expected;
    double tolerance;  // half a unit of the last decimal shown
};

TEST(Probability, EdgeValues)
{
    const double six = 5e-7;
    const EdgeCase cases[] = {
        {"GAUSIN(0.5)", [] { return GAUSIN(0.5); }, 0.0, 0.0},
        {"GAUSIN(0.025)", [] { return GAUSIN(0.025); }, -1.959964, six},
        {"GAUSIN(0.975)", [] { return GAUSIN(0.975); }, 1.959964, six},
        {"GAUSIN(1e-10)", [] { return GAUSIN(1e-10); }, -6.361341, six},
        {"STUDIN(1, 0.05)", [] { return STUDIN(1, 0.05); }, 12.706205, six},
        {"STUDIN(2, 0.05)", [] { return STUDIN(2, 0.05); }, 4.302653, six},
        {"STUDIN(3, 0.1)", [] { return STUDIN(3, 0.1); }, 2.353380, six},
        {"STUDIN(10, 0.05)", [] { return STUDIN(10, 0.05); }, 2.228139, six},
        {"STUDIN(10, 0.01)", [] { return STUDIN(10, 0.01); }, 3.169273, six},
        {"STUDIN(120, 0.05)", [] { return STUDIN(120, 0.05); }, 1.979930, six},
        {"STUDIS(2.228, 10)", [] { return STUDIS(2.228, 10); }, 0.97499, 5e-6},
        {"FISDIS(1, 1, 1)", [] { return FISDIS(1, 1, 1); }, 0.5, 1e-12},
        {"FISDIS(1, 2, 2)", [] { return FISDIS(1, 2, 2); }, 0.5, 1e-12},
        {"FISDIS(3.708, 3, 10)", [] { return FISDIS(3.708, 3, 10); }, 0.0500, 5e-5},
        {"FISDIS(2, 4, 6)", [] { return FISDIS(2, 4, 6); }, 0.213661, six},
        {"FISDIS(0.7, 7, 3)", [] { return FISDIS(0.7, 7, 3); }, 0.686884, six},
        // F = 0 is certain to be exceeded; no degrees of freedom, no probability.
        {"FISDIS(0, 3, 10)", [] { return FISDIS(0, 3, 10); }, 1.0, 0.0},
        {"FISDIS(5, 0, 10)", [] { return FISDIS(5, 0, 10); }, -1.0, 0.0},
        {"FISDIS(5, 3, 0)", [] { return FISDIS(5, 3, 0); }, -1.0, 0.0},
        {"FISDIS(-1, 3, 10)", [] { return FISDIS(-1, 3, 10); }, -1.0, 0.0},
        {"FISDIS(nan, 3, 10)", [] { return FISDIS(std::nan(""), 3, 10); }, -1.0, 0.0},
        {"FISDIS(inf, 3, 10)", [] { return FISDIS(INFINITY, 3, 10); }, 0.0, 0.0},
        // (n/2) ln(1 + mF/n) = 810: the series alone underflows to 2e-16 here
        // (R: pf(1, 1999, 3998, lower.tail = FALSE) = 0.4982827).
        {"FISDIS(1, 1999, 3998)", [] { return FISDIS(1, 1999, 3998); }, 0.4982827, 5e-8},
        {"STUDIS(inf, 4)", [] { return STUDIS(INFINITY, 4); }, 1.0, 0.0},
        {"STUDIS(-inf, 4)", [] { return STUDIS(-INFINITY, 4); }, 0.0, 0.0},
        {"STUDIS(1e200, 2)", [] { return STUDIS(1e200, 2); }, 1.0, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.f(), c.expected, c.tolerance) << c.call;
}

TEST(Probability, StudinUpperHalfIsTheNegativeQuantile)
{
    for (int n : {1, 2, 3, 10, 1000})
        EXPECT_EQ(STUDIN(n, 1.5), -STUDIN(n, 0.5)) << n;
    // q = 1 is the median.
    EXPECT_NEAR(STUDIN(10, 1.0), 0.0, 1e-9);
}

TEST(Probability, StudisSymmetryAndCauchy)
{
    for (int n : {1, 2, 3, 4, 5, 10, 31, 32767})
        EXPECT_EQ(STUDIS(0, n), 0.5) << n;
    for (double t : {0.3, 1.0, 2.5, 12.0, 1e5}) {
        EXPECT_NEAR(STUDIS(t, 1), 0.5 + std::atan(t) / std::numbers::pi, 1e-15) << t;
        for (int n : {1, 2, 3, 8, 9, 1000, 32767})
            EXPECT_NEAR(STUDIS(-t, n), 1 - STUDIS(t, n), 1e-15) << t << " " << n;
    }
}

// STUDIS is the lower distribution P(T <= t), so the two-tailed probability of
// t is 2 (1 - STUDIS(|t|, df)) and equals P(F(1, df) > t^2).
TEST(Probability, FisdisOfTSquaredIsTheTwoTailedT)
{
    for (int df : {1, 2, 3, 4, 5, 10, 29, 30, 100, 1001, 32767}) {
        for (double t : {0.1, 0.5, 1.0, 2.0, 2.228, 5.0, 20.0, 40.0, 100.0}) {
            const double two_tailed = 2 * (1 - STUDIS(std::fabs(t), df));
            EXPECT_NEAR(FISDIS(t * t, 1, df), two_tailed, 1e-12) << "t " << t << " df " << df;
        }
    }
}

TEST(Probability, FisdisStaysAProbability)
{
    for (int m : {1, 2, 7, 300, 32767})
        for (int n : {1, 2, 9, 4000, 32767})
            for (double F : {1e-300, 1e-13, 1e-6, 0.5, 1.0, 3.0, 1e6, 1e300}) {
                const double p = FISDIS(F, m, n);
                EXPECT_TRUE(p >= 0 && p <= 1) << F << " " << m << " " << n << " " << p;
            }
}

std::string fatal_text(const std::function<void()>& call)
{
    try {
        call();
    } catch (const stats::FatalExit& e) {
        EXPECT_EQ(std::string(e.what()), e.first_line() + "Please contact VERDA office");
        return e.first_line();
    }
    return "(returned)";
}

TEST(Probability, IllegalArgumentsEndTheProgram)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::function<void()> call;
        const char* first_line;
    } cases[] = {
        {[] { GAUSIN(0); }, "argument p=              0 in GAUSIN illegal\n"},
        {[] { GAUSIN(1); }, "argument p=              1 in GAUSIN illegal\n"},
        {[] { GAUSIN(-0.25); }, "argument p=          -0.25 in GAUSIN illegal\n"},
        {[=] { GAUSIN(nan); }, "argument p=            nan in GAUSIN illegal\n"},
        {[] { STUDIN(5, 0); }, "Argument q =               0 in STUDIN illegal\n"},
        {[] { STUDIN(5, 2); }, "Argument q =               2 in STUDIN illegal\n"},
        {[] { STUDIN(5, -0.5); }, "Argument q =            -0.5 in STUDIN illegal\n"},
        {[=] { STUDIN(5, nan); }, "Argument q =             nan in STUDIN illegal\n"},
        {[] { STUDIN(0, 0.05); }, "Degree of Freedom n =     0 in STUDIN illegal\n"},
        {[] { STUDIN(-12, 0.05); }, "Degree of Freedom n =   -12 in STUDIN illegal\n"},
        {[] { STUDIS(1.0, 0); }, "Degree of freedom n =     0 in STUDIS illegal\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fatal_text(c.call), c.first_line);
    // STUDIS places no bound on t and FISDIS never ends the program.
    EXPECT_NO_THROW(STUDIS(-1e300, 3));
    EXPECT_NO_THROW(FISDIS(nan, -4, 0));
}

} // namespace

// From kStudisBetaFrom degrees of freedom on STUDIS takes the incomplete beta
// in place of the series: the two forms agree, where they meet and up to
// the largest file, far below the printed digits.
TEST(Probability, StudisSeriesAndBetaAgreeWhereTheyMeet)
{
    const int from = stats::kStudisBetaFrom;
    for (int n : {from - 1, from, from + 1, 10000, 32766, 32767}) {
        double worst = 0;
        for (double t = 1e-6; t < 200; t *= 1.05)
            for (double sign : {-1.0, 1.0})
                worst = std::max(worst, std::fabs(stats::studis_series(sign * t, n) - stats::studis_beta(sign * t, n)));
        EXPECT_LT(worst, 1e-10) << n;
    }
    for (double t : {-3.0, 0.5, 1.96, 40.0}) {
        EXPECT_EQ(STUDIS(t, from - 1), stats::studis_series(t, from - 1)) << t;
        EXPECT_EQ(STUDIS(t, from), stats::studis_beta(t, from)) << t;
    }
}
