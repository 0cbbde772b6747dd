#pragma once
// Raw keyboard words as a PC BIOS gives them: the character code for ordinary
// keys, scan code x 256 for extended keys, + 224 (0xE0) for the grey cursor
// block. Macro files store these words, so both backends produce them.
#include <cstdint>

namespace ui::term::raw {

inline constexpr int enter = 13;
inline constexpr int esc = 27;
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int shift_tab = 0x0F00;

// The grey cursor block (what a terminal's own cursor keys are).
inline constexpr int grey = 0xE0;
inline constexpr int up = 0x4800 | grey;
inline constexpr int down = 0x5000 | grey;
inline constexpr int left = 0x4B00 | grey;
inline constexpr int right = 0x4D00 | grey;
inline constexpr int home = 0x4700 | grey;
inline constexpr int end = 0x4F00 | grey;
inline constexpr int page_up = 0x4900 | grey;
inline constexpr int page_down = 0x5100 | grey;
inline constexpr int insert = 0x5200 | grey;
inline constexpr int del = 0x5300 | grey;
inline constexpr int ctrl_left = 0x7300 | grey;
inline constexpr int ctrl_right = 0x7400 | grey;
inline constexpr int ctrl_end = 0x7500 | grey;
inline constexpr int ctrl_page_down = 0x7600 | grey;
inline constexpr int ctrl_home = 0x7700 | grey;
inline constexpr int ctrl_page_up = 0x8400 | grey;

// F1..F10 are 0x3B00..0x4400; F11 and F12 come later in the scan table.
constexpr int function_key(int n) { return n <= 10 ? (0x3A + n) << 8 : (0x85 + n - 11) << 8; }

// Alt-letter: the letter key's scan code x 256; Alt-1..Alt-9, Alt-0: 0x7800..0x8100.
// Returns 0 for a character that has no Alt form.
int alt_key(char letter_or_digit);

// The letter or digit of an Alt key word, or 0.
char alt_key_char(int word);

} // namespace ui::term::raw
