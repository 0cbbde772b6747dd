// MEAN's arithmetic and column order. The report and the appended cases are
// checked end to end (tests/e2e/mean) against R and the layout writer.
#include <gtest/gtest.h>

#include "analyses/mean/mean_compute.h"

namespace {

using namespace analyses::mean;

TEST(Mean, GroupColumnGoesBeforeTheFirstGreaterNumber)
{
    struct Case {
        int group;
        std::vector<int> dependents;
        std::vector<int> order;  // -1: the group variable
    };
    const Case cases[] = {
        {2, {3, 4}, {-1, 0, 1}},
        {5, {3, 4}, {0, 1, -1}},
        {3, {4, 1, 2}, {-1, 0, 1, 2}},  // list order kept, the first greater number decides
        {3, {1, 4, 2}, {0, -1, 1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(column_order(c.group, c.dependents), c.order) << c.group;
}

TEST(Mean, RowsOfGroupsWithCasesScaled)
{
    // Groups 1..4 from lo = 1: group 1 has 2.5 and 3.5 (mean 3, scaled by 10
    // to 30) and no second value; group 2 no cases; group 3 one case whose
    // values are all missing.
    MeanTables t(4, 2);
    t.cases[0] = 2;
    t.cells[0][0].add(2.5);
    t.cells[0][0].add(3.5);
    t.cases[2] = 1;
    t.cells[3][1].add(-1.25);
    t.cases[3] = 1;
    const std::vector<MeanRow> rows = mean_rows(t, 1, {10.0, 1.0});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].group_value, 1);
    EXPECT_EQ(rows[0].means[0], std::optional<double>(30.0));
    EXPECT_FALSE(rows[0].means[1]);
    EXPECT_EQ(rows[1].group_value, 3);
    EXPECT_FALSE(rows[1].means[0]);
    EXPECT_FALSE(rows[1].means[1]);
    EXPECT_EQ(rows[2].group_value, 4);
    EXPECT_EQ(rows[2].means[1], std::optional<double>(-1.25));
}

} // namespace
