#include "ui/kit/key_codes.h"

#include "ui/term/raw_keys.h"

namespace ui::key {

int from_raw(int raw_word)
{
    int low = raw_word & 0xFF, scan = (raw_word >> 8) & 0xFF;
    // 0xE0 in the low byte with a scan code marks the grey cursor block; on
    // its own it is the character 224.
    if (low != 0 && !(low == 0xE0 && scan != 0)) {
        switch (low) {
        case 13: return enter;
        case 27: return esc;
        case 8: return backspace;
        case 9: return tab;
        case 12: return ctrl_l;
        default: return of_char(static_cast<unsigned char>(low));
        }
    }
    switch (scan) {
    case 0x48: return up;
    case 0x50: return down;
    case 0x4B: return left;
    case 0x4D: return right;
    case 0x47: return home;
    case 0x4F: return end;
    case 0x49: return page_up;
    case 0x51: return page_down;
    case 0x52: return ins;
    case 0x53: return del;
    case 0x85: return f(11);
    case 0x86: return f(12);
    case 0x77: return ctrl_home;
    case 0x75: return ctrl_end;
    case 0x84: return ctrl_page_up;
    case 0x76: return ctrl_page_down;
    case 0x73: return ctrl_left;
    case 0x74: return ctrl_right;
    case 0x0F: return shift_tab;
    default: break;
    }
    if (scan >= 0x3B && scan <= 0x44) return f(scan - 0x3A);
    if (low == 0) {
        char c = term::raw::alt_key_char(raw_word);
        if (c >= 'A' && c <= 'Z') return alt_letter(c);
        if (c >= '0' && c <= '9') return alt_digit(c - '0');
    }
    return 0;
}

} // namespace ui::key
