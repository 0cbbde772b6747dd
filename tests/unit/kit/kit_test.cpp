// The screen kit driven through the headless backend.
#include <gtest/gtest.h>

#include "ui/kit/headless_session.h"
#include "ui/kit/kit.h"
#include "ui/term/raw_keys.h"

using namespace ui;
namespace raw = ui::term::raw;

namespace {

std::string rep(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

} // namespace

TEST(KeyCodes, FromRawWords)
{
    struct Case {
        int raw;
        int code;
    };
    const Case cases[] = {
        {13, key::enter},           {27, key::esc},          {8, key::backspace},
        {9, key::tab},              {12, key::ctrl_l},       {' ', 8192},
        {'a', 'a' * 256},           {0xE0, 0xE0 * 256},      {0x81, 0x81 * 256},
        {raw::left, key::left},     {0x4B00, key::left},     {raw::right, key::right},
        {raw::up, key::up},         {0x5000, key::down},     {raw::insert, key::ins},
        {0x5300, key::del},         {raw::home, key::home},  {0x4F00, key::end},
        {raw::page_up, 28},         {raw::page_down, 29},    {0x3B00, 16},
        {0x4400, 25},               {0x8500, 26},            {0x8600, 27},
        {raw::ctrl_home, 30},       {0x7500, 31},            {0x8400, 32},
        {raw::ctrl_page_down, 33},  {0x7300, 34},            {raw::ctrl_right, 35},
        {0x1E00, 201},              {0x2000, key::alt_d},    {0x2C00, 226},
        {0x7800, 227},              {0x8000, 235},           {0x8100, 236},
        {0x0F00, key::shift_tab},   {0x8D00, 0},             {0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(key::from_raw(c.raw), c.code) << std::hex << c.raw;
}

TEST(KitDrawing, BordersTitlesAndInterior)
{
    HeadlessSession s("");
    Field box = make_field({.name = "BOX", .column = 10, .row = 5, .width = 20, .height = 2, .level = 1,
                            .flags = 0x0640, .title = "~4~~A~ Hi ~3~~", .text = "one\ntwo"});
    show_field(s.kit(), box, show_mode::draw);
    EXPECT_EQ(s.row(4), std::string(9, ' ') + "\u2554 Hi " + rep("\u2550", 16) + "\u2557");
    EXPECT_EQ(s.row(5), std::string(9, ' ') + "\u2551one" + std::string(17, ' ') + "\u2551");
    EXPECT_EQ(s.row(7), std::string(9, ' ') + "\u255A" + rep("\u2550", 20) + "\u255D");

    // Centred title, default border, "S" border, frame only.
    Field c = make_field({.column = 2, .row = 12, .width = 8, .height = 1, .flags = 0x0400,
                          .title = "/0///+ab/0/", .text = "xy"});
    show_field(s.kit(), c, show_mode::redraw);
    EXPECT_EQ(s.row(11), " \u250C" + rep("\u2500", 3) + "ab" + rep("\u2500", 3) + "\u2510");
    Field d = make_field({.column = 2, .row = 16, .width = 3, .height = 1, .flags = 0x0400, .title = "/0//S///"});
    show_field(s.kit(), d, show_mode::redraw);
    EXPECT_EQ(s.row(15), " \u2552\u2550\u2550\u2550\u2555");
    EXPECT_EQ(s.row(16), " \u2502   \u2502");
    Field frame_only = make_field({.column = 2, .row = 12, .width = 8, .height = 1, .flags = 0x0400,
                                   .title = "~-0~~~~~", .text = "zzzz"});
    show_field(s.kit(), frame_only, show_mode::redraw);
    EXPECT_EQ(s.row(12), " \u2502xy      \u2502");  // the interior was left alone

    // A border that does not fit on the screen is left out.
    Field full = make_field({.column = 0, .row = 0, .width = 80, .height = 1, .flags = 0x0400, .text = "top"});
    show_field(s.kit(), full, show_mode::redraw);
    EXPECT_EQ(s.row(0), "top");
}

TEST(KitDrawing, WindowsSaveAndRestore)
{
    HeadlessSession s("");
    Kit& kit = s.kit();
    Field back = make_field({.column = 0, .row = 0, .width = 30, .height = 3, .text = "aaaa\nbbbb\ncccc"});
    show_field(kit, back, show_mode::draw);
    EXPECT_EQ(kit.top_level(), 0);
    std::string before = s.screen();

    Field w1 = make_field({.column = 2, .row = 1, .width = 4, .height = 1, .level = 3, .flags = 0x0400, .text = "XX"});
    Field w2 = make_field({.column = 1, .row = 2, .width = 2, .height = 1, .level = 5, .text = "YY"});
    // Mode 0 with a level above the top level opens a window.
    EXPECT_EQ(show_field(kit, w1, show_mode::draw), 0);
    EXPECT_EQ(kit.top_level(), 3);
    EXPECT_EQ(s.row(1), "b\u2502XX  \u2502");
    EXPECT_EQ(show_field(kit, w2, show_mode::window), 0);
    EXPECT_EQ(kit.top_level(), 5);
    EXPECT_EQ(s.row(2), "cYY" + rep("\u2500", 3) + "\u2518");

    EXPECT_EQ(close_field(kit, w2), 0);
    EXPECT_EQ(kit.top_level(), 3);
    EXPECT_EQ(s.row(2), "c\u2514" + rep("\u2500", 4) + "\u2518");
    // Closing a window under another closes that one too.
    show_field(kit, w2, show_mode::window);
    EXPECT_EQ(close_field(kit, w1), 0);
    EXPECT_EQ(s.screen(), before);
    EXPECT_EQ(kit.top_level(), 0);
    EXPECT_EQ(close_field(kit, w2), 1);

    // Mode 32 never saves; a field at or below the top level is drawn in place.
    show_field(kit, w1, show_mode::redraw);
    EXPECT_EQ(kit.top_level(), 0);
    EXPECT_EQ(close_field(kit, w1), 1);
}

TEST(KitDrawing, PutFieldTextClearAndDirectOutput)
{
    HeadlessSession s("");
    Kit& kit = s.kit();
    Field f = make_field({.column = 0, .row = 0, .width = 6, .height = 2});
    EXPECT_EQ(put_field_text(kit, f, "abc"), 0);
    EXPECT_EQ(f.text(), "abc   ");
    f.cursor_row = 1;
    f.flags |= field_flag::right_align;
    EXPECT_EQ(put_field_text(kit, f, "42"), 0);
    EXPECT_EQ(f.row_text(1), "    42");
    EXPECT_EQ(put_field_text(kit, f, "toolong"), 1);
    EXPECT_EQ(f.row_text(1), "toolon");
    clear_field(kit, f);
    EXPECT_EQ(f.text(), "      ");
    EXPECT_EQ(f.buffer[6], '\0');  // text rows keep their terminating zero

    move_cursor(kit, 10, 3);
    put_char(kit, 'Q');
    put_chars(kit, 0xC4, 3);
    EXPECT_EQ(s.row(3), std::string(10, ' ') + "Q" + rep("\u2500", 3));
    EXPECT_EQ(kit.screen().cursor_column(), 14);
    field_op(kit, field_operation::blank, f);
    hide_cursor(kit);
    EXPECT_FALSE(kit.screen().cursor_visible());
    EXPECT_TRUE(is_colour_display(kit));
}

TEST(PanelStrings, TitleChoicesRange)
{
    TitleSpec t = parse_title("~4~~A~ %s ~3~~");
    EXPECT_EQ(t.frame_colour, 4);
    EXPECT_EQ(t.border_style, "A");
    EXPECT_EQ(t.text, " %s ");
    EXPECT_EQ(t.title_colour, 3);
    EXPECT_TRUE(t.paint_interior);
    t = parse_title("/-2/0/S/+Centre//0");
    EXPECT_FALSE(t.paint_interior);
    EXPECT_EQ(t.frame_colour, 2);
    EXPECT_TRUE(t.centred);
    EXPECT_EQ(t.text, "Centre");
    EXPECT_EQ(t.title_colour, 2);  // empty: the frame colour

    ChoiceList c = parse_choices("~B~Yes~No~Y/N~");
    EXPECT_EQ(c.current, 1);
    EXPECT_EQ(c.items, (std::vector<std::string>{"Yes", "No", "Y/N"}));
    EXPECT_EQ(with_current_choice("/A/NUMERIC/TEXT/", 1), "/B/NUMERIC/TEXT/");

    RangeSpec r = parse_range("//1//%3d");
    EXPECT_EQ(r.minimum, 1);
    EXPECT_FALSE(r.maximum);
    EXPECT_EQ(r.format, "%3d");
    r = parse_range("~~0~9~");
    EXPECT_EQ(r.minimum, 0);
    EXPECT_EQ(r.maximum, 9);
    EXPECT_EQ(r.format, "");
}

TEST(HeadlessSessionHarness, RunsOutAndSnaps)
{
    HeadlessSession s("a{Snap}");
    EXPECT_EQ(s.run([](Kit& kit) { return read_key(kit); }), 'a' * 256);
    EXPECT_EQ(s.run([](Kit& kit) { return read_key(kit); }), HeadlessSession::ran_out);
    EXPECT_TRUE(s.script_ran_out());
    EXPECT_EQ(s.snapshots().size(), 2u);  // the {Snap}, then the screen when it ran out
    s.set_keys("{Click 5 6}");
    EXPECT_EQ(s.run([](Kit& kit) { return read_key(kit); }), key::mouse_left);
    EXPECT_EQ(s.kit().mouse_column(), 5);
    EXPECT_EQ(s.kit().mouse_row(), 6);
}
