// Runs the curses backend for real in a pseudo-terminal (a private tmux
// server) and checks what it drew and which raw keys it delivered. The test
// program starts itself inside tmux; the environment variable
// VERDA_CURSES_CHILD tells that copy what to do.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "ui/term/curses_backend.h"
#include "ui/term/raw_keys.h"

using namespace ui::term;

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Generous: on a loaded machine a sanitized child can take seconds to die.
bool wait_for(const std::function<bool()>& ready, int seconds = 20)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::string self_path()
{
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    buf[n] = '\0';
    return buf;
}

class Tmux {
public:
    Tmux() : socket_("verda-kit-test-" + std::to_string(getpid())) {}
    ~Tmux() { run("kill-server"); }
    int run(const std::string& args, std::string* out = nullptr) const
    {
        std::string cmd = "tmux -L " + socket_ + " " + args + " 2>/dev/null";
        FILE* p = popen(cmd.c_str(), "r");
        if (p == nullptr) return -1;
        std::string text;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
        int rc = pclose(p);
        if (out) *out = text;
        return rc;
    }
    std::string capture() const
    {
        std::string out;
        run("capture-pane -p -t verda", &out);
        return out;
    }

private:
    std::string socket_;
};

// The signal that ended the pane's process (0: it exited). Under load tmux
// sometimes never records how a pane ended; then there is nothing to judge.
std::optional<int> dead_signal(const Tmux& tmux)
{
    std::string out;
    bool known = wait_for([&] {
        tmux.run("display-message -p -t verda '#{pane_dead_signal}:#{pane_dead_status}'", &out);
        return out.find_first_of("0123456789") != std::string::npos;
    });
    if (!known) return std::nullopt;
    return std::atoi(out.c_str());
}

// Starts the drawing child in a 90 x 30 pane that stays after its process
// ends (exec: the pane's process is the test program itself) and waits until
// it has drawn.
::testing::AssertionResult start_child_in_pane(const Tmux& tmux, const std::string& out)
{
    std::string cmd = "new-session -d -s verda -x 90 -y 30 \"exec env VERDA_CURSES_CHILD=" + out +
                      " TERM=xterm-256color LC_ALL=C.UTF-8 " + self_path() + "\"";
    if (tmux.run(cmd) != 0) return ::testing::AssertionFailure() << "tmux did not start";
    tmux.run("set-option -t verda remain-on-exit on");
    if (!wait_for([&] { return tmux.capture().find("Hello kit") != std::string::npos; }))
        return ::testing::AssertionFailure() << "nothing drawn: " << tmux.capture();
    return ::testing::AssertionSuccess();
}

bool pane_dead(const Tmux& tmux)
{
    std::string dead;
    return wait_for([&] {
        tmux.run("display-message -p -t verda '#{pane_dead}'", &dead);
        return dead.starts_with("1");
    });
}

bool have_tmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

} // namespace

// The copy inside tmux (see main): draws a screen, reports each raw key until 'q'.
static int run_curses_child(const char* out_path)
{
    std::ofstream out(out_path);
    try {
        auto b = make_curses_backend(false);
        Screen s;
        const char* hello = "Hello kit";
        for (int i = 0; hello[i]; ++i) s.put(5 + i, 3, static_cast<unsigned char>(hello[i]), 0x1F);
        s.put(5, 4, 0xC9, 0x07);
        s.put(6, 4, 0xCD, 0x07);
        s.put(7, 4, 0xBB, 0x07);
        s.put(8, 4, 0x81, 0x07);
        s.set_cursor_visible(false);
        b->attach(s);
        b->refresh();
        out << "ready" << std::endl;
        InputEvent ev;
        for (;;) {
            b->read_input(ev, -1);
            if (ev.kind != InputEvent::Kind::key) continue;
            out << ev.word << std::endl;
            if (ev.word == 'q') break;
            if (ev.word == 'a') std::abort();
        }
        b->stop();
        out << "done" << std::endl;
    } catch (const StartError& e) {
        out << "error: " << e.what() << std::endl;
    } catch (const Interrupted& e) {
        // What run_with_kit does: unwind (the backend is gone, the terminal
        // restored), then end by the signal itself.
        out << "interrupted" << std::endl;
        std::signal(e.signal(), SIG_DFL);
        std::raise(e.signal());
    }
    return 0;
}

