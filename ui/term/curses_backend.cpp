// The one file of the program that includes curses.
#include "ui/term/curses_backend.h"

#define NCURSES_NOMACROS 1
#include <curses.h>
#include <langinfo.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "datafile/cp437.h"
#include "ui/term/csi_keys.h"
#include "ui/term/raw_keys.h"
#include "ui/term/stop_signals.h"


namespace ui::term {

namespace {

// The terminal must be restored from signal handlers and at exit, where no
// object is at hand; this flag is the only state they need.
std::atomic<bool> g_curses_on{false};

void restore_terminal()
{
    if (g_curses_on.exchange(false)) {
        listen_for_stop(false);
        ::endwin();
    }
}

// Key waits are cut into slices so a noted stop signal is seen promptly
// whatever the curses library does with an interrupted read.
constexpr int stop_check_ms = 200;

extern "C" void on_exit_restore() { restore_terminal(); }

// A crash (abort, std::terminate, a fault) also ends the program: the
// terminal is restored, then the signal goes on to whatever handled it
// before (the default action, or a sanitizer's report).
constexpr int crash_signals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_previous_crash_action[std::size(crash_signals)];

extern "C" void on_crash_signal(int sig, siginfo_t* info, void*)
{
    restore_terminal();
    for (std::size_t i = 0; i < std::size(crash_signals); ++i)
        if (crash_signals[i] == sig) ::sigaction(sig, &g_previous_crash_action[i], nullptr);
    // A fault raised by the processor comes back by itself when the faulting
    // instruction runs again, with its own details; a sent signal (abort) is
    // sent again, blocked while this handler runs and delivered as it returns.
    if (info == nullptr || info->si_code <= 0) std::raise(sig);
}

void install_crash_handlers()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction sa {};
    sa.sa_sigaction = on_crash_signal;
    sa.sa_flags = SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    for (std::size_t i = 0; i < std::size(crash_signals); ++i)
        ::sigaction(crash_signals[i], &sa, &g_previous_crash_action[i]);
}

bool no_color_requested()
{
    const char* v = std::getenv("NO_COLOR");
    return v != nullptr && v[0] != '\0';
}

// PC colour numbers (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 grey) to curses colour numbers.
constexpr short pc_to_curses[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

constexpr const char* too_small_notice = "Please enlarge the terminal to at least 80 x 25";

class CursesBackend : public Backend {
public:
    CursesBackend(bool monochrome) : monochrome_(monochrome) {}
    ~CursesBackend() override { stop(); }

    void start();
    void attach(const Screen& screen) override { screen_ = &screen; }
    // Between key reads the screen is brought up to date at most every
    // 40 ms, so a progress panel shows without slowing the pass it reports.
    void refresh() override { present(false); }
    bool read_input(InputEvent& event, int timeout_ms) override;
    void flush_input() override;
    void beep() override { ::beep(); }
    bool has_colours() const override { return colours_; }
    void stop() override;

private:
    bool fits() const { return LINES >= screen_rows && COLS >= screen_columns; }
    void repaint_all();
    attr_t cell_attributes(std::uint8_t attr, short& pair);
    short pair_for(std::uint8_t attr);
    bool translate(int status, wint_t ch, InputEvent& event);
    void setup_extra_keys();
    void present(bool always);

    bool monochrome_;
    bool colours_ = false;
    bool sixteen_ = false;
    bool started_ = false;
    FILE* tty_ = nullptr;
    SCREEN* term_ = nullptr;
    const Screen* screen_ = nullptr;
    std::vector<Cell> shown_;
    bool shown_valid_ = false;
    int offset_x_ = 0, offset_y_ = 0;
    std::array<short, 256> pairs_{};
    short next_pair_ = 1;
    // Key codes of Ctrl-cursor keys as this terminal reports them.
    std::vector<std::pair<int, int>> extra_keys_;  // curses code -> raw word
    std::chrono::steady_clock::time_point last_present_{};
};

void CursesBackend::start()
{
    // Wide characters need a UTF-8 character type; numbers stay in "C".
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");

    tty_ = std::fopen("/dev/tty", "r+");
    if (tty_ == nullptr)
        throw StartError("verda: no terminal to draw on (a headless run needs --keys=FILE)");
    install_stop_handlers(restore_terminal);
    install_crash_handlers();
    static bool exit_hook = false;
    if (!exit_hook) {
        std::atexit(on_exit_restore);
        exit_hook = true;
    }
    ::set_escdelay(25);
    term_ = ::newterm(nullptr, tty_, tty_);
    if (term_ == nullptr) {
        std::fclose(tty_);
        tty_ = nullptr;
        throw StartError("verda: this terminal cannot be used (check TERM)");
    }
    ::set_term(term_);
    g_curses_on = true;
    listen_for_stop(true);
    started_ = true;
    if (!fits()) {
        int cols = COLS, lines = LINES;
        stop();
        throw StartError("VERDA-C needs a terminal of at least 80 x 25; this one is " +
                         std::to_string(cols) + " x " + std::to_string(lines) + ".");
    }
    ::cbreak();
    ::noecho();
    ::nonl();
    ::keypad(stdscr, TRUE);
    ::meta(stdscr, TRUE);
    ::mousemask(BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON3_PRESSED | BUTTON3_CLICKED, nullptr);
    ::mouseinterval(0);
    colours_ = !monochrome_ && !no_color_requested() && ::has_colors();
    if (colours_) {
        ::start_color();
        sixteen_ = COLORS >= 16;
    }
    setup_extra_keys();
    shown_.assign(static_cast<std::size_t>(screen_columns) * screen_rows, Cell{});
}

void CursesBackend::setup_extra_keys()
{
    struct Extra {
        const char* capability;
        const char* fallback;  // the xterm sequence, when terminfo lacks it
        int word;
    };
    static const Extra extras[] = {
        {"kLFT5", "\033[1;5D", raw::ctrl_left},   {"kRIT5", "\033[1;5C", raw::ctrl_right},
        {"kHOM5", "\033[1;5H", raw::ctrl_home},   {"kEND5", "\033[1;5F", raw::ctrl_end},
        {"kPRV5", "\033[5;5~", raw::ctrl_page_up}, {"kNXT5", "\033[6;5~", raw::ctrl_page_down},
    };
    int private_code = KEY_MAX + 1;
    for (const auto& e : extras) {
        int code = 0;
        char* s = ::tigetstr(const_cast<char*>(e.capability));
        if (s != nullptr && s != reinterpret_cast<char*>(-1)) code = ::key_defined(s);
        if (code <= 0) {
            code = ::key_defined(e.fallback);
            if (code <= 0) {
                code = private_code++;
                ::define_key(e.fallback, code);
            }
        }
        extra_keys_.push_back({code, e.word});
    }
}

void CursesBackend::stop()
{
    if (!started_) return;
    started_ = false;
    ::set_term(term_);
    restore_terminal();
    ::delscreen(term_);
    term_ = nullptr;
    if (tty_ != nullptr) std::fclose(tty_);
    tty_ = nullptr;
}

short CursesBackend::pair_for(std::uint8_t attr)
{
    attr &= 0x7F;  // the blink bit is not shown
    if (pairs_[attr] != 0) return pairs_[attr];
    if (next_pair_ >= COLOR_PAIRS) return -1;
    int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
    short cfg = pc_to_curses[fg & 7];
    if (sixteen_ && (fg & 8)) cfg = static_cast<short>(cfg + 8);
    short pair = next_pair_++;
    ::init_pair(pair, cfg, pc_to_curses[bg]);
    pairs_[attr] = pair;
    return pair;
}

attr_t CursesBackend::cell_attributes(std::uint8_t attr, short& pair)
{
    pair = 0;
    if (colours_) {
        short p = pair_for(attr);
        if (p > 0) {
            pair = p;
            return (!sixteen_ && (attr & 0x08)) ? A_BOLD : A_NORMAL;
        }
    }
    // Monochrome: a coloured background reads as reverse video, a bright
    // foreground as bold.
    attr_t a = A_NORMAL;
    if ((attr >> 4) & 0x07) a |= A_REVERSE;
    if (attr & 0x08) a |= A_BOLD;
    return a;
}

void CursesBackend::repaint_all()
{
    shown_valid_ = false;
    werase(stdscr);
}

void CursesBackend::present(bool always)
{
    if (!started_ || screen_ == nullptr) return;
    auto now = std::chrono::steady_clock::now();
    if (!always && now - last_present_ < std::chrono::milliseconds(40)) return;
    last_present_ = now;
    if (!fits()) {
        werase(stdscr);
        ::curs_set(0);
        mvaddstr(0, 0, too_small_notice);
        ::wnoutrefresh(stdscr);
        ::doupdate();
        shown_valid_ = false;
        return;
    }
    int ox = (COLS - screen_columns) / 2, oy = (LINES - screen_rows) / 2;
    if (ox != offset_x_ || oy != offset_y_) {
        offset_x_ = ox;
        offset_y_ = oy;
        repaint_all();
    }
    for (int y = 0; y < screen_rows; ++y)
        for (int x = 0; x < screen_columns; ++x) {
            const Cell& c = screen_->at(x, y);
            Cell& old = shown_[y * screen_columns + x];
            if (shown_valid_ && old == c) continue;
            old = c;
            short pair = 0;
            attr_t a = cell_attributes(c.attr, pair);
            wchar_t wc[2] = {static_cast<wchar_t>(datafile::cp437_to_unicode(c.ch)), 0};
            cchar_t cc;
            ::setcchar(&cc, wc, a, pair, nullptr);
            mvadd_wch(oy + y, ox + x, &cc);
        }
    shown_valid_ = true;
    if (screen_->cursor_visible()) {
        ::curs_set(1);
        wmove(stdscr, oy + screen_->cursor_row(), ox + screen_->cursor_column());
    } else {
        ::curs_set(0);
    }
    ::wnoutrefresh(stdscr);
    ::doupdate();
}

bool CursesBackend::translate(int status, wint_t ch, InputEvent& event)
{
    event = InputEvent{};
    if (status == OK) {
        if (ch == 27) {
            // Alt-letter and Alt-digit arrive as ESC + character.
            ::wtimeout(stdscr, 30);
            wint_t next = 0;
            int st = ::wget_wch(stdscr, &next);
            if (st == OK && next < 128 && std::isalnum(static_cast<int>(next))) {
                event.word = raw::alt_key(static_cast<char>(next));
                return true;
            }
            if (st == OK && next == '[') {
                // A control sequence curses did not know: read it whole, so
                // that it is never taken for Esc and a few typed characters.
                std::string body;
                while (body.size() < 16) {
                    wint_t c = 0;
                    if (::wget_wch(stdscr, &c) != OK || c >= 128) break;
                    body.push_back(static_cast<char>(c));
                    if (c >= 0x40 && c <= 0x7E) break;
                }
                event.word = csi_key(body);
                return event.word != 0;
            }
            if (st != ERR) {
                if (st == KEY_CODE_YES)
                    ::ungetch(static_cast<int>(next));
                else
                    ::unget_wch(static_cast<wchar_t>(next));
            }
            event.word = raw::esc;
            return true;
        }
        if (ch == '\r' || ch == '\n') { event.word = raw::enter; return true; }
        if (ch == 127 || ch == 8) { event.word = raw::backspace; return true; }
        if (ch < 128) { event.word = static_cast<int>(ch); return true; }
        int b = datafile::unicode_to_cp437(static_cast<char32_t>(ch));
        if (b < 0) {
            // A character the program's code page does not hold.
            ::beep();
            return false;
        }
        event.word = b;
        return true;
    }
    if (status != KEY_CODE_YES) return false;
    int k = static_cast<int>(ch);
    switch (k) {
    case KEY_UP: event.word = raw::up; return true;
    case KEY_DOWN: event.word = raw::down; return true;
    case KEY_LEFT: event.word = raw::left; return true;
    case KEY_RIGHT: event.word = raw::right; return true;
    case KEY_HOME: event.word = raw::home; return true;
    case KEY_END: event.word = raw::end; return true;
    case KEY_PPAGE: event.word = raw::page_up; return true;
    case KEY_NPAGE: event.word = raw::page_down; return true;
    case KEY_IC: event.word = raw::insert; return true;
    case KEY_DC: event.word = raw::del; return true;
    // The keypad (application mode) gives the non-grey words.
    case KEY_A1: event.word = 0x4700; return true;
    case KEY_A3: event.word = 0x4900; return true;
    case KEY_C1: event.word = 0x4F00; return true;
    case KEY_C3: event.word = 0x5100; return true;
    case KEY_B2: return false;
    case KEY_BTAB: event.word = raw::shift_tab; return true;
    case KEY_BACKSPACE: event.word = raw::backspace; return true;
    case KEY_ENTER: event.word = raw::enter; return true;
    case KEY_MOUSE: {
        MEVENT m;
        if (::getmouse(&m) != OK) return false;
        int col = m.x - offset_x_, row = m.y - offset_y_;
        if (col < 0 || col >= screen_columns || row < 0 || row >= screen_rows) return false;
        if (m.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED))
            event.kind = InputEvent::Kind::left_click;
        else if (m.bstate & (BUTTON3_PRESSED | BUTTON3_CLICKED))
            event.kind = InputEvent::Kind::right_click;
        else
            return false;
        event.column = col;
        event.row = row;
        return true;
    }
    default: break;
    }
    if (k >= KEY_F(1) && k <= KEY_F(12)) {
        event.word = raw::function_key(k - KEY_F(0));
        return true;
    }
    for (const auto& [code, word] : extra_keys_)
        if (code == k) {
            event.word = word;
            return true;
        }
    return false;
}

bool CursesBackend::read_input(InputEvent& event, int timeout_ms)
{
    using clock = std::chrono::steady_clock;
    auto deadline = clock::now() + std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
    for (;;) {
        if (int sig = noted_stop_signal()) throw Interrupted(sig);
        present(true);
        int wait = stop_check_ms;
        bool last_slice = false;
        if (timeout_ms >= 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
            if (left < 0) left = 0;
            if (left <= stop_check_ms) {
                wait = static_cast<int>(left);
                last_slice = true;
            }
        }
        ::wtimeout(stdscr, wait);
        wint_t ch = 0;
        int st = ::wget_wch(stdscr, &ch);
        if (st == ERR) {
            if (last_slice && noted_stop_signal() == 0) return false;
            continue;
        }
        if (st == KEY_CODE_YES && ch == KEY_RESIZE) {
            shown_valid_ = false;
            offset_x_ = -1;
            continue;
        }
        // While the terminal is too small every key is ignored.
        if (!fits()) continue;
        if (translate(st, ch, event)) return true;
    }
}

void CursesBackend::flush_input()
{
    if (started_) ::flushinp();
}

} // namespace

std::unique_ptr<Backend> make_curses_backend(bool monochrome)
{
    auto b = std::make_unique<CursesBackend>(monochrome);
    b->start();
    return b;
}

} // namespace ui::term
