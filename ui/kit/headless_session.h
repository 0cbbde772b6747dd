#pragma once
// A test harness: the kit on the headless backend with a key script given as
// a string (syntax in ui/term/headless.h).
//
//     ui::HeadlessSession s("{Down}{Enter}");
//     int code = s.run([&](ui::Kit& kit) { return ui::form_run(kit, form); });
//     EXPECT_EQ(code, 0);
//     EXPECT_NE(s.screen().find("Press <ENTER>"), std::string::npos);
//
// run() returns the body's result, or HeadlessSession::ran_out (-1000) when
// the script ran out while the body waited for a key (the screen then stays
// as it was, for screen()). Snapshots from {Snap} are in snapshots(); beeps()
// counts the beeps so far.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/kit.h"
#include "ui/term/headless.h"

namespace ui {

class HeadlessSession {
public:
    static constexpr int ran_out = -1000;

    explicit HeadlessSession(std::string_view keys);
    ~HeadlessSession();

    Kit& kit() { return *kit_; }
    // Replaces the keys not used yet with a new script.
    void set_keys(std::string_view keys);
    int run(const std::function<int(Kit&)>& body);

    // The screen as 25 lines of UTF-8 (trailing blanks removed).
    std::string screen() const;
    // One screen row, trailing blanks removed.
    std::string row(int r) const;
    int beeps() const;
    const std::vector<std::string>& snapshots() const;
    bool script_ran_out() const { return ran_out_; }
    std::size_t keys_left() const;

private:
    term::HeadlessBackend* backend_ = nullptr;  // owned by the kit
    std::unique_ptr<Kit> kit_;
    bool ran_out_ = false;
};

} // namespace ui
