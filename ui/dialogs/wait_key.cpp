#include <chrono>

#include "ui/dialogs/dialogs.h"
#include "ui/macro/macro.h"

namespace ui {

int wait_key(Kit& kit, int seconds)
{
    // While a macro runs, keys are read as usual so that the replay (or the
    // recording) stays in step with the dialogs.
    if (macro_active()) return read_key(kit);
    using clock = std::chrono::steady_clock;
    auto deadline = clock::now() + std::chrono::seconds(seconds < 0 ? 0 : seconds);
    auto left_ms = [&] {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
        return static_cast<int>(left < 0 ? 0 : left);
    };
    term::InputEvent ev;
    int last = 0;
    // The backend returns when a key came or the time ran out (at once in
    // headless runs). A click is no key: the notice stays.
    bool pressed = false;
    while (!pressed && kit.backend().read_input(ev, left_ms()))
        pressed = ev.kind == term::InputEvent::Kind::key;
    if (pressed) {
        // The keys typed ahead are emptied out; the last of them counts.
        last = ev.word;
        while (kit.backend().read_input(ev, 0))
            if (ev.kind == term::InputEvent::Kind::key) last = ev.word;
    }
    kit.backend().flush_input();
    return last;
}

} // namespace ui
