// edit_field: each flag bit, the answer and choice types, the return codes.
#include <gtest/gtest.h>

#include "ui/kit/headless_session.h"
#include "ui/kit/kit.h"

using namespace ui;

namespace {

struct Edited {
    int code;
    std::string text;
    int beeps;
    std::size_t keys_left;
    std::vector<std::string> snaps{};
};

Edited edit(Field f, const char* keys, Field* out = nullptr)
{
    HeadlessSession s(keys);
    show_field(s.kit(), f, show_mode::draw);
    int code = s.run([&](Kit& kit) { return edit_field(kit, f, edit_input_colour); });
    if (out) *out = f;
    return {code, f.text(), s.beeps(), s.keys_left(), s.snapshots()};
}

Field input(int width, std::uint16_t flags, const char* text = nullptr)
{
    return make_field({.name = "IN", .column = 2, .row = 3, .width = width, .height = 1, .flags = flags,
                       .colour = 0, .text = text});
}

} // namespace

TEST(EditField, CodesAndPlainEditing)
{
    struct Case {
        const char* name;
        Field field;
        const char* keys;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {"typed then Enter", input(5, 0x4040), "ab{Enter}", key::enter, "ab   "},
        {"Enter before any change", input(5, 0x4040, "xy"), "{Enter}", key::enter_unchanged, "xy   "},
        {"moving is no change", input(5, 0x4040, "xy"), "{Right}{Left}{Enter}", key::enter_unchanged, "xy   "},
        {"Esc", input(5, 0x4040, "xy"), "q{Esc}", key::esc, "qy   "},
        {"right button is Esc", input(5, 0x4040), "{RClick 0 0}", key::esc, "     "},
        {"Tab", input(5, 0x4040), "{Tab}", key::tab, "     "},
        {"Up at the edge", input(5, 0x4040), "{Up}", key::up, "     "},
        {"Down at the edge", input(5, 0x4040), "{Down}", key::down, "     "},
        {"F1", input(5, 0x4040), "{F1}", key::f1, "     "},
        {"Home", input(5, 0x4040), "{Home}", key::home, "     "},
        {"Shift-Tab", input(5, 0x4040), "{S-Tab}", key::shift_tab, "     "},
        {"Alt-X", input(5, 0x4040), "{A-x}", key::alt_letter('X'), "     "},
        {"click outside", input(5, 0x4040), "{Click 40 20}", key::mouse_left, "     "},
        {"click inside moves", input(5, 0x4040, "abcde"), "{Click 5 3}Z{Enter}", key::enter, "abcZe"},
        {"backspace", input(5, 0x4040, "abc"), "{Right}{Right}{BS}{Enter}", key::enter, "ac   "},
        {"delete", input(5, 0x4040, "abc"), "{Del}{Enter}", key::enter, "bc   "},
        {"insert", input(5, 0x4040, "abc"), "{Ins}X{Enter}", key::enter, "Xabc "},
        {"ctrl-L", input(5, 0x4040, "abcde"), "{Right}{C-L}{Enter}", key::enter, "a    "},
        {"0x0080 upper case", input(5, 0x40c0), "ab1{Enter}", key::enter, "AB1  "},
        {"0x0010 first key replaces", input(5, 0x4050, "hello"), "x{Enter}", key::enter, "x    "},
        {"0x0010 not after a move", input(5, 0x4050, "hello"), "{Right}x{Enter}", key::enter, "hxllo"},
        {"without 0x0010", input(5, 0x4040, "hello"), "x{Enter}", key::enter, "xello"},
        {"0x0008 right-aligned", input(5, 0x4048), "42{Enter}", key::enter, "   42"},
        {"0x0008 on Tab too", input(5, 0x4048), "42{Tab}", key::tab, "   42"},
        {"0x0002 two decimals half away", input(6, 0x4042), "0.125{Enter}", key::enter, "0.13  "},
        {"0x0002 negative", input(6, 0x4042), "-2.5{Enter}", key::enter, "-2.50 "},
        {"0x0002 blank stays blank", input(6, 0x4042), "{Enter}", key::enter_unchanged, "      "},
    };
    for (const auto& c : cases) {
        Edited e = edit(c.field, c.keys);
        EXPECT_EQ(e.code, c.code) << c.name;
        EXPECT_EQ(e.text, c.text) << c.name;
        EXPECT_EQ(e.keys_left, 0u) << c.name;
    }
}

