#include "ui/select/getlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "select_fixture.h"
#include "ui/kit/headless_session.h"
#include "ui/select/detail/parse_item_list.h"

namespace {

using Items = std::vector<int>;
using Messages = std::vector<std::string>;

struct ParseCase {
    const char* text;
    int capacity;
    int low, high;
    Items items;
    Messages messages;
};

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, ItemsAndMessages)
{
    const ParseCase& c = GetParam();
    ui::ListRequest r;
    r.capacity = c.capacity;
    r.low = c.low;
    r.high = c.high;
    r.items.reserve(static_cast<std::size_t>(c.capacity));
    Messages got;
    EXPECT_EQ(ui::detail::parse_item_list(c.text, nullptr, r, [&](const std::string& m) { got.push_back(m); }), 0);
    EXPECT_EQ(r.items, c.items) << "list \"" << c.text << "\"";
    EXPECT_EQ(got, c.messages) << "list \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ParseTable,
    ::testing::Values(
        ParseCase{"1,3-5", 20, 1, 10, {1, 3, 4, 5}, {}},
        ParseCase{"5-3", 20, 1, 10, {}, {"Skipped invalid range : 5-3."}},
        // A range that starts below low is skipped whole, not clipped.
        ParseCase{"0-5", 20, 1, 10, {}, {"Skipped invalid range : 0-5."}},
        // The top of a range is clipped to high.
        ParseCase{"3-99", 20, 1, 10, {3, 4, 5, 6, 7, 8, 9, 10}, {}},
        ParseCase{"1,1", 20, 1, 10, {1, 1}, {}},
        ParseCase{"4-4", 20, 1, 10, {4}, {}},
        ParseCase{"12-12", 20, 1, 10, {}, {"Skipped invalid value : 12."}},
        // Empty pieces are skipped; a piece of blanks reads as 0.
        ParseCase{"1,,2,", 20, 1, 10, {1, 2}, {}},
        ParseCase{"1,   ", 20, 1, 10, {1}, {"Skipped invalid value : 0."}},
        ParseCase{" 7 , 2 - 3 ", 20, 1, 10, {7, 2, 3}, {}},
        ParseCase{"-2", 20, 1, 10, {}, {"Skipped invalid value : -2."}},
        ParseCase{"abc", 20, 1, 10, {}, {"Skipped invalid value : 0."}},
        ParseCase{"11", 20, 1, 10, {}, {"Skipped invalid value : 11."}},
        ParseCase{"2*", 20, 3, 5, {3, 4, 5}, {}},
        ParseCase{"*", 5, 1, 8, {1, 2, 3, 4, 5},
                  {"Not enough space left for item : 6", "Not enough space left for item : 7",
                   "Not enough space left for item : 8"}},
        ParseCase{"*", 20, 5, 4, {}, {"Skipped invalid range : 5-4."}},
        // Numbers are read whole: 65537 is not item 1, and a range ending
        // far above high is clipped.
        ParseCase{"65537", 20, 1, 10, {}, {"Skipped invalid value : 65537."}},
        ParseCase{"65536-65537", 20, 1, 10, {}, {"Skipped invalid range : 65536-65537."}},
        ParseCase{"9-4294967299", 20, 1, 10, {9, 10}, {}},
        ParseCase{"99999999999999999999999", 20, 1, 10, {}, {"Skipped invalid value : 9223372036854775807."}},
        ParseCase{"32767", 20, 1, 32767, {32767}, {}}));

TEST(ReadListNumber, ReadsAsTheListDoes)
{
    EXPECT_EQ(ui::detail::read_list_number("  42x"), 42);
    EXPECT_EQ(ui::detail::read_list_number("-7"), -7);
    EXPECT_EQ(ui::detail::read_list_number("+8"), 8);
    EXPECT_EQ(ui::detail::read_list_number(""), 0);
    EXPECT_EQ(ui::detail::read_list_number("- 3"), 0);
}

// Every box a key script passes through, as snapshots: {Snap} before each key.
std::string all_snapshots(const ui::HeadlessSession& s)
{
    std::string all;
    for (const auto& snap : s.snapshots()) all += snap;
    return all;
}

