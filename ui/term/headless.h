#pragma once
// The headless backend: keys come from a key script, the screen stays in
// memory and is written out as text on {Snap} and when the script runs out.
//
// Script syntax: characters stand for themselves (UTF-8; a character that
// CP437 holds becomes its byte). Keys in braces: {Enter} {Esc} {Tab} {S-Tab}
// {BS} {Ins} {Del} {Up} {Down} {Left} {Right} {Home} {End} {PgUp} {PgDn}
// {C-Home} {C-End} {C-PgUp} {C-PgDn} {C-Left} {C-Right} {C-x} (Ctrl-letter)
// {F1}..{F12} {A-x} (Alt-letter or Alt-digit) {Space} {Click col row}
// {RClick col row} {Snap}; {{ is a brace and {c} any single character c.
// Line ends are ignored; a line whose first character is # is a comment.
//
// Snapshot file (--screen=OUT): created empty when the backend starts; each
// {Snap}, and the final screen when the script runs out, appends 25 lines of
// the screen as UTF-8 (trailing blanks removed) and then the line
// "[beeps: N]" with the number of beeps since the previous snapshot.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/term/backend.h"

namespace ui::term {

struct ScriptItem {
    enum class Kind { key, left_click, right_click, snap };
    Kind kind = Kind::key;
    int word = 0;
    int column = 0;
    int row = 0;
};

// Parses a key script; throws StartError naming the line of a bad item.
std::vector<ScriptItem> parse_key_script(std::string_view script);

class HeadlessBackend : public Backend {
public:
    // snapshot_path empty: snapshots are kept in memory only.
    HeadlessBackend(std::vector<ScriptItem> script, std::string snapshot_path);
    ~HeadlessBackend() override;

    // Stop signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT) as a terminal run takes
    // them (ui/term/stop_signals.h): the first ends the run at the next key
    // read with Interrupted. A headless run of the program does this; test
    // harnesses leave the signals alone.
    void take_stop_signals();

    void attach(const Screen& screen) override;
    void refresh() override {}
    bool read_input(InputEvent& event, int timeout_ms) override;
    void flush_input() override {}
    void beep() override;
    bool has_colours() const override { return colours_; }
    void stop() override {}

    void set_colours(bool on) { colours_ = on; }
    // Leaves out the stderr line when the script runs out (test harnesses).
    void set_quiet(bool quiet) { quiet_ = quiet; }
    // Replaces the items not used yet.
    void set_script(std::vector<ScriptItem> script);
    int beep_count() const { return beeps_total_; }
    // Every snapshot written so far (the same text as in the file).
    const std::vector<std::string>& snapshots() const { return snapshots_; }
    // Items of the script not used yet.
    std::size_t remaining() const { return script_.size() - next_; }
    // Writes the current screen as a snapshot (as {Snap} does).
    void snap();

private:
    void take_snaps();

    std::vector<ScriptItem> script_;
    std::size_t next_ = 0;
    std::string snapshot_path_;
    const Screen* screen_ = nullptr;
    std::vector<std::string> snapshots_;
    int beeps_total_ = 0;
    int beeps_since_snap_ = 0;
    bool colours_ = true;
    bool quiet_ = false;
    bool takes_stop_signals_ = false;
};

// The headless backend of a run with --keys=keys_path [--screen=screen_path]:
// reads and parses the script (at most 16 MB), creates the snapshot file,
// takes the stop signals.
// Throws StartError with a one-line message when either cannot be done.
std::unique_ptr<HeadlessBackend> make_headless_backend(const std::string& keys_path,
                                                       const std::string& screen_path);

} // namespace ui::term
