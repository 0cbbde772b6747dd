// Accuracy against exact values computed beforehand with R (qnorm, qt, pt,
// pf and pchisq; reference.R regenerates r_reference.inc), and agreement
// with the algorithms themselves written out step by step in R
// (algorithms.R regenerates r_algorithms.inc). Each tolerance against the
// exact values is the largest error seen over the table, rounded up:
//   GAUSIN                1.3e-11 absolute (in x; relative beyond |x| = 1)
//   STUDIN                7.0e-6 relative (Hill's approximation, at 3 df)
//   STUDIS                4.2e-14
//   FISDIS                1.1e-12
//   chi-square tail       2.5e-7 (the series stops at the first term <= 1e-6)
// In the regions where the plain series overflow or underflow (the *Large,
// *Tiny and *Huge tables) GAUSIN, STUDIN, STUDIS and FISDIS are held to 1e-9;
// the largest errors there are 2.3e-15 (GAUSIN), 3.2e-12 (STUDIN), 0
// (STUDIS) and 1.7e-11 (FISDIS). The chi-square series keeps its stopping
// rule there too, so it stays within 2.5e-7 of the exact tail.
// Against the algorithms written out (the *Alg tables) the largest
// differences are rounding: see the tolerances in the tests below.
// Each test records its largest error as a property (--gtest_output=xml).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "stats/kernels/chi_square_tail.h"
#include "stats/probability.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Reference {
    double a;
    double b;
    double c;
    double expected;
};

#include "r_algorithms.inc"
#include "r_reference.inc"

// |got - expected| scaled by max(1, |expected|): absolute for probabilities,
// relative for large quantiles.
double error(double got, double expected)
{
    if (got == expected)
        return 0;
    return std::fabs(got - expected) / std::max(1.0, std::fabs(expected));
}

template <std::size_t N, typename F>
void expect_table(const Reference (&table)[N], double tolerance, F f, const char* name)
{
    double worst = 0;
    for (const auto& r : table) {
        const double got = f(r);
        const double e = error(got, r.expected);
        worst = std::max(worst, e);
        EXPECT_LE(e, tolerance) << name << "(" << r.a << ", " << r.b << ", " << r.c
                                << ") = " << got << ", R " << r.expected;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2g", worst);
    ::testing::Test::RecordProperty(name, text);
}

double gausin(const Reference& r) { return stats::GAUSIN(r.a); }
double studin(const Reference& r) { return stats::STUDIN(static_cast<int>(r.a), r.b); }
double studis(const Reference& r) { return stats::STUDIS(r.a, static_cast<int>(r.b)); }
double fisdis(const Reference& r)
{
    return stats::FISDIS(r.a, static_cast<int>(r.b), static_cast<int>(r.c));
}
double chi_square(const Reference& r)
{
    return stats::kernels::chi_square_upper_tail(r.a, static_cast<int>(r.b), r.c);
}

TEST(Reference, Gausin)
{
    expect_table(kGausinR, 2e-11, gausin, "GAUSIN");
    // p below 2.2e-308, where the normal density itself underflows.
    expect_table(kGausinTinyR, 1e-9, gausin, "GAUSIN tiny p");
}

TEST(Reference, Studin)
{
    expect_table(kStudinR, 1e-5, studin, "STUDIN");
    expect_table(kStudinTinyQR, 1e-9, studin, "STUDIN tiny q");
}

TEST(Reference, Studis)
{
    expect_table(kStudisR, 1e-13, studis, "STUDIS");
    expect_table(kStudisHugeR, 1e-9, studis, "STUDIS huge t");
}

TEST(Reference, Fisdis)
{
    expect_table(kFisdisR, 2e-12, fisdis, "FISDIS");
    expect_table(kFisdisLargeR, 1e-9, fisdis, "FISDIS large df");
}

// The tails there are computed directly, not as 1 minus the rest: tiny ones
// keep their relative precision.
TEST(Reference, FisdisSmallTailsAreRelativelyExact)
{
    for (const auto& r : kFisdisLargeR) {
        if (r.expected < 1e-3) {
            EXPECT_NEAR(fisdis(r) / r.expected, 1.0, 1e-9) << r.a << " " << r.b << " " << r.c;
        }
    }
}

TEST(Reference, ChiSquareTail)
{
    expect_table(kChiSquareR, 3e-7, chi_square, "chi-square");
    expect_table(kChiSquareLargeR, 3e-7, chi_square, "chi-square large");
}

// The algorithms' own values, where they hold: a wrong constant digit, a
// branch taken on the wrong side or a term added too many shows here long
// before it shows against the exact values above.
TEST(Algorithm, Gausin) { expect_table(kGausinAlg, 1e-15, gausin, "GAUSIN alg"); }

// STUDIN takes P from q itself where the algorithm forms 2 (1 - (1 - q/2)),
// and cot(P pi/2) as cos/sin: a few units of rounding apart at these q.
TEST(Algorithm, Studin) { expect_table(kStudinAlg, 1e-12, studin, "STUDIN alg"); }

TEST(Algorithm, Studis) { expect_table(kStudisAlg, 1e-15, studis, "STUDIS alg"); }

TEST(Algorithm, Fisdis) { expect_table(kFisdisAlg, 1e-15, fisdis, "FISDIS alg"); }

// Untruncated; the log-form rows to the precision of their lgamma terms.
TEST(Algorithm, ChiSquareSeries)
{
    expect_table(kChiSquareAlg, 1e-15, chi_square, "chi-square alg");
    expect_table(kChiSquareLogAlg, 1e-10, chi_square, "chi-square log alg");
}

} // namespace
