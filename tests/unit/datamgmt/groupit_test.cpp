// GROUPIT's groups without the screen: values against decimal limits held
// in single precision, the last group for everything above, and the limits
// a user may type.
#include <gtest/gtest.h>

#include <vector>

#include "datamgmt/groupit/groupit_groups.h"

namespace {

using datamgmt::groupit::GroupTable;
using datamgmt::groupit::limit_accepted;

// Expected groups from R: cut(f32(x), c(-Inf, f32(limits), 999999),
// right = TRUE), values above the last limit in the last group.
TEST(GroupitGroups, ValueEqualToAnInexactLimitStaysInItsGroup)
{
    struct Case {
        float value;
        int group;
    };
    const GroupTable t({0.1, 10, 20.1, 123.456});
    for (const Case& c : std::vector<Case>{{0.1f, 1},    {-5.0f, 1},     {0.10001f, 2}, {10.0f, 2},
                                           {10.5f, 3},   {20.1f, 3},     {20.1001f, 4}, {123.456f, 4},
                                           {999999.0f, 5}, {2.0e6f, 5}, {123.457f, 5}})
        EXPECT_EQ(t.group_of(c.value), c.group) << c.value;
}

TEST(GroupitGroups, OneGroupTakesEveryValueAndCountsAreKept)
{
    GroupTable t({});
    ASSERT_EQ(t.groups(), 1);
    EXPECT_EQ(t.limit(1), 999999.0);
    for (float v : {-1e30f, 0.0f, 5.0f, 1e30f}) EXPECT_EQ(t.add(v), 1);
    EXPECT_EQ(t.count(1), 4);

    GroupTable two({5});
    two.add(5.0f);
    two.add(6.0f);
    two.add(4.0f);
    EXPECT_EQ(two.count(1), 2);
    EXPECT_EQ(two.count(2), 1);
}

TEST(GroupitGroups, LimitsMustRiseAboveZeroUpTo999999)
{
    EXPECT_FALSE(limit_accepted(0.0, 0.0));
    EXPECT_FALSE(limit_accepted(0.0, -1.0));
    EXPECT_TRUE(limit_accepted(0.0, 0.001));
    EXPECT_FALSE(limit_accepted(10.0, 10.0));
    EXPECT_FALSE(limit_accepted(10.0, 9.5));
    EXPECT_TRUE(limit_accepted(10.0, 999999.0));
    EXPECT_FALSE(limit_accepted(10.0, 999999.01));
}

} // namespace
