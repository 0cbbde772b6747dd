#pragma once
// The program's key codes, as read_key and edit_field return them, and the
// translation from raw keyboard words. A key not in the table comes back as
// its character x 256 (space = 8192).
namespace ui::key {

inline constexpr int enter = 1;
inline constexpr int esc = 2;
inline constexpr int backspace = 3;
inline constexpr int left = 4;
inline constexpr int right = 5;
inline constexpr int up = 6;
inline constexpr int down = 7;
inline constexpr int ctrl_l = 8;
inline constexpr int ins = 9;
inline constexpr int del = 10;
inline constexpr int tab = 13;
inline constexpr int field_exit = 14;  // a field-exit code forms accept like Tab
inline constexpr int f1 = 16;
inline constexpr int f2 = 17;
inline constexpr int f3 = 18;
inline constexpr int f4 = 19;
inline constexpr int f5 = 20;
inline constexpr int f10 = 25;
constexpr int f(int n) { return 15 + n; }  // F1 = 16 ... F10 = 25, F11 = 26, F12 = 27
inline constexpr int home = 26;  // also F11
inline constexpr int end = 27;   // also F12
inline constexpr int page_up = 28;
inline constexpr int page_down = 29;
inline constexpr int ctrl_home = 30;
inline constexpr int ctrl_end = 31;
inline constexpr int ctrl_page_up = 32;
inline constexpr int ctrl_page_down = 33;
inline constexpr int ctrl_left = 34;
inline constexpr int ctrl_right = 35;
inline constexpr int alt_a = 201;  // Alt-A .. Alt-Z: 201 .. 226
inline constexpr int alt_d = 204;
inline constexpr int alt_1 = 227;  // Alt-1 .. Alt-9: 227 .. 235, Alt-0: 236
inline constexpr int alt_0 = 236;
inline constexpr int shift_tab = 237;
inline constexpr int mouse_other_249 = 249;  // other mouse events (ignored)
inline constexpr int mouse_other_250 = 250;
inline constexpr int mouse_left = 251;
inline constexpr int mouse_right = 252;
inline constexpr int mouse_other_253 = 253;
inline constexpr int mouse_other_254 = 254;
inline constexpr int enter_unchanged = 257;  // Enter before any change to the field
inline constexpr int space = ' ' * 256;

constexpr int alt_letter(char upper) { return alt_a + (upper - 'A'); }
constexpr int alt_digit(int d) { return d == 0 ? alt_0 : alt_1 + d - 1; }
// The character of a character code (code / 256), or 0 for the named keys.
constexpr unsigned char char_of(int code) { return code >= 256 && code % 256 == 0 ? code / 256 : 0; }
constexpr int of_char(unsigned char c) { return c * 256; }

// The key code of a raw keyboard word, or 0 for a word that has none (an
// extended key the program does not know; the kit skips it).
int from_raw(int raw_word);

} // namespace ui::key
