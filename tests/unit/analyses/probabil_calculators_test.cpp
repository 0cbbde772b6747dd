// PROBABIL's own computations: the chi-square series (pi = 3.1416, cut to four
// decimals), the normal polynomial and the two-tailed t probability.
//
// Expected values: R 4.x. For chi-square, the prescribed series was written
// out in R (plain doubles, pi = 3.1416, first term <= 1e-6 not added) and
// cut with floor(P * 1e4) / 1e4; pchisq(x, df, lower.tail = FALSE) is given
// beside it. Where the plain series overflows (x^((df+1)/2) or df!! out of
// range, or an endless series when e^(-x/2) underflows) the same series was
// summed in R with its terms from lgamma, stopping at the same term
// (tests/unit/stats/algorithms.R, chisq_series_log).
#include <gtest/gtest.h>

#include <cmath>

#include "analyses/probabil/calculators.h"

namespace {

using analyses::probabil::chi_square_probability;
using analyses::probabil::normal_probability;
using analyses::probabil::student_t_probability;

struct ChiCase {
    int df;
    double x;
    double expected;
};

TEST(ProbabilChiSquare, SeriesCutToFourDecimals)
{
    const ChiCase cases[] = {
        {1, 3.841, 0.0500},   // pchisq 0.050013684
        {2, 5.991, 0.0500},   // pchisq 0.050011615
        {10, 18.307, 0.0500}, // pchisq 0.050000589
        {3, 7.815, 0.0499},   // pchisq 0.049993903: cut, not rounded
        {7, 2.5, 0.9270},     // pchisq 0.927097065
        {1, 0.5, 0.4795},     // pchisq 0.479500122
        {30, 50, 0.0124},     // pchisq 0.012402061
        {5, 0, 1.0},          // no mass above 0
        {300, 0, 1.0},
    };
    for (const ChiCase& c : cases)
        EXPECT_DOUBLE_EQ(chi_square_probability(c.df, c.x), c.expected) << "df " << c.df << " x " << c.x;
}

TEST(ProbabilChiSquare, NoOverflowWhereThePlainProductsLeaveTheDoubleRange)
{
    const ChiCase cases[] = {
        {300, 300, 0.4891},  // pchisq 0.489141770; 300^150 overflows
        // The series gives 0.65030007 where pchisq gives 0.65029957: its
        // stopping rule, not the exact tail, sets the fourth decimal.
        {275, 265.39, 0.6503},
        {300, 350, 0.0247},  // pchisq 0.024730797
        {299, 350, 0.0225},  // pchisq 0.022512233 (odd df: the 3.1416 factor stays)
        {200, 150, 0.9966},  // pchisq 0.996647559
        {1, 2000, 0.0},      // e^-1000 underflows: the plain series never ends
        {300, 1e6, 0.0},
        {1, 1e300, 0.0},
    };
    for (const ChiCase& c : cases)
        EXPECT_DOUBLE_EQ(chi_square_probability(c.df, c.x), c.expected) << "df " << c.df << " x " << c.x;
}

TEST(ProbabilNormal, PolynomialUpperTailOfAbsoluteZ)
{
    // The polynomial of A&S 26.2.17 with the rounded constants, evaluated in
    // R; pnorm(-|z|) differs from it by less than 7.5e-8.
    struct Case {
        double z, expected;
    } const cases[] = {
        {1.96, 0.0249978217},    // pnorm 0.0249978951
        {-1.96, 0.0249978217},   // the sign is ignored
        {0, 0.4999998501},       // pnorm 0.5
        {1, 0.1586552278},       // pnorm 0.1586552539
        {3, 0.0013499671},       // pnorm 0.0013498980
        {-2.5758, 0.0050004526}, // pnorm 0.0050004237
    };
    for (const Case& c : cases) EXPECT_NEAR(normal_probability(c.z), c.expected, 1e-10) << "z " << c.z;
    EXPECT_EQ(normal_probability(INFINITY), 0.0);
    EXPECT_EQ(normal_probability(-INFINITY), 0.0);
}

TEST(ProbabilStudentT, TwoTailedProbability)
{
    // 2 * pt(-|t|, df) in R.
    struct Case {
        double t;
        int df;
        double expected;
    } const cases[] = {
        {2.228, 10, 0.0500117718}, {0, 5, 1.0},          {-3.5, 3, 0.0394810376},
        {12.706, 1, 0.0500008024}, {1.96, 1000, 0.0502731850},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(student_t_probability(c.t, c.df), c.expected, 1e-9) << "t " << c.t << " df " << c.df;
    EXPECT_EQ(student_t_probability(INFINITY, 4), 0.0);
    EXPECT_GE(student_t_probability(60, 1000), 0.0);  // 1 - STUDIS may round below 0
}

} // namespace
