// The scrolling entry list: what <ENTER> and the arrows store, the end of
// the list, refusals, and the scroll by one row past the tenth.
#include "ui/select/entry_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit/headless_session.h"

namespace {

struct Panel {
    std::vector<ui::Field> numbers, fields;
    ui::EntryListPanel list;

    explicit Panel(int rows)
    {
        for (int r = 0; r < rows; ++r) {
            numbers.push_back(ui::make_field({.name = "NUM", .column = 10, .row = 5 + r, .width = 4}));
            fields.push_back(ui::make_field({.name = "VAL", .column = 20, .row = 5 + r, .width = 8,
                                             .flags = ui::field_role::text_input | ui::field_flag::replace_first,
                                             .colour = 1}));
        }
        list.numbers = &numbers;
        list.fields = &fields;
        list.display_format = "%8.2lf";
    }
};

int run(ui::HeadlessSession& s, Panel& p, ui::EntryValues& v)
{
    return s.run([&](ui::Kit& kit) { return ui::run_entry_list(kit, p.list, v); });
}

TEST(EntryList, EnterOnTheLastRowEndsOnlyACompleteList)
{
    Panel p(3);
    ui::EntryValues v(3);
    // Down twice stores nothing (blank rows); Enter on the last row with
    // rows 1 and 2 not entered leaves the cursor there.
    ui::HeadlessSession s("{Down}{Down}5{Enter}{Snap}{Up}{Up}1{Enter}2.5{Enter}{Enter}");
    EXPECT_EQ(run(s, p, v), 0);
    EXPECT_EQ(v.values, (std::vector<double>{1, 2.5, 5}));
    EXPECT_EQ(s.keys_left(), 0u);
}

TEST(EntryList, ArrowsStoreWhatIsTypedAndEscLeaves)
{
    Panel p(3);
    ui::EntryValues v(3);
    ui::HeadlessSession s("7{Down}8{Up}{Esc}");
    EXPECT_EQ(run(s, p, v), 1);
    EXPECT_EQ(v.values, (std::vector<double>{7, 8, 0}));
    EXPECT_EQ(v.entered, (std::vector<bool>{true, true, false}));
}

TEST(EntryList, ANonNumberBeepsAndTheCheckRefuses)
{
    Panel p(2);
    ui::EntryValues v(2);
    int refused = 0;
    p.list.enter_check = [&](ui::Kit&, double x) { return x <= 1000 || (++refused, false); };
    ui::HeadlessSession s("abc{Enter}1500{Enter}3{Enter}{Enter}");
    EXPECT_EQ(run(s, p, v), 0);
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(refused, 1);
    // The blank second row reads 0.
    EXPECT_EQ(v.values, (std::vector<double>{3, 0}));
}

TEST(EntryList, AnUnchangedEnterKeepsTheFullValue)
{
    Panel p(2);
    ui::EntryValues v(2);
    v.values = {0.125, 4};
    v.entered = {true, true};
    // The row shows 0.13; Enter on it keeps 0.125.
    ui::HeadlessSession s("{Enter}{Enter}");
    EXPECT_EQ(run(s, p, v), 0);
    EXPECT_EQ(v.values[0], 0.125);
}

TEST(EntryList, TwelveItemsScrollOneRowAtATime)
{
    Panel p(10);
    ui::EntryValues v(12);
    std::string keys;
    for (int i = 1; i <= 11; ++i) keys += std::to_string(i) + "{Enter}";
    keys += "{Snap}";
    for (int i = 0; i < 10; ++i) keys += "{Up}";
    keys += "{Snap}{Esc}";
    ui::HeadlessSession s(keys);
    EXPECT_EQ(run(s, p, v), 1);
    ASSERT_EQ(s.snapshots().size(), 2u);
    // Down at the bottom: items 3-12 shown, the cursor on the last row.
    const auto row = [](const std::string& screen, int r) {
        std::size_t at = 0;
        for (int i = 0; i < r; ++i) at = screen.find('\n', at) + 1;
        return screen.substr(at, screen.find('\n', at) - at);
    };
    EXPECT_NE(row(s.snapshots()[0], 5).find("   3"), std::string::npos) << s.snapshots()[0];
    EXPECT_NE(row(s.snapshots()[0], 14).find("  12"), std::string::npos) << s.snapshots()[0];
    // Back up: items 1-10 again.
    EXPECT_NE(row(s.snapshots()[1], 5).find("   1"), std::string::npos) << s.snapshots()[1];
    EXPECT_NE(row(s.snapshots()[1], 14).find("  10"), std::string::npos) << s.snapshots()[1];
}

} // namespace
