// The target check that ADDON and TRANSPOS share: types, the width of a
// text target, a target named twice.
#include <gtest/gtest.h>

#include <vector>

#include "services/target_check.h"

namespace {

datafile::VarInfo var(int n, char type, int width)
{
    datafile::VarInfo v;
    v.number = static_cast<std::int16_t>(n);
    v.type = type;
    v.width = static_cast<std::int16_t>(width);
    return v;
}

TEST(TargetCheck, TypesWidthsAndTargetsUsedOnce)
{
    struct Case {
        datafile::VarInfo source, target;
        std::vector<int> earlier;
        bool other_type, narrower, used;
    } cases[] = {
        {var(1, 'N', 4), var(2, 'N', 4), {}, false, false, false},
        {var(1, 'T', 10), var(2, 'T', 12), {}, false, false, false},
        {var(1, 'T', 10), var(2, 'T', 10), {3}, false, false, false},
        {var(1, 'T', 10), var(2, 'T', 8), {}, false, true, false},
        {var(1, 'T', 4), var(2, 'N', 4), {}, true, false, false},
        {var(1, 'N', 4), var(2, 'T', 4), {}, true, false, false},
        {var(1, 'N', 4), var(2, 'N', 4), {5, 2}, false, false, true},
    };
    for (const Case& c : cases) {
        const services::TargetFit fit = services::fit_target(c.source, c.target, c.earlier);
        EXPECT_EQ(fit.other_type, c.other_type);
        EXPECT_EQ(fit.narrower, c.narrower);
        EXPECT_EQ(fit.used, c.used);
        EXPECT_EQ(fit.ok(), !c.other_type && !c.narrower && !c.used);
    }
}

} // namespace