TEST(Getlist, GivenTextShowsItsMessagesInBoxes)
{
    ui::HeadlessSession s("{Snap}{Enter}{Snap}{Enter}{Snap}{Enter}");
    ui::ListRequest r;
    r.capacity = 10;
    r.low = 1;
    r.high = 10;
    r.items = {9, 9, 9};
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::getlist(kit, nullptr, r, "0,12-3"); }), 1);
    EXPECT_TRUE(r.items.empty());
    ASSERT_EQ(s.snapshots().size(), 3u);
    EXPECT_NE(s.snapshots()[0].find("Getlist ERROR"), std::string::npos);
    EXPECT_NE(s.snapshots()[0].find("Skipped invalid value : 0."), std::string::npos);
    EXPECT_NE(s.snapshots()[1].find("Skipped invalid range : 12-3."), std::string::npos);
    EXPECT_NE(s.snapshots()[2].find("No valid items specified.  Please try again."), std::string::npos);
    EXPECT_EQ(s.keys_left(), 0u);
}

TEST(Getlist, NoValidItemsIsReported)
{
    ui::HeadlessSession s("{Enter}{Snap}{Enter}");
    ui::ListRequest r;
    r.capacity = 10;
    r.high = 10;
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::getlist(kit, nullptr, r, "0"); }), 1);
    ASSERT_EQ(s.snapshots().size(), 1u);
    EXPECT_NE(s.snapshots()[0].find("No valid items specified.  Please try again."), std::string::npos);
}

TEST(Getlist, AsksOnTheListPrompt)
{
    ui::HeadlessSession s("{Snap}1,3-5{Enter}");
    ui::ListRequest r;
    r.capacity = 10;
    r.high = 10;
    r.title = "Rows to use";
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::getlist(kit, nullptr, r); }), 0);
    EXPECT_EQ(r.items, (Items{1, 3, 4, 5}));
    EXPECT_EQ(r.count(), 4);
    ASSERT_EQ(s.snapshots().size(), 1u);
    const std::string& snap = s.snapshots()[0];
    EXPECT_NE(snap.find("   List :"), std::string::npos);
    EXPECT_NE(snap.find(" Rows to use "), std::string::npos);
    // The prompt is gone afterwards.
    EXPECT_EQ(s.screen().find("List :"), std::string::npos);
}

TEST(Getlist, AsksAgainUntilAnItemIsValidAndEscGivesUp)
{
    // "0" is refused (two boxes), the line is corrected to "2".
    ui::HeadlessSession s("0{Enter}{Enter}{Snap}{Enter}2{Enter}");
    ui::ListRequest r;
    r.capacity = 10;
    r.high = 10;
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::getlist(kit, nullptr, r); }), 0);
    EXPECT_EQ(r.items, (Items{2}));
    EXPECT_NE(all_snapshots(s).find("No valid items specified."), std::string::npos);

    s.set_keys("{Esc}");
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::getlist(kit, nullptr, r); }), 1);
    EXPECT_TRUE(r.items.empty());
}

TEST(Getlist, VariablesAreLookedUp)
{
    select_test::OpenFile f("var N 5.1 Yield\nvar T 12 Variety name\nvar T 3 Code\nvar N 4.0 Rep\n"
                            "data\n1 Sanilac A 1\n");
    ui::HeadlessSession s("");
    ui::ListRequest r;
    r.capacity = 10;
    r.variables = true;
    r.low = 1;
    r.high = 4;
    r.text_width_limit = 8;
    // The 12-wide text variable is left out without a message.
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::getlist(kit, f.get(), r, "*"); }), 0);
    EXPECT_EQ(r.items, (Items{1, 3, 4}));

    // A failing lookup ends the reading with gettxt's status.
    r.high = 6;
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::getlist(kit, f.get(), r, "4-6"); }), 22);
    EXPECT_TRUE(r.items.empty());

    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::getlist(kit, nullptr, r, "1"); }), ui::kListNoFile);
}

TEST(FreeList, ReleasesTheItems)
{
    ui::ListRequest r;
    r.items = {1, 2, 3};
    ui::free_list(r);
    EXPECT_EQ(r.count(), 0);
    EXPECT_EQ(r.items.capacity(), 0u);
}

} // namespace
