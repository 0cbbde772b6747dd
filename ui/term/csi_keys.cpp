#include "ui/term/csi_keys.h"

#include "ui/term/raw_keys.h"

namespace ui::term {

namespace {

// "N;M" before the final byte: N the key number (1 when absent), M the
// modifier (1 none, 5 Ctrl). Anything else is not a key sequence.
bool parameters(std::string_view p, int& number, int& modifier)
{
    number = 1;
    modifier = 1;
    int* target = &number;
    bool seen = false;
    int value = 0;
    for (char c : p) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            if (value > 999) return false;
            seen = true;
        } else if (c == ';' && target == &number) {
            if (seen) number = value;
            target = &modifier;
            value = 0;
            seen = false;
        } else {
            return false;
        }
    }
    if (seen) *target = value;
    return true;
}

} // namespace

int csi_key(std::string_view body)
{
    if (body.empty()) return 0;
    const char final = body.back();
    int n = 0, mod = 0;
    if (!parameters(body.substr(0, body.size() - 1), n, mod)) return 0;
    const bool ctrl = mod == 5;
    if (mod != 1 && !ctrl) return 0;
    switch (final) {
    case 'A': return ctrl ? 0 : raw::up;
    case 'B': return ctrl ? 0 : raw::down;
    case 'C': return ctrl ? raw::ctrl_right : raw::right;
    case 'D': return ctrl ? raw::ctrl_left : raw::left;
    case 'H': return ctrl ? raw::ctrl_home : raw::home;
    case 'F': return ctrl ? raw::ctrl_end : raw::end;
    case '~': break;
    default: return 0;
    }
    switch (n) {
    case 1:
    case 7: return ctrl ? raw::ctrl_home : raw::home;
    case 4:
    case 8: return ctrl ? raw::ctrl_end : raw::end;
    case 2: return ctrl ? 0 : raw::insert;
    case 3: return ctrl ? 0 : raw::del;
    case 5: return ctrl ? raw::ctrl_page_up : raw::page_up;
    case 6: return ctrl ? raw::ctrl_page_down : raw::page_down;
    default: break;
    }
    if (ctrl) return 0;
    // VT220 function key numbers: 11-15 F1-F5, 17-21 F6-F10, 23-24 F11-F12.
    if (n >= 11 && n <= 15) return raw::function_key(n - 10);
    if (n >= 17 && n <= 21) return raw::function_key(n - 11);
    if (n == 23 || n == 24) return raw::function_key(n - 12);
    return 0;
}

} // namespace ui::term
