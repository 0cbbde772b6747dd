// The form runner: its key table, Esc, checks, actions and help.
#include <gtest/gtest.h>

#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/kit/headless_session.h"

using namespace ui;

namespace {

// A frame with three input fields (replace-first, so typing sets the value)
// and a display-only field between the first and the second.
struct Panel {
    Field frame = make_field({.name = "FRAME", .column = 10, .row = 5, .width = 30, .height = 6, .level = 1,
                              .flags = 0x8640, .title = "~4~~A~~3~~"});
    Field a = make_field({.name = "A", .column = 12, .row = 6, .width = 4, .level = 2, .flags = 0x4050, .text = "1"});
    Field label = make_field({.name = "L", .column = 12, .row = 7, .width = 8, .level = 2, .flags = 0x0040, .text = "label"});
    Field b = make_field({.name = "B", .column = 12, .row = 8, .width = 4, .level = 2, .flags = 0x4050, .text = "2"});
    Field c = make_field({.name = "C", .column = 12, .row = 9, .width = 4, .level = 2, .flags = 0x4050,
                          .prompt = "The third value.", .text = "3"});
    Form form{&frame, "0", {{&a}, {&label}, {&b}, {&c}}};
};

std::string trim(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

struct FormResult {
    int result;
    std::string a, b, c;
    int beeps;
    std::vector<std::string> snaps;
};

FormResult run_form(const char* keys, Panel& p)
{
    HeadlessSession s(keys);
    form_open(s.kit(), p.form, nullptr, 5, 10);
    int r = s.run([&](Kit& kit) { return form_run(kit, p.form); });
    form_close(s.kit(), p.form);
    auto t = [](const Field& f) { return trim(f.text()); };
    return {r, t(p.a), t(p.b), t(p.c), s.beeps(), s.snapshots()};
}

} // namespace


TEST(FormRun, KeyTable)
{
    struct Case {
        const char* name;
        const char* keys;
        int result;
        const char* a;
        const char* b;
        const char* c;
    };
    const Case cases[] = {
        {"Enter through, Enter on the last accepts", "a{Enter}b{Enter}c{Enter}", 0, "a", "b", "c"},
        {"Down on the last wraps to the first", "{Down}{Down}{Down}x{Enter}{Enter}{Enter}", 0, "x", "2", "3"},
        {"Tab wraps too", "{Tab}{Tab}{Tab}x{Enter}{Enter}{Enter}", 0, "x", "2", "3"},
        {"Up on the first stays", "{Up}q{Enter}{Enter}{Enter}", 0, "q", "2", "3"},
        {"Up skips the display field", "{Enter}{Up}w{F10}", 0, "w", "2", "3"},
        {"F10 accepts from anywhere", "z{F10}", 0, "z", "2", "3"},
        {"F3 goes to the first", "{Enter}{Enter}{F3}k{F10}", 0, "k", "2", "3"},
        {"F4 goes to the last", "{F4}m{F10}", 0, "1", "2", "m"},
        {"F2 puts back the text from arrival", "ab{F2}{F10}", 0, "1", "2", "3"},
        {"other keys stay", "{PgDn}{Home}v{F10}", 0, "v", "2", "3"},
        {"Esc", "{Esc}", 1, "1", "2", "3"},
    };
    for (const auto& c : cases) {
        Panel p;
        FormResult r = run_form(c.keys, p);
        EXPECT_EQ(r.result, c.result) << c.name;
        EXPECT_EQ(r.a, c.a) << c.name;
        EXPECT_EQ(r.b, c.b) << c.name;
        EXPECT_EQ(r.c, c.c) << c.name;
    }
}

TEST(FormRun, EscPutsBackEveryField)
{
    Panel p;
    FormResult r = run_form("a{Enter}b{Enter}c{Esc}{Snap}", p);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.a, "1");
    EXPECT_EQ(r.b, "2");
    EXPECT_EQ(r.c, "3");
    EXPECT_EQ(p.a.text(), "1   ");
}

