#include "ui/kit/kit.h"
#include "ui/macro/macro.h"

namespace ui {

int read_key(Kit& kit)
{
    for (;;) {
        int raw = 0;
        if (!macro_next_key(raw)) {
            term::InputEvent ev;
            kit.backend().read_input(ev, -1);
            if (ev.kind != term::InputEvent::Kind::key) {
                // Clicks are not recorded: a replay cannot reproduce them.
                kit.set_mouse(ev.column, ev.row);
                return ev.kind == term::InputEvent::Kind::left_click ? key::mouse_left : key::mouse_right;
            }
            raw = ev.word;
            macro_record_key(raw);
        }
        int code = key::from_raw(raw);
        if (code == 0) continue;
        if (macro_key(kit, code)) continue;
        return code;
    }
}

} // namespace ui
