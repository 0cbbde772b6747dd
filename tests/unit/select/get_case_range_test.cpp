#include "ui/select/get_case_range.h"

#include <gtest/gtest.h>

#include <string>

#include "select_fixture.h"
#include "ui/kit/headless_session.h"

namespace {

struct Range {
    int status, first, last;
    bool operator==(const Range&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Range& r)
{
    return os << "{" << r.status << ", " << r.first << ", " << r.last << "}";
}

Range ask(ui::HeadlessSession& s, const datafile::DataFile* file, int first = 0, int last = 0)
{
    int status = s.run([&](ui::Kit& kit) { return ui::get_case_range(kit, file, first, last); });
    return {status, first, last};
}

class ThirtyCases : public ::testing::Test {
protected:
    select_test::OpenFile file{select_test::cases_table(30)};
};

TEST_F(ThirtyCases, Answers)
{
    struct Case {
        const char* keys;
        Range expected;
    } cases[] = {
        {"Y{Enter}", {0, 1, 30}},
        {"y{Enter}", {0, 1, 30}},
        {"N{Enter}4{Enter}17{Enter}", {0, 4, 17}},
        {"N{Enter}5{Enter}5{Enter}", {0, 5, 5}},  // first = last is accepted
        {"N{Enter}{Enter}{Enter}", {0, 1, 30}},   // the second panel starts with all cases
        {"{Esc}", {1, 0, 0}},                      // nothing chosen
        {"N{Enter}{Esc}Y{Enter}", {0, 1, 30}},     // Esc on the second panel asks again
        {"N{Enter}{Esc}{Esc}", {1, 0, 0}},
    };
    for (const Case& c : cases) {
        ui::HeadlessSession s(c.keys);
        EXPECT_EQ(ask(s, file.get()), c.expected) << c.keys;
        EXPECT_EQ(s.keys_left(), 0u) << c.keys;
        EXPECT_EQ(s.screen(), std::string(25, '\n')) << c.keys;
    }
}

TEST_F(ThirtyCases, ShowsTheCountAndStartsFromTheCallersRange)
{
    ui::HeadlessSession s("{Snap}N{Enter}{Snap}{Enter}{Enter}");
    EXPECT_EQ(ask(s, file.get(), 3, 8), (Range{0, 3, 8}));
    ASSERT_EQ(s.snapshots().size(), 2u);
    EXPECT_NE(s.snapshots()[0].find("  The data file contains    30 cases."), std::string::npos);
    EXPECT_NE(s.snapshots()[0].find("  Do you wish to use all cases? Y/N"), std::string::npos);
    EXPECT_NE(s.snapshots()[0].find(" Get Case Range "), std::string::npos);
    EXPECT_NE(s.snapshots()[1].find(" Case Range 1 - 30 "), std::string::npos);
    EXPECT_NE(s.snapshots()[1].find("  First selected case      3"), std::string::npos);
    EXPECT_NE(s.snapshots()[1].find("  Last selected case       8"), std::string::npos);
}

TEST_F(ThirtyCases, LastBelowFirstIsRefused)
{
    ui::HeadlessSession s("N{Enter}7{Enter}3{Enter}{Snap}{Enter}9{Enter}");
    EXPECT_EQ(ask(s, file.get()), (Range{0, 7, 9}));
    ASSERT_EQ(s.snapshots().size(), 1u);
    EXPECT_NE(s.snapshots()[0].find("INVALID case range"), std::string::npos);
    EXPECT_NE(s.snapshots()[0].find("First case must be less than Last case."), std::string::npos);
    EXPECT_EQ(s.beeps(), 1);
}

TEST(GetCaseRange, FiveDigitCaseNumbers)
{
    select_test::OpenFile file(select_test::cases_table(30000));
    ASSERT_EQ(file.get()->ncases(), 30000);
    ui::HeadlessSession s("{Snap}N{Enter}{Snap}12345{Enter}29999{Enter}");
    EXPECT_EQ(ask(s, file.get()), (Range{0, 12345, 29999}));
    ASSERT_EQ(s.snapshots().size(), 2u);
    EXPECT_NE(s.snapshots()[0].find("  The data file contains 30000 cases."), std::string::npos);
    EXPECT_NE(s.snapshots()[1].find(" Case Range 1 - 30000 "), std::string::npos);
    EXPECT_NE(s.snapshots()[1].find("  Last selected case   30000"), std::string::npos);

    // The whole range, typed.
    s.set_keys("N{Enter}1{Enter}30000{Enter}");
    EXPECT_EQ(ask(s, file.get()), (Range{0, 1, 30000}));
}

TEST(GetCaseRange, NoFile)
{
    ui::HeadlessSession s("");
    EXPECT_EQ(ask(s, nullptr, 2, 3), (Range{1, 2, 3}));
}

} // namespace
