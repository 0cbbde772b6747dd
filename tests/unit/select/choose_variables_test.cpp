#include "ui/select/choose_variables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "select_fixture.h"
#include "ui/kit/headless_session.h"
#include "ui/select/pick_variable.h"

namespace {

using Items = std::vector<int>;

std::string repeat(const std::string& key, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += key;
    return s;
}

std::vector<std::string> lines_of(const std::string& snapshot)
{
    std::vector<std::string> lines;
    std::istringstream in(snapshot);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The variable numbers as the list orders them: their two-digit texts in
// byte order ("10" < "100" < "11").
std::vector<int> listed_order(int n)
{
    std::vector<std::string> texts;
    for (int v = 1; v <= n; ++v) texts.push_back((v < 10 ? "0" : "") + std::to_string(v) + " ");
    std::sort(texts.begin(), texts.end());
    std::vector<int> order;
    for (const auto& t : texts) order.push_back(std::stoi(t));
    return order;
}

class ManyVariables : public ::testing::Test {
protected:
    select_test::OpenFile file{select_test::numeric_table(120)};
};

TEST_F(ManyVariables, ListedInByteOrderReturnedInFileOrder)
{
    // In byte order 100..109 come between 10 and 11: entries 10 and 20
    // (counting from 0) are variables 100 and 11.
    ui::HeadlessSession s("{Space}" + repeat("{Down}", 10) + "{Space}{Snap}" + repeat("{Down}", 10) +
                          "{Space}{Enter}");
    ui::ListRequest r;
    r.capacity = 5;
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::choose_variables(kit, file.get(), r); }), 0);
    EXPECT_EQ(r.items, (Items{1, 11, 100}));
    EXPECT_EQ(r.title, "Choose up to 5 variables (Press ESC to quit)");
    EXPECT_TRUE(r.variables);
    EXPECT_EQ(r.low, 1);
    EXPECT_EQ(r.high, 120);

    ASSERT_EQ(s.snapshots().size(), 1u);
    auto rows = lines_of(s.snapshots()[0]);
    // The list's rows start at screen row 1, beside the instructions.
    EXPECT_NE(rows[0].find("Choose up to 5 variables (Press ESC to quit)"), std::string::npos);
    EXPECT_NE(rows[0].find("INSTRUCTIONS"), std::string::npos);
    EXPECT_NE(rows[2].find(" Highlighted items are the "), std::string::npos);
    EXPECT_NE(rows[1].find(" 01 (NUMERIC) V1 "), std::string::npos);
    EXPECT_NE(rows[10].find(" 10 (NUMERIC) V10 "), std::string::npos);
    // The current entry carries the marker (CP437 16).
    EXPECT_NE(rows[11].find("\u25ba100 (NUMERIC) V100 "), std::string::npos);
    EXPECT_NE(rows[12].find(" 101 (NUMERIC) V101 "), std::string::npos);
    // Everything is put back afterwards.
    EXPECT_EQ(s.screen().find("INSTRUCTIONS"), std::string::npos);
}

TEST_F(ManyVariables, CapacityIsLoweredAndATakesAll)
{
    ui::HeadlessSession s("{Snap}A{Enter}");
    ui::ListRequest r;
    r.capacity = 200;
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::choose_variables(kit, file.get(), r); }), 0);
    EXPECT_EQ(r.capacity, 120);
    ASSERT_EQ(r.count(), 120);
    EXPECT_TRUE(std::is_sorted(r.items.begin(), r.items.end()));
    EXPECT_EQ(r.items.front(), 1);
    EXPECT_EQ(r.items.back(), 120);
    // The wider title keeps its frame on the screen.
    EXPECT_NE(s.snapshots()[0].find("Choose up to 120 variables (Press ESC to quit)"), std::string::npos);
}

