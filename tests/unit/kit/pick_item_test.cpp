#include <gtest/gtest.h>

#include "ui/kit/headless_session.h"
#include "ui/kit/kit.h"

using namespace ui;

namespace {

Field items_field(const char* text)
{
    return make_field({.name = "ITEMS", .column = 0, .row = 0, .width = 40, .height = 2, .flags = 0x8040,
                       .text = text});
}

int pick(const char* keys, int first, int options = 0, int* beeps = nullptr)
{
    HeadlessSession s(keys);
    Field f = items_field("Alpha Beta_x Gamma\nDelta Echo");
    int r = s.run([&](Kit& kit) { return pick_item(kit, f, nullptr, first, options); });
    if (beeps) *beeps = s.beeps();
    return r;
}

} // namespace

TEST(PickItem, MovementLettersAndButtons)
{
    struct Case {
        const char* keys;
        int first;
        int options;
        int result;
    };
    const Case cases[] = {
        {"{Enter}", 1, 0, 1},
        {"{Enter}", 4, 0, 4},
        {"{Right}{Right}{Enter}", 1, 0, 3},
        {" {Enter}", 1, 0, 2},
        {"{Left}{Enter}", 1, 0, 5},        // wraps to the last
        {"{BS}{Enter}", 2, 0, 1},
        {"{Right}{Enter}", 5, 0, 1},       // wraps to the first
        {"{Down}{Enter}", 2, 0, 5},        // Beta_x -> Echo below it
        {"{Up}{Enter}", 4, 0, 1},
        {"e", 1, 0, 5},                    // a letter chooses at once
        {"G", 1, 0, 3},
        {"g{Enter}", 1, pick_letter_moves, 3},  // under 0x0020 it only moves
        {"d{Left}{Enter}", 1, pick_letter_moves, 3},
        {"{Esc}", 3, 0, 0},
        {"{RClick 1 1}", 3, 0, 0},
        {"{Click 8 0}", 1, 0, 2},          // the item under the pointer
        {"{Click 39 1}{Enter}", 1, 0, 1},  // nothing there: ignored
    };
    for (const auto& c : cases) EXPECT_EQ(pick(c.keys, c.first, c.options), c.result) << c.keys;
    int beeps = 0;
    EXPECT_EQ(pick("z{Enter}", 1, 0, &beeps), 1);
    EXPECT_EQ(beeps, 1);
}

TEST(PickItem, DrawsItemsAndTheirDescription)
{
    HeadlessSession s("{Right}{Snap}{Enter}");
    Field f = items_field("Alpha Beta_x Gamma\nDelta Echo");
    Field desc = make_field({.name = "DESC", .column = 0, .row = 5, .width = 30, .height = 1, .buffer_rows = 5,
                             .text = "the first\nthe second\nthe third\nthe fourth\nthe fifth"});
    EXPECT_EQ(s.run([&](Kit& kit) { return pick_item(kit, f, &desc, 1, 0); }), 2);
    ASSERT_EQ(s.snapshots().size(), 1u);
    EXPECT_NE(s.snapshots()[0].find("Alpha Beta x Gamma\nDelta Echo\n"), std::string::npos);
    EXPECT_NE(s.snapshots()[0].find("\nthe second\n"), std::string::npos);
    // A letter chooses at once; the line left on screen describes that item.
    HeadlessSession t("D");
    EXPECT_EQ(t.run([&](Kit& kit) { return pick_item(kit, f, &desc, 1, 0); }), 4);
    EXPECT_NE(t.screen().find("\nthe fourth"), std::string::npos);
}

TEST(PickItem, NoItemsOrTooMany)
{
    HeadlessSession s("");
    Field none = items_field("   ");
    EXPECT_EQ(pick_item(s.kit(), none, nullptr, 1, 0), -1);
    std::string many;
    for (int i = 0; i < 32; ++i) many += "x ";
    Field wide = make_field({.column = 0, .row = 0, .width = 70, .height = 1, .text = many.c_str()});
    EXPECT_EQ(pick_item(s.kit(), wide, nullptr, 1, 0), -1);
}
