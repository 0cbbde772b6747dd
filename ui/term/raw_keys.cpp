#include "ui/term/raw_keys.h"

#include <cctype>
#include <cstring>

namespace ui::term::raw {

namespace {

// PC keyboard scan codes of the letter keys, A to Z.
constexpr unsigned char letter_scan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                           0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                           0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

} // namespace

int alt_key(char c)
{
    auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return letter_scan[std::toupper(u) - 'A'] << 8;
    if (c >= '1' && c <= '9') return (0x78 + (c - '1')) << 8;
    if (c == '0') return 0x81 << 8;
    return 0;
}

char alt_key_char(int word)
{
    if ((word & 0xFF) != 0) return 0;
    int scan = word >> 8;
    for (int i = 0; i < 26; ++i)
        if (letter_scan[i] == scan) return static_cast<char>('A' + i);
    if (scan >= 0x78 && scan <= 0x80) return static_cast<char>('1' + (scan - 0x78));
    if (scan == 0x81) return '0';
    return 0;
}

} // namespace ui::term::raw
