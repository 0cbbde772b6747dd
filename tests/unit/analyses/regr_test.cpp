// REGR's grouping of consecutive cases, worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "analyses/regr/regr_reading.h"

namespace {

using analyses::regr::CaseGroup;
using analyses::regr::Grouping;

struct Case {
    std::optional<float> g;  // one group variable
    bool has_pair;
};

struct GroupCase {
    const char* name;
    std::vector<Case> cases;  // case numbers 1, 2, ...
    std::vector<std::array<long, 3>> groups;  // from, to, pairs
};

TEST(RegrGrouping, GroupsOfConsecutiveEqualValues)
{
    const GroupCase table[] = {
        // Each case is compared with the one before: 1 1 2 2 makes two groups.
        {"runs", {{1, true}, {1, true}, {2, true}, {2, true}}, {{1, 2, 2}, {3, 4, 2}}},
        // Values of 0 at the start open no group: "From" stays 0.
        {"zeros", {{0, true}, {0, true}, {5, true}}, {{0, 2, 2}, {3, 0, 1}}},
        // A missing group value keeps the last one.
        {"missing", {{1, true}, {std::nullopt, true}, {1, true}}, {{1, 3, 3}}},
        // A group whose cases had no pairs is started again at the next change.
        {"reused", {{1, false}, {1, false}, {2, true}, {2, true}}, {{3, 4, 2}}},
        // A trailing group without pairs is no group.
        {"trailing", {{1, true}, {1, true}, {2, false}, {2, false}}, {{1, 2, 2}}},
        // Without any pairs there is still the one group.
        {"none", {{1, false}, {2, false}}, {{2, 0, 0}}},
    };
    for (const GroupCase& t : table) {
        Grouping grouping(1);
        int c = 0;
        for (const Case& k : t.cases) {
            ++c;
            grouping.start_case(c, {k.g ? &*k.g : nullptr});
            if (k.has_pair) grouping.add_pair(c, 2.0 * c);
        }
        const std::vector<CaseGroup> got = grouping.finish();
        ASSERT_EQ(got.size(), t.groups.size()) << t.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].from, t.groups[i][0]) << t.name << " " << i;
            EXPECT_EQ(got[i].to, t.groups[i][1]) << t.name << " " << i;
            EXPECT_EQ(got[i].sums.count(), t.groups[i][2]) << t.name << " " << i;
        }
    }
}

} // namespace