TEST(FormRun, ChecksRejectAndAcceptanceMovesTheCursor)
{
    Panel p;
    int b_checks = 0;
    p.form.entries[2].check = [&](Kit&, Field& f) {
        ++b_checks;
        return f.text().starts_with("bad") ? 1 : 0;
    };
    // The rejected value keeps the cursor in B until it is fixed.
    FormResult r = run_form("a{Enter}bad{Enter}ok{Enter}c{Enter}", p);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.b, "ok");
    EXPECT_EQ(b_checks, 3);  // bad, ok, and once more on acceptance

    // Left with Down the check does not run; on acceptance it rejects and
    // the cursor moves back to B.
    Panel q;
    q.b.set_text("bad");
    q.form.entries[2].check = [](Kit&, Field& f) { return f.text().starts_with("bad") ? 1 : 0; };
    r = run_form("{Down}{Down}{Enter}good{F10}", q);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.a, "1");
    EXPECT_EQ(r.b, "good");
}

TEST(FormRun, ActionsAndHelp)
{
    Panel p;
    int actions = 0, helps = 0;
    p.form.action_mask = "4";  // entry 3 (B) is an action
    p.form.entries[2].check = [&](Kit&, Field& f) {
        ++actions;
        f.set_text("act");
        return 1;  // its result does not matter
    };
    p.form.entries[0].help = [&](Kit&, Field&) { return ++helps; };
    FormResult r = run_form("{F1}a{Enter}c{Enter}", p);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(helps, 1);
    EXPECT_EQ(r.b, "act");
    EXPECT_EQ(r.c, "c");

    // Without a help function F1 shows the field's prompt line.
    Panel q;
    r = run_form("{F4}{F1}{Snap} {F10}", q);
    ASSERT_EQ(r.snaps.size(), 1u);
    EXPECT_NE(r.snaps[0].find(" The third value. "), std::string::npos);
}

TEST(FormOpen, CentresAndMovesTheFields)
{
    Panel p;
    HeadlessSession s("{Snap}");
    form_open(s.kit(), p.form, "Options", 0, 0);
    // Frame 30 x 6: column (80 - 30) / 2 = 25, row (25 - 6) / 2 = 9.
    EXPECT_EQ(p.frame.column, 25);
    EXPECT_EQ(p.frame.row, 9);
    EXPECT_EQ(p.a.column, 27);
    EXPECT_EQ(p.a.row, 10);
    EXPECT_EQ(s.row(8), std::string(24, ' ') + "\u2554 Options " + [] {
        std::string r;
        for (int i = 0; i < 21; ++i) r += "\u2550";
        return r;
    }() + "\u2557");
    EXPECT_EQ(*p.frame.title(), "~4~~A~~3~~");  // the title was for this display only
    form_close(s.kit(), p.form);
    EXPECT_EQ(s.row(8), "");
}

TEST(CheckNotBlank, BlankFieldsAreRefused)
{
    HeadlessSession s("{Snap}{Enter}");
    Field f = make_field({.width = 6, .flags = 0x4040, .text = "   "});
    EXPECT_EQ(s.run([&](Kit& kit) { return check_not_blank(kit, f); }), 1);
    EXPECT_NE(s.snapshots()[0].find(" One or more fields have invalid entries.  Please check your values. "),
              std::string::npos);
    EXPECT_NE(s.snapshots()[0].find(" Entry Error "), std::string::npos);
    Field g = make_field({.width = 6, .flags = 0x4040, .text = "ab  "});
    EXPECT_EQ(check_not_blank(s.kit(), g), 0);
    EXPECT_EQ(g.text(), "ab");  // trailing blanks cut
}

TEST(PickMenu, BoxItemsAndResult)
{
    HeadlessSession s("{Down}{Snap}{Enter}");
    Field box = make_field({.name = "PR_BACK", .column = 22, .row = 6, .width = 36, .height = 5, .level = 1,
                            .flags = 0x0e40, .title = "~4~~A~ Output options ~3~~"});
    Field items = make_field({.name = "P_MENU", .column = 29, .row = 7, .width = 21, .height = 3, .level = 2,
                              .flags = 0x8040, .text = "View_output\n\nQuit_output"});
    Menu menu{&box, nullptr, &items};
    EXPECT_EQ(s.run([&](Kit& kit) { return pick_menu(kit, menu, 1, 0); }), 2);
    EXPECT_NE(s.snapshots()[0].find(" Output options "), std::string::npos);
    EXPECT_NE(s.snapshots()[0].find("Quit output"), std::string::npos);
    EXPECT_EQ(s.screen(), std::string(25, '\n'));  // the box is closed
}
