#pragma once
// What a screen backend does: present the logical screen, deliver raw keys
// and mouse clicks, beep. The kit holds exactly one backend.
#include <stdexcept>
#include <string>

#include "ui/term/screen.h"

namespace ui::term {

struct InputEvent {
    enum class Kind { key, left_click, right_click };
    Kind kind = Kind::key;
    int word = 0;    // raw keyboard word (Kind::key)
    int column = 0;  // pointer position on the logical screen (clicks)
    int row = 0;
};

// A backend could not start (no terminal, terminal too small, unreadable key
// script). what() is the one-line message for the user; exit status 1.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The headless key script ran out while the program waited for a key. The
// backend has already written the screen and said so on stderr; the program
// ends with exit status 3.
class ScriptExhausted : public std::runtime_error {
public:
    ScriptExhausted() : std::runtime_error("key script ran out while waiting for a key") {}
};

// A stop signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) arrived while the program
// waited for a key: the run unwinds, so every subprogram writes back what it
// holds, and the program then ends by that signal.
class Interrupted : public std::runtime_error {
public:
    explicit Interrupted(int signal)
        : std::runtime_error("stopped by a signal"), signal_(signal) {}
    int signal() const { return signal_; }

private:
    int signal_;
};

class Backend {
public:
    virtual ~Backend() = default;

    // The screen to present; called once by the kit before anything else.
    virtual void attach(const Screen& screen) = 0;

    // Brings the presented screen up to date; the kit calls it after drawing
    // (a backend may skip calls that come too fast). Waiting for input always
    // presents the screen first.
    virtual void refresh() = 0;

    // The next input event. timeout_ms < 0 waits as long as it takes; 0 or
    // more returns false when nothing arrived in that time. The headless
    // backend never waits: a timed read returns false at once and takes no
    // key; a blocking read past the end of the script throws ScriptExhausted.
    virtual bool read_input(InputEvent& event, int timeout_ms) = 0;

    // Discards keys typed ahead.
    virtual void flush_input() = 0;

    // One bell.
    virtual void beep() = 0;

    // False when the display shows no colours (a terminal without colours,
    // the monochrome switch, NO_COLOR set): BIOS video mode 7.
    virtual bool has_colours() const = 0;

    // Restores the terminal; safe to call more than once.
    virtual void stop() = 0;
};

} // namespace ui::term
