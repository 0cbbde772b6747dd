// TABLES' levels, cells and rows. The reports and the appended cases are
// checked end to end (tests/e2e/tables) against R.
#include <gtest/gtest.h>

#include <limits>

#include "analyses/tables/tables_compute.h"

namespace {

using namespace analyses::tables;

constexpr float kMissing = -1e30f;

TEST(Tables, LevelsInValueOrderWithTheMissingValueFirst)
{
    LevelCollector c(1, kMissing);
    for (float x : {3.0f, -5.0f, kMissing, 3.0f, 0.5f, kMissing, -5.0f}) c.add(0, x);
    EXPECT_EQ(c.levels()[0], (std::vector<float>{kMissing, -5.0f, 0.5f, 3.0f}));
}

TEST(Tables, CellCountRefusedOverTheCapWithoutOverflow)
{
    const std::vector<float> many(65536, 0.0f);
    EXPECT_EQ(cell_count({many, {1, 2}}, 1u << 20), std::optional<std::size_t>(131072));
    // 65536^4 passes 2^64: refused, not wrapped.
    EXPECT_FALSE(cell_count({many, many, many, many}, std::numeric_limits<std::size_t>::max()));
    EXPECT_EQ(cell_count({many, {}}, 1u << 20), std::optional<std::size_t>(0));
}

TEST(Tables, RowsMergeTheCellsOutsideTheTable)
{
    // Two grouping variables of 2 and 3 levels; one data variable.
    CellTable cells({{1, 2}, {10, 20, 30}}, 1, kMissing);
    const float values[][3] = {{1, 10, 4}, {1, 30, 6}, {2, 20, 5}, {2, 20, 7}, {2, 30, 9}};
    for (const auto& v : values) cells.add(*cells.cell_of({v[0], v[1]}), 0, v[2]);
    EXPECT_FALSE(cells.cell_of({3, 10}));
    // Table 1 (binary 01): the second variable only, three rows.
    const TableRows by_second(cells, 1);
    ASSERT_EQ(by_second.size(), 3u);
    EXPECT_FALSE(by_second.position(0, 0));
    EXPECT_EQ(by_second.position(2, 1), std::optional<std::size_t>(2));
    EXPECT_EQ(by_second.at(2, 0).count(), 2);
    EXPECT_EQ(by_second.at(2, 0).total(), 15);
    // Table 2 (binary 10): the first variable; table 3 both, the first slowest.
    EXPECT_EQ(TableRows(cells, 2).at(1, 0).count(), 3);
    const TableRows both(cells, 3);
    ASSERT_EQ(both.size(), 6u);
    EXPECT_EQ(both.position(4, 0), std::optional<std::size_t>(1));
    EXPECT_EQ(both.at(4, 0).total(), 12);  // (2, 20)
    EXPECT_EQ(TableRows(cells, 0).at(0, 0).count(), 5);
}

TEST(Tables, StatisticsOfOneValueAndOfAZeroSum)
{
    stats::kernels::CellSums one, zero;
    one.add(7);
    const RowStats a = row_stats(one);
    EXPECT_EQ(a.sd, 0);
    EXPECT_EQ(a.se, 0);
    EXPECT_EQ(a.cv, std::optional<double>(0));
    zero.add(-2);
    zero.add(2);
    const RowStats b = row_stats(zero);
    EXPECT_NEAR(b.sd, 2.8284271247, 1e-9);  // sqrt(8)
    EXPECT_FALSE(b.cv);
}

} // namespace
