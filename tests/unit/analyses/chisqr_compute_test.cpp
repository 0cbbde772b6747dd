// CHISQR's probability routine and cell arithmetic. Expected values from R:
// chisqr_tail.inc (pchisq, rounded to four decimals; chisqr_tail.R), and
// chisq.test(correct = FALSE) for the tables below, Yates' statistic written
// out as sum((abs(O - E) - 0.5)^2 / E).
#include <gtest/gtest.h>

#include <cmath>

#include "analyses/chisqr/chisqr_compute.h"

namespace {

using namespace analyses::chisqr;

struct TailCase {
    int v;
    double x, q;
};
const TailCase kTail[] = {
#include "tests/unit/analyses/chisqr_tail.inc"
};

TEST(ChisqrTail, SeriesAgreesWithRToFourDecimalsUpTo70Df)
{
    for (const TailCase& c : kTail) {
        if (c.v > 70) continue;
        const Tail t = chisqr_tail(c.x, c.v);
        ASSERT_EQ(t.error, Tail::Error::none);
        // The series stops at terms below 1e-6, so a value a hair from a
        // rounding boundary may land on the other side.
        EXPECT_NEAR(t.q, c.q, 1.01e-4) << "v " << c.v << " x " << c.x;
    }
    // 52 df splits the double factorial at 50.
    EXPECT_DOUBLE_EQ(chisqr_tail(52, 52).q, 0.4739);
}

TEST(ChisqrTail, PaulsonAbove70DfStaysWithinItsAccuracyOnTheRightSideOfTheMedian)
{
    for (const TailCase& c : kTail) {
        if (c.v <= 70) continue;
        const Tail t = chisqr_tail(c.x, c.v);
        ASSERT_EQ(t.error, Tail::Error::none);
        EXPECT_NEAR(t.q, c.q, 2e-3) << "v " << c.v << " x " << c.x;
        // Just below chi-square = df the tail is above one half.
        if (c.x < c.v) {
            EXPECT_GT(t.q, 0.5) << "v " << c.v << " x " << c.x;
        }
    }
}

TEST(ChisqrTail, ShortcutsAndTheValuesWithoutASeries)
{
    struct Case {
        double x;
        int v;
        double q;
    } cases[] = {
        {3.0, 0, 0.0},      // no degrees of freedom
        {41.0, 2, 0.0},     // x/v > 20
        {121.0, 20, 0.0},   // v > 10 and x/v > 5
        {100.0, 20, 0.0},   // x/v = 5 is not above 5: the series (R: 2.1e-12)
        {0.0, 1, 1.0},      // chi-square 0
        {0.0, 71, 1.0},
        {-2.5, 3, 0.0},     // negative: only negative counts make one
    };
    for (const Case& c : cases) {
        const Tail t = chisqr_tail(c.x, c.v);
        EXPECT_EQ(t.error, Tail::Error::none) << c.x << " " << c.v;
        EXPECT_DOUBLE_EQ(t.q, c.q) << c.x << " " << c.v;
        EXPECT_FALSE(std::isnan(t.q));
    }
}

Table table(std::vector<int> rows, std::vector<int> cols, std::vector<std::int32_t> counts)
{
    Table t;
    t.row_items = std::move(rows);
    t.col_items = std::move(cols);
    t.counts = std::move(counts);
    t.yates = t.rows() <= 2 && t.cols() <= 2;
    return t;
}

TEST(ChisqrCompute, PearsonAndYatesAgreeWithR)
{
    // chisq.test(matrix(c(10, 40, 20, 50, 30, 60), 2), correct = FALSE):
    // X-squared = 2.8, df = 2.
    const Result a = compute_chisqr(table({1, 2}, {1, 2, 3}, {10, 20, 30, 40, 50, 60}));
    EXPECT_NEAR(a.chi2, 2.8, 1e-12);
    EXPECT_EQ(a.df, 2);
    EXPECT_DOUBLE_EQ(a.cells[0].expected, 14.29);
    EXPECT_FALSE(a.many_low);
    // Yates on 2 x 2: O = (12, 5; 3, 10), sum((|O - E| - 0.5)^2 / E).
    const Result b = compute_chisqr(table({1, 2}, {1, 2}, {12, 5, 3, 10}));
    EXPECT_NEAR(b.chi2, 4.88687782805, 1e-10);
    EXPECT_EQ(b.df, 1);
}

TEST(ChisqrCompute, WideTotalsAndTheCasesWithoutAnExpectedValue)
{
    // Four counts of 9999 in a row: 39996 does not fit 16 bits.
    const Result big = compute_chisqr(table({1, 2}, {1, 2, 3, 4}, {9999, 9999, 9999, 9999, 1, 2, 3, 4}));
    EXPECT_EQ(big.row_totals[0], 39996);
    EXPECT_FALSE(big.zero_expected);
    // No counts at all, and an empty column: the report stops at the first
    // cell whose expected value is 0 instead of dividing by it.
    EXPECT_TRUE(compute_chisqr(table({1, 2}, {1, 2, 3}, {0, 0, 0, 0, 0, 0})).zero_expected);
    const Result gap = compute_chisqr(table({1, 2}, {1, 2, 3}, {4, 0, 6, 5, 0, 7}));
    EXPECT_TRUE(gap.zero_expected);
    EXPECT_EQ(gap.cells.size(), 1u);
}

TEST(ChisqrCompute, ALowCellWarningNeedsMoreThanAThird)
{
    // Expected values (R: chisq.test(...)$expected): 3 of 9 below 5, then 4 of 9.
    const Result third = compute_chisqr(table({1, 2, 3}, {1, 2, 3}, {2, 10, 10, 2, 10, 10, 4, 20, 20}));
    int low = 0;
    for (const Cell& c : third.cells) low += c.expected < 5.0;
    EXPECT_EQ(low, 3);
    EXPECT_FALSE(third.many_low);
    const Result more = compute_chisqr(table({1, 2, 3}, {1, 2, 3}, {2, 3, 10, 2, 3, 10, 4, 4, 20}));
    EXPECT_TRUE(more.many_low);
}

} // namespace
