// Messages, error boxes, yes/no questions, ranges and the fatal exit.
#include <gtest/gtest.h>

#include "datafile/errors.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/kit/headless_session.h"
#include "ui/kit/run_kit.h"

#include <fstream>

using namespace ui;

namespace {

bool has(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

} // namespace

TEST(Errbox, ReasonFromTheErrorNumberThenNone)
{
    HeadlessSession s("{Snap}{Enter}{Snap}{Enter}");
    datafile::set_error_number(2);
    EXPECT_EQ(s.run([](Kit& kit) { return errbox(kit, "Press <ENTER> to continue", "ERROR : open failed", 0, 0); }), 0);
    EXPECT_EQ(datafile::error_number(), 0);
    s.run([](Kit& kit) { return errbox(kit, "Press <ENTER> to continue", "ERROR : open failed", 0, 0); });
    ASSERT_EQ(s.snapshots().size(), 2u);
    EXPECT_TRUE(has(s.snapshots()[0], "\u2551 ERROR : open failed : No such file or directory \u2551"));
    EXPECT_TRUE(has(s.snapshots()[0], " Press <ENTER> to continue "));
    EXPECT_TRUE(has(s.snapshots()[1], "\u2551 ERROR : open failed " + std::string(8, ' ') + "\u2551"));
    EXPECT_TRUE(has(s.snapshots()[0], "[beeps: 1]"));
    EXPECT_EQ(s.beeps(), 2);
    // The box is gone afterwards.
    EXPECT_FALSE(has(s.screen(), "open failed"));
}

TEST(Errbox, LastErrorTextShownOnce)
{
    HeadlessSession s("{Snap}{Esc}");
    datafile::fail_with_text("Bad record size");
    EXPECT_EQ(s.run([](Kit& kit) { return errbox(kit, "T", "ERROR : initdfn() failed", 0, 0); }), 1);
    EXPECT_TRUE(has(s.snapshots()[0], " ERROR : initdfn() failed : Bad record size "));
    EXPECT_EQ(datafile::last_error_text(), "Unknown Error");
    EXPECT_EQ(datafile::error_number(), 0);
    datafile::set_error_number(201);
    s.set_keys("{Snap}{Enter}");
    s.run([](Kit& kit) { return errbox(kit, "T", "x", 0, 0); });
    EXPECT_TRUE(has(s.snapshots()[1], " x : Data file already open "));
}

TEST(MessageError, ShowsNoEarlierReason)
{
    HeadlessSession s("{Snap}{Enter}{Snap}{Enter}");
    datafile::set_error_number(2);  // a failure some caller handled without a box
    EXPECT_EQ(s.run([](Kit& kit) { return message_error(kit, "T", "ERROR: Invalid file name."); }), 0);
    EXPECT_TRUE(has(s.snapshots()[0], "\u2551 ERROR: Invalid file name. \u2551"));
    datafile::fail_with_text("Bad record size");
    s.run([](Kit& kit) { return message_error(kit, "T", "ERROR: Number of observations is zero!"); });
    EXPECT_TRUE(has(s.snapshots()[1], "\u2551 ERROR: Number of observations is zero! \u2551"));
    EXPECT_EQ(datafile::error_number(), 0);
    EXPECT_EQ(datafile::last_error_text(), "Unknown Error");
}

TEST(NoticeBox, AnswersAndPlacement)
{
    struct Case {
        const char* keys;
        int result;
    };
    const Case cases[] = {{"{Enter}", 0}, {" ", 0}, {"{Esc}", -1}, {"x", 'x'}, {"{F1}{Down}Q", 'Q'}};
    for (const auto& c : cases) {
        HeadlessSession s(c.keys);
        EXPECT_EQ(s.run([](Kit& kit) { return notice_box(kit, nullptr, {"", " hello ", ""}, 0, 0, msgbox_style()); }),
                  c.result)
            << c.keys;
    }
    // Width: the title string's length less 8 (29 here), centred: column 25, row 11.
    HeadlessSession s("{Snap}{Enter}");
    s.run([](Kit& kit) { return notice_box(kit, nullptr, {"", " hello ", ""}, 0, 0, msgbox_style()); });
    std::string snap = s.snapshots()[0];
    std::string row10 = snap.substr(0, snap.find("[beeps"));
    EXPECT_TRUE(has(row10, std::string(24, ' ') + "\u2554 Press <ENTER> to continue \u2550\u2550\u2557\n" +
                              std::string(24, ' ') + "\u2551" + std::string(29, ' ') + "\u2551\n" +
                              std::string(24, ' ') + "\u2551 hello "));
    // Given row and column.
    HeadlessSession p("{Snap}{Enter}");
    p.run([](Kit& kit) { return msgbox(kit, "Title", "text", 2, 5); });
    std::string shot = p.snapshots()[0];
    EXPECT_TRUE(has(shot, "\n    \u2554 Title \u2550"));

    // A line wider than 78 characters is wrapped: the box keeps its frame
    // and every character is shown.
    std::string wide;
    for (int i = 0; i < 85; ++i) wide += static_cast<char>('a' + i % 26);
    HeadlessSession w("{Snap}{Enter}");
    w.run([&](Kit& kit) { return notice_box(kit, nullptr, {wide}, 0, 0, msgbox_style()); });
    EXPECT_TRUE(has(w.snapshots()[0], "\n║" + wide.substr(0, 78) + "║\n")) << w.snapshots()[0];
    EXPECT_TRUE(has(w.snapshots()[0], "\n║ " + wide.substr(78) + std::string(70, ' ') + "║\n"));
}

TEST(ShowHelp, PromptLineInAHelpBox)
{
    HeadlessSession s("{Snap} ");
    Field f = make_field({.column = 1, .row = 1, .width = 5, .flags = 0x4040, .prompt = "Type a number."});
    s.run([&](Kit& kit) {
        show_help(kit, f);
        return 0;
    });
    EXPECT_TRUE(has(s.snapshots()[0], " HELP (press SPACEBAR to continue) "));
    EXPECT_TRUE(has(s.snapshots()[0], " Type a number. "));
    Field none = make_field({.column = 1, .row = 1, .width = 5});
    show_help(s.kit(), none);  // no prompt: nothing, no key read
    EXPECT_EQ(s.keys_left(), 0u);
}

TEST(AskYesNo, AnswersAndLongQuestions)
{
    struct Case {
        const char* keys;
        int result;
    };
    const Case cases[] = {{"y{Enter}", 1}, {"N{Enter}", 0}, {"{Esc}", -1}, {"{Enter}Y{Enter}", 1}, {"yn{Enter}", 0}};
    for (const auto& c : cases) {
        HeadlessSession s(c.keys);
        EXPECT_EQ(s.run([](Kit& kit) { return ask_yes_no(kit, "VERDA-C", "Are you sure you want to quit :"); }),
                  c.result)
            << c.keys;
    }
    std::string q(100, 'q');
    q.replace(70, 5, "ABCDE");
    HeadlessSession s("{Snap}y{Enter}");
    s.run([&](Kit& kit) { return ask_yes_no(kit, nullptr, q); });
    std::string snap = s.snapshots()[0];
    // 71 characters of the question, a blank, then the answer field: the
    // frame is 78 wide and its border fits on the screen.
    EXPECT_TRUE(has(snap, "\n║ " + std::string(70, 'q') + "A Y/N  ║\n")) << snap;
    EXPECT_FALSE(has(snap, "AB"));
    // A path keeps its end, the file's own name.
    HeadlessSession p("{Snap}y{Enter}");
    p.run([&](Kit& kit) {
        return ask_yes_no(kit, nullptr, "Are you sure that you want to delete /" + std::string(60, 'd') + "/WHEAT?");
    });
    EXPECT_TRUE(has(p.snapshots()[0], "delete .../WHEAT? Y/N")) << p.snapshots()[0];
}

TEST(FieldRange, SetAndClear)
{
    Field bare = make_field({.width = 4});
    EXPECT_EQ(set_field_range(bare, 0, 9), 1);
    EXPECT_EQ(clear_field_range(bare), 1);

    Field f = make_field({.width = 4, .flags = 0x4060, .range = "//1//%4d"});
    EXPECT_EQ(set_field_range(f, 0, 9), 0);
    EXPECT_EQ(*f.range(), "~~0~9~");
    EXPECT_TRUE(f.has(field_flag::ranged));
    EXPECT_EQ(set_field_range(f, 2, 5), 0);
    EXPECT_EQ(*f.range(), "~~2~5~");
    EXPECT_EQ(clear_field_range(f), 0);
    EXPECT_EQ(*f.range(), "//1//%4d");
    EXPECT_TRUE(f.has(field_flag::ranged));  // stays set
    EXPECT_EQ(clear_field_range(f), 1);

    Field g = make_field({.width = 4, .extension = true});
    set_field_range(g, 1, 3);
    EXPECT_EQ(clear_field_range(g), 0);
    EXPECT_EQ(g.range(), nullptr);
}

TEST(WaitKey, HeadlessPassesAtOnceAndTakesNoKey)
{
    HeadlessSession s("{Snap}x");
    Field notice = make_field({.column = 10, .row = 10, .width = 10, .text = "WAIT HERE"});
    int r = s.run([&](Kit& kit) {
        show_field(kit, notice, show_mode::window);
        int k = wait_key(kit, 240);
        close_field(kit, notice);
        return k;
    });
    EXPECT_EQ(r, 0);
    ASSERT_EQ(s.snapshots().size(), 1u);
    EXPECT_TRUE(has(s.snapshots()[0], "WAIT HERE"));
    EXPECT_EQ(s.keys_left(), 1u);
}

namespace {

// Keys already typed ahead, as a terminal has them when a timed notice opens.
class TypedAheadBackend : public term::Backend {
public:
    explicit TypedAheadBackend(std::vector<term::InputEvent> events) : events_(std::move(events)) {}
    void attach(const term::Screen&) override {}
    void refresh() override {}
    bool read_input(term::InputEvent& ev, int) override
    {
        if (next_ >= events_.size()) return false;
        ev = events_[next_++];
        return true;
    }
    void flush_input() override { next_ = events_.size(); }
    void beep() override {}
    bool has_colours() const override { return false; }
    void stop() override {}

private:
    std::vector<term::InputEvent> events_;
    std::size_t next_ = 0;
};

} // namespace

TEST(WaitKey, ReturnsTheLastKeyTypedAheadAndClicksAreNoKeys)
{
    using K = term::InputEvent::Kind;
    struct Case {
        std::vector<term::InputEvent> events;
        int result;
    };
    const Case cases[] = {
        {{{K::key, 'a'}, {K::key, 0x3B00}, {K::key, 'c'}}, 'c'},
        {{{K::left_click, 0, 3, 4}, {K::key, 27}}, 27},
        {{{K::right_click, 0, 3, 4}}, 0},
        {{}, 0},
    };
    for (const auto& c : cases) {
        auto kit = kit_start(std::make_unique<TypedAheadBackend>(c.events));
        EXPECT_EQ(wait_key(*kit, 0), c.result) << c.events.size();
    }
}

TEST(Beep, ConfiguredCount)
{
    HeadlessSession s("");
    s.kit().set_beep_count(3);
    beep(s.kit());
    s.kit().set_beep_count(0);
    beep(s.kit());
    EXPECT_EQ(s.beeps(), 3);
    s.kit().set_beep_count(1);
}

TEST(QuitWithMessage, ThrowsTheFatalExit)
{
    HeadlessSession s("");
    try {
        quit_with_message(s.kit(), "GAUSIN : argument out of range");
        FAIL();
    } catch (const FatalExit& e) {
        EXPECT_EQ(e.message(), "GAUSIN : argument out of range");
    }
    EXPECT_TRUE(s.kit().stopped());
}

TEST(RunWithKit, ExitStatuses)
{
    std::string keys = ::testing::TempDir() + "run_with_kit_keys.txt";
    std::string screen = ::testing::TempDir() + "run_with_kit_screen.txt";
    std::ofstream(keys) << "a";
    KitStartOptions opts{.keys_path = keys, .screen_path = screen};
    EXPECT_EQ(run_with_kit(opts, [](Kit& kit) { return read_key(kit) == 'a' * 256 ? 0 : 9; }), 0);
    // The script runs out: status 3 and the screen written out.
    int st = run_with_kit(opts, [](Kit& kit) {
        move_cursor(kit, 0, 0);
        put_chars(kit, 'Z', 3);
        read_key(kit);
        read_key(kit);
        return 0;
    });
    EXPECT_EQ(st, 3);
    std::ifstream in(screen);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "ZZZ");
    // A fatal exit: the message and a line end on standard output, status 1.
    ::testing::internal::CaptureStdout();
    st = run_with_kit(opts, [](Kit& kit) -> int { quit_with_message(kit, "cannot go on"); });
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "cannot go on\n");
    EXPECT_EQ(st, 1);
    ::testing::internal::CaptureStderr();
    st = run_with_kit({.keys_path = keys + ".none"}, [](Kit&) { return 0; });
    EXPECT_EQ(st, 1);
    EXPECT_TRUE(has(::testing::internal::GetCapturedStderr(), "cannot read the key script"));
    // A key script that is a directory is no script: the reason, status 1.
    ::testing::internal::CaptureStderr();
    st = run_with_kit({.keys_path = ::testing::TempDir()}, [](Kit&) { return 0; });
    EXPECT_EQ(st, 1);
    EXPECT_TRUE(has(::testing::internal::GetCapturedStderr(), "cannot read the key script")) ;
    // A screen that cannot be written (a full disk: /dev/full) is reported on
    // stderr with status 1, not the status of a script that ran out.
    ::testing::internal::CaptureStderr();
    st = run_with_kit({.keys_path = keys, .screen_path = "/dev/full"}, [](Kit& kit) {
        read_key(kit);
        read_key(kit);
        return 0;
    });
    EXPECT_EQ(st, 1);
    EXPECT_TRUE(has(::testing::internal::GetCapturedStderr(),
                    "cannot write the screen to /dev/full: No space left on device"));
    // Something thrown that is no std::exception still ends through the stop.
    ::testing::internal::CaptureStderr();
    st = run_with_kit(opts, [](Kit&) -> int { throw 42; });
    EXPECT_EQ(st, 1);
    EXPECT_TRUE(has(::testing::internal::GetCapturedStderr(), "unexpected error"));
}