TEST_F(ManyVariables, PagingAndScrolling)
{
    const std::vector<int> order = listed_order(120);
    struct Case {
        std::string keys;
        int index;  // of the chosen entry in list order
    } cases[] = {
        {"{Up}", 0},                                      // nothing above the first
        {"{PgDn}", 30},                                   // page 15..30, last visible current
        {"{PgDn}{PgDn}{PgUp}", 15},                       // page 15..30, first visible current
        {"{PgDn}{PgDn}{PgUp}{End}{Up}", 29},
        {repeat("{Down}", 16), 16},                       // scrolls by one row
        {repeat("{Down}", 16) + "{Home}{Up}", 0},         // and back
        {repeat("{PgDn}", 10), 119},                      // never beyond the last item
        {repeat("{PgDn}", 10) + "{Home}", 104},
    };
    for (const Case& c : cases) {
        ui::HeadlessSession s(c.keys + "{Space}{Enter}");
        ui::ListRequest r;
        r.capacity = 3;
        EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::choose_variables(kit, file.get(), r); }), 0) << c.keys;
        EXPECT_EQ(r.items, (Items{order[static_cast<std::size_t>(c.index)]})) << c.keys;
    }
}

TEST(ChooseVariables, EnterWithoutSelectionStaysAndEscGivesUp)
{
    select_test::OpenFile file(select_test::numeric_table(3));
    ui::HeadlessSession s("{Enter}{Snap}{Enter}{Esc}");
    ui::ListRequest r;
    r.capacity = 3;
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::choose_variables(kit, file.get(), r); }), 1);
    EXPECT_TRUE(r.items.empty());
    ASSERT_EQ(s.snapshots().size(), 1u);
    EXPECT_NE(s.snapshots()[0].find("Selection Error"), std::string::npos);
    EXPECT_NE(s.snapshots()[0].find("Please select at least 1 item (or use ESC to CANCEL)"), std::string::npos);
}

TEST(ChooseVariables, NoMoreThanCapacityAndNClearsAll)
{
    select_test::OpenFile file(select_test::numeric_table(3));
    ui::HeadlessSession s("{Space}{Down}{Space}{Down}{Space}{Enter}");
    ui::ListRequest r;
    r.capacity = 2;
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::choose_variables(kit, file.get(), r); }), 0);
    EXPECT_EQ(r.items, (Items{1, 2}));
    EXPECT_EQ(s.beeps(), 0);  // the third SPACEBAR selects nothing and does not beep

    // A needs room for every item; N clears; a second SPACEBAR removes.
    s.set_keys("A{Space}{Space}{Down}{Space}N{Down}{Space}{Enter}");
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::choose_variables(kit, file.get(), r); }), 0);
    EXPECT_EQ(r.items, (Items{3}));

    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::choose_variables(kit, nullptr, r); }), ui::kListNoFile);
}

TEST(ChooseVariables, TextVariablesAreListedAsText)
{
    select_test::OpenFile file("var N 5.1 Grain yield\nvar T 12 Variety name\ndata\n1 A\n");
    ui::HeadlessSession s("{Snap}{Esc}");
    ui::ListRequest r;
    r.capacity = 2;
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::choose_variables(kit, file.get(), r); }), 1);
    EXPECT_NE(s.snapshots()[0].find("01 (NUMERIC) Grain yield"), std::string::npos);
    EXPECT_NE(s.snapshots()[0].find(" 02 (TEXT)    Variety name"), std::string::npos);
}

TEST(PickVariable, ReturnsTheNumberOfTheEntry)
{
    select_test::OpenFile file(select_test::numeric_table(120));
    ui::HeadlessSession s(repeat("{Down}", 10) + "{Snap}{Enter}");
    // Three digits: byte order is file order here.
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::pick_variable(kit, file.get(), "Pick one", 0, 0); }), 11);
    auto rows = lines_of(s.snapshots()[0]);
    auto marked = std::find_if(rows.begin(), rows.end(),
                               [](const std::string& l) { return l.find("\u25ba011 (NUMERIC) V11 ") != std::string::npos; });
    EXPECT_NE(marked, rows.end());

    s.set_keys("{Down}{Esc}");
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::pick_variable(kit, file.get(), "Pick one", 0, 0); }), 0);
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::pick_variable(kit, nullptr, "Pick one", 0, 0); }), 0);
}

} // namespace