TEST(EditField, LastPositionEndsInputUnlessFlag0x0020)
{
    Edited ends = edit(input(3, 0x4040), "abcd{Enter}");
    EXPECT_EQ(ends.code, 0);
    EXPECT_EQ(ends.text, "abc");
    EXPECT_EQ(ends.keys_left, 2u);  // "d" and Enter were not read

    Edited stays = edit(input(3, 0x4060), "abcd{Enter}");
    EXPECT_EQ(stays.code, key::enter);
    EXPECT_EQ(stays.text, "abd");  // the cursor stayed on the last position
}

// A grid cell: typing never ends input, the last position stays free (a
// character there beeps), the text scrolls inside the field, Left and Right
// leave it.
TEST(EditField, CellKeepsWhatIsTypedAndLeavesOnArrows)
{
    struct Case {
        const char* before;
        const char* keys;
        int code;
        const char* text;
        int beeps;
    };
    const Case cases[] = {
        {"", "abcdefgh{Enter}", key::enter, "abcde ", 3},
        {"", "abcde{BS}x{Enter}", key::enter, "abcdx ", 0},
        {"", "ab{Left}", key::left, "ab    ", 0},
        {"", "ab{Right}", key::right, "ab    ", 0},
        {"abc", "{Ins}x{Enter}", key::enter, "xabc  ", 0},
        {"abcde", "{Ins}x{Enter}", key::enter_unchanged, "abcde ", 1},
    };
    for (const Case& c : cases) {
        HeadlessSession s(c.keys);
        Field f = make_field({.name = "CELL", .column = 2, .row = 3, .width = 3, .height = 1, .flags = 0x4050,
                              .buffer_columns = 7, .text = c.before});
        const int code = s.run([&](Kit& kit) { return edit_field(kit, f, edit_input_colour | edit_cell); });
        EXPECT_EQ(code, c.code) << c.keys;
        EXPECT_EQ(f.text(), c.text) << c.keys;
        EXPECT_EQ(s.beeps(), c.beeps) << c.keys;
    }
    // The end of a long text is what the three columns show while it is typed.
    HeadlessSession s("abcde{Snap}{Enter}");
    Field f = make_field({.name = "CELL", .column = 2, .row = 3, .width = 3, .height = 1, .flags = 0x4050,
                          .buffer_columns = 7});
    s.run([&](Kit& kit) { return edit_field(kit, f, edit_input_colour | edit_cell); });
    const std::string& snap = s.snapshots().at(0);
    std::size_t line = 0;
    for (int r = 0; r < 3; ++r) line = snap.find('\n', line) + 1;
    EXPECT_EQ(snap.substr(line, snap.find('\n', line) - line), "  de");
}

TEST(EditField, TextIsShownWhileEditedOnlyWith0x0040)
{
    for (std::uint16_t flags : {std::uint16_t{0x4040}, std::uint16_t{0x4000}}) {
        HeadlessSession s("ab{Snap}{Enter}");
        Field f = input(5, flags);
        show_field(s.kit(), f, show_mode::draw);
        s.run([&](Kit& kit) { return edit_field(kit, f, edit_input_colour); });
        ASSERT_EQ(s.snapshots().size(), 1u);
        std::string row3 = s.snapshots()[0].substr(0, s.snapshots()[0].find("[beeps"));
        bool shown = row3.find("ab") != std::string::npos;
        EXPECT_EQ(shown, flags == 0x4040);
        EXPECT_EQ(s.row(3), "  ab");  // drawn when the field is left
    }
}

TEST(EditField, ControlCharactersAreNotTyped)
{
    // Ctrl-U, Ctrl-A and Ctrl-Z beep and leave the text alone.
    Field f = input(6, 0x4040);
    Edited e = edit(f, "a{C-U}b{C-A}{C-Z}c{Enter}");
    EXPECT_EQ(e.text, "abc   ");
    EXPECT_EQ(e.beeps, 3);
}

TEST(EditField, UpperCaseFieldsUpperCaseTheOwnNameOnly)
{
    // A name with its directories, as a file name field shows it: the
    // directories as typed, the name after the last separator upper-cased.
    Field f = input(20, 0x40c0);
    EXPECT_EQ(edit(f, "out/sub/report.txt{Enter}").text, "out/sub/REPORT.TXT  ");
    EXPECT_EQ(edit(f, "abc{Enter}").text, "ABC                 ");
}