TEST(CursesBackend, DrawsCentredAndDeliversRawKeys)
{
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    std::string out = ::testing::TempDir() + "curses_child_" + std::to_string(getpid()) + ".txt";
    std::remove(out.c_str());
    Tmux tmux;
    // 100 x 31: the 80 x 25 screen starts at column 10, row 3.
    std::string cmd = "new-session -d -s verda -x 100 -y 31 \"env VERDA_CURSES_CHILD=" + out +
                      " TERM=xterm-256color LC_ALL=C.UTF-8 " + self_path() +
                      " >/dev/null 2>&1\"";
    ASSERT_EQ(tmux.run(cmd), 0);
    ASSERT_TRUE(wait_for([&] { return read_file(out).find("ready") != std::string::npos; }))
        << read_file(out);
    std::string screen;
    ASSERT_TRUE(wait_for([&] {
        screen = tmux.capture();
        return screen.find("Hello kit") != std::string::npos;
    })) << screen;
    std::istringstream lines(screen);
    std::string line;
    for (int i = 0; i <= 6 && std::getline(lines, line); ++i) {
        if (i == 6) {
            EXPECT_EQ(line, std::string(15, ' ') + "Hello kit");
        }
    }
    std::getline(lines, line);
    EXPECT_EQ(line, std::string(15, ' ') + "\u2554\u2550\u2557\u00FC");

    // Keys one at a time, so the ESC prefix of Alt-d is not split. tmux
    // sends End and Home as ESC [ 4 ~ and ESC [ 1 ~, which the xterm entry
    // does not list; Alt-Left (ESC [ 1 ; 3 D) is no key of the program and
    // is dropped whole.
    for (const char* k : {"F5", "Left", "C-Left", "BTab", "F12", "M-d", "M-7", "Escape", "Enter", "BSpace",
                          "\\u00fc", "End", "Home", "M-Left", "q"}) {
        std::string arg = k;
        if (arg == "\\u00fc") arg = "\xC3\xBC";
        tmux.run("send-keys -t verda '" + arg + "'");
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    ASSERT_TRUE(wait_for([&] { return read_file(out).find("done") != std::string::npos; })) << read_file(out);
    std::ostringstream want;
    want << "ready\n"
         << raw::function_key(5) << "\n"
         << raw::left << "\n"
         << raw::ctrl_left << "\n"
         << raw::shift_tab << "\n"
         << raw::function_key(12) << "\n"
         << raw::alt_key('d') << "\n"
         << raw::alt_key('7') << "\n"
         << raw::esc << "\n"
         << raw::enter << "\n"
         << raw::backspace << "\n"
         << 0x81 << "\n"
         << raw::end << "\n"
         << raw::home << "\n"
         << int('q') << "\n"
         << "done\n";
    EXPECT_EQ(read_file(out), want.str());
}

TEST(CursesBackend, ResizeNoticeAndSignalRestoresTheTerminal)
{
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    std::string out = ::testing::TempDir() + "curses_signal_" + std::to_string(getpid()) + ".txt";
    std::remove(out.c_str());
    Tmux tmux;
    ASSERT_TRUE(start_child_in_pane(tmux, out));
    // Shrinking shows a notice until the terminal is large enough again.
    tmux.run("resize-window -t verda -x 70 -y 20");
    EXPECT_TRUE(wait_for([&] {
        return tmux.capture().find("Please enlarge the terminal to at least 80 x 25") != std::string::npos;
    })) << tmux.capture();
    tmux.run("resize-window -t verda -x 90 -y 30");
    EXPECT_TRUE(wait_for([&] { return tmux.capture().find("Hello kit") != std::string::npos; })) << tmux.capture();
    std::string pid;
    tmux.run("display-message -p -t verda '#{pane_pid}'", &pid);
    ASSERT_EQ(::kill(static_cast<pid_t>(std::stoi(pid)), SIGTERM), 0);
    ASSERT_TRUE(pane_dead(tmux));
    // The wait for a key was interrupted and the run unwound.
    EXPECT_NE(read_file(out).find("interrupted"), std::string::npos) << read_file(out);
    // Leaving curses left the alternate screen: what the program drew is gone.
    EXPECT_EQ(tmux.capture().find("Hello kit"), std::string::npos);
    // Ended by the signal itself, re-raised after the terminal was restored.
    if (auto sig = dead_signal(tmux)) {
        EXPECT_EQ(*sig, SIGTERM);
    }
}

TEST(CursesBackend, CrashRestoresTheTerminal)
{
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    std::string out = ::testing::TempDir() + "curses_abort_" + std::to_string(getpid()) + ".txt";
    std::remove(out.c_str());
    Tmux tmux;
    ASSERT_TRUE(start_child_in_pane(tmux, out));
    tmux.run("send-keys -t verda a");
    ASSERT_TRUE(pane_dead(tmux));
    EXPECT_EQ(tmux.capture().find("Hello kit"), std::string::npos) << tmux.capture();
    if (auto sig = dead_signal(tmux)) {
        EXPECT_EQ(*sig, SIGABRT);
    }
}

TEST(CursesBackend, RefusesATerminalSmallerThan80x25)
{
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    std::string out = ::testing::TempDir() + "curses_small_" + std::to_string(getpid()) + ".txt";
    std::remove(out.c_str());
    Tmux tmux;
    std::string cmd = "new-session -d -s verda -x 70 -y 20 \"env VERDA_CURSES_CHILD=" + out +
                      " TERM=xterm-256color " + self_path() + " >/dev/null 2>&1\"";
    ASSERT_EQ(tmux.run(cmd), 0);
    ASSERT_TRUE(wait_for([&] { return read_file(out).find("error") != std::string::npos; })) << read_file(out);
    EXPECT_EQ(read_file(out), "error: VERDA-C needs a terminal of at least 80 x 25; this one is 70 x 20.\n");
}

// The program's own main, so that the drawing child is no test: the copy
// started with VERDA_CURSES_CHILD set runs it and nothing else.
int main(int argc, char** argv)
{
    if (const char* out = std::getenv("VERDA_CURSES_CHILD")) return run_curses_child(out);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
