// FREQ's groups and the entries it refuses. Expected groups from the rules
// worked by hand (3..17 whole: divisor ceil(15/8) = 2, 8 groups from 3;
// 2.5..5.7: divisor 0.4, 8 groups from 2.5) and R's floor((x - low) / d) on
// the single-precision values. The tables are pinned end to end against
// R's table() (tests/e2e/freq).
#include <gtest/gtest.h>

#include <string>

#include "analyses/freq/freq.h"
#include "analyses/freq/freq_grouping.h"
#include "analyses/freq/freq_report.h"
#include "tests/fixtures/active_file_test.h"

namespace {

using namespace analyses::freq;

TEST(FreqGrouping, AutomaticRulesAndTheGroupOfEachValue)
{
    const Grouping whole = automatic_grouping(3, 17, true, 8);
    EXPECT_EQ(whole.divisor, 2);
    EXPECT_EQ(whole.groups, 8);
    EXPECT_EQ(whole.low, 3);
    const Grouping real = automatic_grouping(2.5, 5.7, false, 8);
    EXPECT_NEAR(real.divisor, 0.4, 1e-12);
    EXPECT_EQ(real.groups, 8);
    // R >= 8: the range widened evenly to 8 whole divisors.
    const Grouping wide = automatic_grouping(0.5, 20.25, false, 8);
    EXPECT_EQ(wide.divisor, 3);
    EXPECT_DOUBLE_EQ(wide.low, 0.5 - (24 - 19.75) / 2);
    // A constant that is not whole: one group of divisor 1.
    const Grouping constant = automatic_grouping(3.7, 3.7, false, 8);
    EXPECT_EQ(constant.groups, 1);
    EXPECT_EQ(constant.divisor, 1);

    struct Case {
        float x;
        Grouping g;
        int group;
    } cases[] = {
        {3.0f, whole, 0},   {4.99f, whole, 0}, {5.0f, whole, 1}, {17.0f, whole, 7},
        {5.7f, real, 7},    // the top value is kept in the last group
        {2.9f, real, 1},    // 2.9f lies just above 2.9: (2.9f - 2.5) / 0.4 = 1.0000002
        {3.3f, real, 1},    // 3.3f lies just below 3.3: 1.9999999
        {12.0f, {.low = 0, .high = 12, .divisor = 1, .groups = 12}, 11},
        {3.7f, constant, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(group_index(c.x, c.g), c.group) << c.x;
    EXPECT_TRUE(is_whole(4.995));
    EXPECT_TRUE(is_whole(-7.009));
    EXPECT_FALSE(is_whole(4.98));
}

TEST(FreqGrouping, TheUsersRangeRunsTwoDivisorsFurther)
{
    const ManualGroups m = manual_grouping(0, 10, 1);
    EXPECT_EQ(m.groups, 12);
    EXPECT_EQ(m.grouping.high, 12);
    // Counted wide before it is compared with 200.
    EXPECT_GT(manual_grouping(0, 1e12, 0.01).groups, 200);
}

TEST(FreqReport, HistogramTopIsTheFirstStepNotBelowOnePointOneTimesTheLargest)
{
    EXPECT_EQ(histogram_top(10, 1), 11);
    EXPECT_EQ(histogram_top(3, 1), 4);    // 3.3
    EXPECT_EQ(histogram_top(250, 3), 276);  // 275 needs 276
    // 1.1 * 100 is 110.00000000000001 in double: the next step up.
    EXPECT_EQ(histogram_top(100, 2), 112);
}

const char* kTable = R"(
title FREQ refusals
var N 3.0 Count
var N 3.0 Other
var T 4 Label
data
1 2 a
2 3 b
3 4 c
)";

class FreqRuns : public ActiveFileTest {
protected:
    void SetUp() override
    {
        ActiveFileTest::SetUp();
        activate(kTable);
    }
};

TEST_F(FreqRuns, TheVariableFormRefusesWhatCannotGroup)
{
    const std::string form = "Y{Enter}{Enter}N{Enter}1{Enter}";
    struct Case {
        const char* keys;
        const char* message;
    } cases[] = {
        {"3{Enter}", "ERROR: That is a text variable."},
        {"1{Enter}5{Enter}5{Enter}", "Your high value must be bigger than your low value!"},
        {"1{Enter}0{Enter}5{Enter}0.001{Enter}", "Your divisor must be greater than zero!"},
        {"1{Enter}0{Enter}5{Enter}-1{Enter}", "Your divisor must be greater than zero!"},
        {"1{Enter}0{Enter}5{Enter}6{Enter}", "Your divisor must be less than the hi value minus the low value!"},
        {"1{Enter}0{Enter}500{Enter}1{Enter}", "ERROR:  Too many groups (the maximum allowable is 200).  Try again."},
    };
    for (const Case& c : cases) {
        ui::HeadlessSession s(form + c.keys + "{Snap}");
        s.run([&](ui::Kit& kit) { return freq_entry(kit, active.get()); });
        EXPECT_NE(screens(s).find(c.message), std::string::npos) << c.keys << "\n" << screens(s);
    }
    // Two variables: the second may not repeat the first.
    ui::HeadlessSession s("Y{Enter}{Enter}N{Enter}2{Enter}1{Enter}0{Enter}5{Enter}1{Enter}1{Enter}{Snap}");
    s.run([&](ui::Kit& kit) { return freq_entry(kit, active.get()); });
    EXPECT_NE(screens(s).find("ERROR: You already used that variable."), std::string::npos) << screens(s);
    ui::HeadlessSession zero("Y{Enter}{Enter}N{Enter}0{Enter}{Snap}");
    zero.run([&](ui::Kit& kit) { return freq_entry(kit, active.get()); });
    EXPECT_NE(screens(zero).find("You need to analyze SOME variables!"), std::string::npos) << screens(zero);
}

} // namespace
