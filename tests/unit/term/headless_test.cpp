#include "ui/term/headless.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "ui/term/raw_keys.h"

using namespace ui::term;

namespace {

std::vector<int> words(const std::vector<ScriptItem>& items)
{
    std::vector<int> w;
    for (const auto& i : items) w.push_back(i.kind == ScriptItem::Kind::key ? i.word : -1);
    return w;
}

} // namespace

TEST(KeyScript, KeysAndBraces)
{
    struct Case {
        const char* script;
        std::vector<int> words;
    };
    const Case cases[] = {
        {"ab", {'a', 'b'}},
        {"{Enter}{Esc}{Tab}{S-Tab}{BS}", {13, 27, 9, 0x0F00, 8}},
        {"{Up}{Down}{Left}{Right}", {0x48E0, 0x50E0, 0x4BE0, 0x4DE0}},
        {"{Home}{End}{PgUp}{PgDn}{Ins}{Del}", {0x47E0, 0x4FE0, 0x49E0, 0x51E0, 0x52E0, 0x53E0}},
        {"{C-Home}{C-End}{C-PgUp}{C-PgDn}{C-Left}{C-Right}", {0x77E0, 0x75E0, 0x84E0, 0x76E0, 0x73E0, 0x74E0}},
        {"{F1}{F10}{F11}{F12}", {0x3B00, 0x4400, 0x8500, 0x8600}},
        {"{A-d}{A-D}{A-1}{A-0}{A-z}", {0x2000, 0x2000, 0x7800, 0x8100, 0x2C00}},
        {"{C-L}{C-a}{Space}", {12, 1, ' '}},
        {"{{x}", {'{', 'x', '}'}},
        {"{#}{}}", {'#', '}'}},
        {"a\nb\r\n# a comment {Bad}\nc", {'a', 'b', 'c'}},
        {"x#y", {'x', '#', 'y'}},
        {"\u00FC\u2554", {0x81, 0xC9}},
    };
    for (const auto& c : cases) EXPECT_EQ(words(parse_key_script(c.script)), c.words) << c.script;
}

TEST(KeyScript, ClicksAndSnaps)
{
    auto items = parse_key_script("{Click 3 4}{RClick 79 24}{Snap}");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, ScriptItem::Kind::left_click);
    EXPECT_EQ(items[0].column, 3);
    EXPECT_EQ(items[0].row, 4);
    EXPECT_EQ(items[1].kind, ScriptItem::Kind::right_click);
    EXPECT_EQ(items[2].kind, ScriptItem::Kind::snap);
}

TEST(KeyScript, BadItemsNameTheirLine)
{
    for (const char* bad : {"{Nope}", "\n\n{F13}", "{Click 80 1}", "{Click 1}", "{Enter", "{A-%}", "\u20AC"}) {
        try {
            parse_key_script(bad);
            ADD_FAILURE() << bad;
        } catch (const StartError& e) {
            EXPECT_NE(std::string(e.what()).find("line"), std::string::npos) << bad;
        }
    }
    try {
        parse_key_script("\n\n{F13}");
    } catch (const StartError& e) {
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos);
    }
}

TEST(HeadlessBackend, TimedReadsTakeSnapsButNoKeys)
{
    std::string path = ::testing::TempDir() + "headless_snap.txt";
    std::remove(path.c_str());
    HeadlessBackend b(parse_key_script("{Snap}x{Snap}{Snap}"), path);
    Screen s;
    s.put(0, 0, 0xC9, 0x07);
    s.put(1, 0, 'A', 0x07);
    b.attach(s);
    InputEvent ev;
    b.beep();
    EXPECT_FALSE(b.read_input(ev, 5000));  // passes at once, as if the time ran out
    ASSERT_EQ(b.snapshots().size(), 1u);
    EXPECT_TRUE(b.read_input(ev, -1));
    EXPECT_EQ(ev.word, 'x');
    EXPECT_FALSE(b.read_input(ev, 0));
    EXPECT_EQ(b.snapshots().size(), 3u);
    // Running out: the screen is written once more, then the exception.
    EXPECT_THROW(b.read_input(ev, -1), ScriptExhausted);
    ASSERT_EQ(b.snapshots().size(), 4u);

    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    std::string first = "\u2554A\n" + std::string(24, '\n') + "[beeps: 1]\n";
    std::string later = "\u2554A\n" + std::string(24, '\n') + "[beeps: 0]\n";
    EXPECT_EQ(all.str(), first + later + later + later);
}

TEST(HeadlessBackend, MakeFromFiles)
{
    std::string keys = ::testing::TempDir() + "headless_keys.txt";
    std::string screen = ::testing::TempDir() + "headless_screen.txt";
    {
        std::ofstream k(keys);
        k << "# comment\n{Enter}\n";
        std::ofstream s(screen);
        s << "old contents";
    }
    auto b = make_headless_backend(keys, screen);
    EXPECT_EQ(b->remaining(), 1u);
    std::ifstream in(screen);
    EXPECT_EQ(in.peek(), std::ifstream::traits_type::eof());  // truncated at start
    EXPECT_THROW(make_headless_backend(keys + ".missing", screen), StartError);
}
