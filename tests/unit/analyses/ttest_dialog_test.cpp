// T-TEST driven headless through its entry: the refusals of the sample
// fields, and every way out before the report that leaves no report file.
// The reports themselves are pinned end to end (tests/e2e/ttest).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "analyses/ttest/ttest.h"
#include "tests/fixtures/active_file_test.h"

namespace {

const char* kTable = R"(
title T-TEST fields
var N 3.1 First
var N 3.1 Second
var T 6 Label
data
1.0 2.0 a
2.0 2.5 b
3.5 2.0 c
1.0 .   d
2.0 3.5 e
4.0 5.0 f
)";

class TtestDialog : public ActiveFileTest {
protected:
    void SetUp() override
    {
        ActiveFileTest::SetUp();
        activate(kTable);
    }
    std::string run(const std::string& keys, int& result)
    {
        ui::HeadlessSession s(keys);
        result = s.run([&](ui::Kit& kit) { return analyses::ttest::ttest_entry(kit, active.get()); });
        return screens(s);
    }
    bool report_left() const
    {
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind("ZZZPRINT", 0) == 0) return true;
        return false;
    }
};

TEST_F(TtestDialog, EachFieldRefusesWhatItCannotUseAndKeepsTheCursorThere)
{
    struct Case {
        const char* keys;
        const char* message;
    } cases[] = {
        {"9{Enter}", "ERROR: Failure while reading that variable."},
        {"3{Enter}", "ERROR: You cannot use a TEXT variable!"},
        {"1{Enter}0{Enter}", "You've got to be kidding!"},
        {"1{Enter}7{Enter}", "ERROR: There are only 6 cases in the file."},
        {"1{Enter}4{Enter}2{Enter}", "ERROR: That is before your first case!"},
        {"1{Enter}0{Enter}", "You've got to be kidding!"},
        // Sample 2 on the same variable: a first case inside sample 1's range,
        // then a range reaching into it (touching counts).
        {"1{Enter}2{Enter}4{Enter}1{Enter}3{Enter}", "ERROR: That causes your two samples to overlap."},
        {"1{Enter}3{Enter}4{Enter}1{Enter}1{Enter}3{Enter}", "ERROR: That causes your two samples to overlap."},
        {"1{Enter}3{Enter}4{Enter}2{Enter}1{Enter}7{Enter}", "ERROR: There are only 6 cases in the file."},
    };
    for (const Case& c : cases) {
        int result = 0;
        const std::string screen = run(std::string(c.keys) + "{Snap}{Enter}{Snap}", result);
        EXPECT_NE(screen.find(c.message), std::string::npos) << c.keys << "\n" << screen;
        EXPECT_EQ(result, ui::HeadlessSession::ran_out) << c.keys;  // still in the panel
    }
}

TEST_F(TtestDialog, LeavingBeforeTheReportDeletesTheReportFile)
{
    const std::string samples = "1{Enter}1{Enter}6{Enter}2{Enter}1{Enter}6{Enter}";
    for (const std::string& keys : {
             std::string("{Esc}"),                         // sample panel
             samples + "{Esc}",                           // significance level
             samples + "{Enter}{Esc}",                    // the missing value of sample 2
             std::string("1{Enter}1{Enter}5{Enter}2{Enter}1{Enter}6{Enter}{Enter}{Enter}{Esc}"),  // paired question
         }) {
        int result = 0;
        run(keys, result);
        EXPECT_EQ(result, 1) << keys;
        EXPECT_FALSE(report_left()) << keys;
    }
}

TEST_F(TtestDialog, ConstantPairedDifferencesEndTheRunWithAMessage)
{
    active.reset();
    fixtures::build_data_file(dir / "P", "var N 3.1 A\nvar N 3.1 B\ndata\n1 2\n2 3\n4 5\n");
    ASSERT_EQ(datafile::initdfn(active, dir / "P"), 0);
    int result = 0;
    const std::string screen = run("1{Enter}1{Enter}3{Enter}2{Enter}1{Enter}3{Enter}{Enter}Y{Enter}{Snap}{Enter}", result);
    EXPECT_NE(screen.find("ERROR: The paired differences have a variance of zero."), std::string::npos) << screen;
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(report_left());
}

} // namespace