TEST(EditField, RangeLimitsAndFormat)
{
    Field f = input(4, 0x4074);
    f.set_range("//1/50/%3d");
    // A letter beeps; a value below the minimum is refused with a message
    // that says the range (Enter closes it, one beep) and the next digit
    // typed replaces the text: 7 is taken and shown "%3d".
    Edited e = edit(f, "a0{Enter}{Enter}7{Enter}");
    EXPECT_EQ(e.code, key::enter);
    EXPECT_EQ(e.text, "  7 ");
    EXPECT_EQ(e.beeps, 2);
    // Above the maximum: 50 replaces 51, not "5150".
    e = edit(f, "51{Enter}{Snap}{Enter}50{Enter}");
    EXPECT_EQ(e.text, " 50 ");
    EXPECT_EQ(e.beeps, 1);
    ASSERT_EQ(e.snaps.size(), 1u);
    EXPECT_NE(e.snaps[0].find(" Enter a whole number from 1 to 50. "), std::string::npos) << e.snaps[0];
    // A key that edits keeps the text: Left and Del leave 5, then 0 is added.
    e = edit(f, "51{Enter}{Enter}{Left}{Del}0{Enter}");
    EXPECT_EQ(e.text, " 50 ");
    // Tab cannot leave an invalid value either.
    e = edit(f, "99{Tab}{Enter}{Esc}");
    EXPECT_EQ(e.code, key::esc);
    EXPECT_EQ(e.beeps, 1);
    // F1 (help, lists) and F2 (undo) leave even an empty or out-of-range
    // field: the form keeps the cursor there.
    Field h = input(4, 0x4074);
    h.set_range("~~1~3~");
    for (const char* keys : {"{F1}", "4{F2}"}) {
        e = edit(h, keys);
        EXPECT_EQ(e.code, keys[0] == '{' ? key::f1 : key::f2) << keys;
        EXPECT_EQ(e.beeps, 0) << keys;
    }
    // An empty field counts as the value slot (0): accepted by 0..9.
    Field g = input(4, 0x4074);
    g.set_range("~~0~9~");
    e = edit(g, "{Enter}");
    EXPECT_EQ(e.code, key::enter_unchanged);
    EXPECT_EQ(e.beeps, 0);
}

TEST(EditField, YesNoAnswer)
{
    Field yn = make_field({.name = "YN", .column = 3, .row = 22, .width = 4, .height = 1, .flags = 0xc060,
                           .colour = 1, .input_type = input_type::yes_no, .text = "Y/N "});
    // Enter on "Y/N " is not an answer; x is refused; y answers yes.
    Edited e = edit(yn, "{Enter}xy{Enter}");
    EXPECT_EQ(e.code, key::enter);
    EXPECT_EQ(e.text, "Yes ");
    EXPECT_EQ(e.beeps, 2);
    e = edit(yn, "N{Enter}");
    EXPECT_EQ(e.text, "No  ");
}

TEST(EditField, ChoiceList)
{
    Field c = make_field({.name = "TYPE", .column = 3, .row = 5, .width = 7, .height = 1, .flags = 0x4040,
                          .input_type = input_type::choice, .choices = "/A/NUMERIC/TEXT/"});
    EXPECT_EQ(c.text(), "NUMERIC");
    Field out;
    Edited e = edit(c, " {Enter}", &out);
    EXPECT_EQ(e.text, "TEXT   ");
    EXPECT_EQ(*out.choices(), "/B/NUMERIC/TEXT/");
    e = edit(c, "++-{Enter}", &out);  // wraps forward twice, back once
    EXPECT_EQ(e.text, "TEXT   ");
    EXPECT_EQ(*out.choices(), "/B/NUMERIC/TEXT/");
}

TEST(EditField, RowsOfATextArea)
{
    Field area = make_field({.name = "AREA", .column = 0, .row = 0, .width = 4, .height = 2, .flags = 0x4060,
                             .text = "ab\ncd"});
    Field out;
    Edited e = edit(area, "{Down}X{Down}", &out);
    EXPECT_EQ(e.code, key::down);  // Down at the bottom edge
    EXPECT_EQ(out.row_text(0), "ab  ");
    EXPECT_EQ(out.row_text(1), "Xd  ");
    EXPECT_EQ(out.cursor_row, 1);
}
