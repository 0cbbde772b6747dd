// NONORTHO's analysis where the report has no figure to print: one level
// with data, an error mean square of zero, a response on a tiny scale. The
// figures of ordinary layouts are checked end to end (tests/e2e/nonortho)
// against R.
#include <gtest/gtest.h>

#include <vector>

#include "analyses/nonortho/nonortho_compute.h"
#include "analyses/nonortho/nonortho_report.h"

namespace {

using namespace analyses::nonortho;
using stats::kernels::CellSums;

struct Obs {
    std::size_t i, j;
    double y;
};

std::vector<CellSums> cells_of(std::size_t a, std::size_t b, const std::vector<Obs>& obs, double scale = 1)
{
    std::vector<CellSums> cells(a * b);
    for (const Obs& o : obs) cells[o.i * b + o.j].add(o.y * scale);
    return cells;
}

TEST(Nonortho, OneRowWithDataHasNoTestForIt)
{
    // Rows 1..2 asked for, data in row 1 only: h = 1, df 0 for the rows.
    const auto cells = cells_of(2, 3, {{0, 0, 4}, {0, 0, 6}, {0, 1, 7}, {0, 2, 9}, {0, 2, 10}});
    const NonorthoResult r = analyse_nonortho(cells, 2, 3);
    EXPECT_EQ(r.h, 1);
    EXPECT_EQ(r.row_corrected.df, 0);
    EXPECT_EQ(r.row_corrected.ms, 0);
    EXPECT_FALSE(r.row_corrected.f_w);
    EXPECT_FALSE(r.row_corrected.f_i);
    EXPECT_EQ(r.interaction.df, 0);  // c - h - l + 1 = 3 - 1 - 3 + 1
    EXPECT_FALSE(r.col_corrected.f_i);
    // Columns: by hand, means 5, 7, 9.5 around 7.2, SS = 2*4.84 + 0.04 + 2*5.29 = 20.3.
    ASSERT_TRUE(r.col_corrected.f_w);
    EXPECT_NEAR(r.col_corrected.ss, 20.3, 1e-9);
    EXPECT_NEAR(*r.col_corrected.f_w, (20.3 / 2) / (2.5 / 2), 1e-9);  // within: 2 + 0.5 on 2 df
}

TEST(Nonortho, ConstantCellsGiveTheSentinel)
{
    // Every cell constant: the within mean square is 0 and F is 999.99.
    const auto cells = cells_of(2, 2, {{0, 0, 3}, {0, 0, 3}, {0, 1, 5}, {1, 0, 4}, {1, 0, 4}, {1, 1, 8}, {1, 1, 8}});
    const NonorthoResult r = analyse_nonortho(cells, 2, 2);
    EXPECT_EQ(r.within.ss, 0);
    ASSERT_TRUE(r.between.f_w);
    EXPECT_EQ(*r.between.f_w, kFSentinel);
}

TEST(Nonortho, ARescaledResponseKeepsFAndPasses)
{
    const std::vector<Obs> obs{{0, 0, 12}, {0, 0, 14}, {0, 1, 18}, {0, 2, 20}, {0, 2, 22}, {1, 0, 15},
                               {1, 1, 19}, {1, 1, 23}, {2, 0, 10}, {2, 0, 11}, {2, 1, 16}, {2, 2, 25}};
    const NonorthoResult big = analyse_nonortho(cells_of(3, 3, obs), 3, 3);
    for (double scale : {1e-3, 1e-6}) {
        const NonorthoResult small = analyse_nonortho(cells_of(3, 3, obs, scale), 3, 3);
        EXPECT_GT(small.passes, 1) << scale;
        ASSERT_TRUE(small.row_corrected.f_w && big.row_corrected.f_w);
        EXPECT_NEAR(*small.row_corrected.f_w, *big.row_corrected.f_w, 0.005) << scale;
        EXPECT_NEAR(small.interaction.ss / (scale * scale), big.interaction.ss, 0.01 * big.interaction.ss) << scale;
    }
}

TEST(Nonortho, BalancedLayoutSettlesInOnePass)
{
    const auto cells = cells_of(2, 2, {{0, 0, 1}, {0, 0, 2}, {0, 1, 4}, {0, 1, 3}, {1, 0, 6}, {1, 0, 5}, {1, 1, 9}, {1, 1, 7}});
    const NonorthoResult r = analyse_nonortho(cells, 2, 2);
    EXPECT_EQ(r.passes, 1);
    EXPECT_DOUBLE_EQ(r.row_corrected.ss, r.row_uncorrected.ss);
    EXPECT_DOUBLE_EQ(r.alpha[0], r.d[0]);
    EXPECT_DOUBLE_EQ(r.beta[1], r.e[1]);
}

TEST(Nonortho, AResponseWithoutDataIsSaidSo)
{
    const std::vector<CellSums> cells(4);
    const NonorthoResult r = analyse_nonortho(cells, 2, 2);
    services::StringSink out;
    const NonorthoHeader h{.first_group = {.variable = 1, .lo = 1, .hi = 2},
                           .second_group = {.variable = 2, .lo = 1, .hi = 2}};
    write_response(out, h, PrintOptions{}, 3, "Yield", cells, r);
    EXPECT_EQ(out.text(), "          Variable   3\n          Yield\n\n"
                          "          No data for this variable in the tables' ranges.\n\n");
}

} // namespace
