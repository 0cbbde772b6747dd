// Control sequences the terminal description does not list (VT220 and xterm
// forms, ECMA-48 syntax): the program's keys, or nothing.
#include <gtest/gtest.h>

#include "ui/term/csi_keys.h"
#include "ui/term/raw_keys.h"

namespace {

using namespace ui::term;

TEST(CsiKeys, KnownSequencesGiveTheirKeysAndOthersNothing)
{
    struct Case {
        const char* body;
        int word;
    };
    const Case cases[] = {
        {"A", raw::up},           {"B", raw::down},          {"C", raw::right},
        {"D", raw::left},         {"H", raw::home},          {"F", raw::end},
        {"1~", raw::home},        {"7~", raw::home},         {"4~", raw::end},
        {"8~", raw::end},         {"2~", raw::insert},       {"3~", raw::del},
        {"5~", raw::page_up},     {"6~", raw::page_down},    {"1;5D", raw::ctrl_left},
        {"1;5C", raw::ctrl_right}, {"1;5H", raw::ctrl_home}, {"1;5F", raw::ctrl_end},
        {"5;5~", raw::ctrl_page_up}, {"6;5~", raw::ctrl_page_down}, {"4;5~", raw::ctrl_end},
        {"11~", raw::function_key(1)}, {"15~", raw::function_key(5)}, {"17~", raw::function_key(6)},
        {"21~", raw::function_key(10)}, {"23~", raw::function_key(11)}, {"24~", raw::function_key(12)},
        // Not keys of the program: Alt and Shift forms, Ctrl-Up, focus
        // reports, bracketed paste, unknown numbers, broken syntax.
        {"1;3D", 0}, {"1;2A", 0}, {"1;5A", 0}, {"15;2~", 0}, {"I", 0}, {"O", 0},
        {"200~", 0}, {"16~", 0}, {"99999~", 0}, {"1;5;5D", 0}, {"?1~", 0}, {"", 0}, {"4", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(csi_key(c.body), c.word) << c.body;
}

} // namespace
