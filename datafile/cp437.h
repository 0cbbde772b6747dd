#pragma once
// Code page 437 <-> Unicode. Text inside the program is single CP437 bytes,
// as the DOS files hold it; the screen and text written for other programs
// use Unicode (UTF-8).
#include <string>
#include <string_view>

namespace datafile {

// The glyph of a CP437 byte as the PC screen showed it. Bytes 1-31 and 127
// map to their screen glyphs (smileys, arrows, the house); byte 0 to a space.
char32_t cp437_to_unicode(unsigned char byte);

// The CP437 byte of a Unicode character, or -1 when code page 437 has none.
// Both the screen glyphs and the plain control characters (U+0001-U+001F,
// U+007F) map back to their byte.
int unicode_to_cp437(char32_t ch);

// Appends ch encoded as UTF-8.
void append_utf8(std::string& out, char32_t ch);

enum class ControlBytes {
    glyphs,  // bytes 0-31 and 127 become their screen glyphs (screen text)
    keep,    // bytes 0-31 and 127 pass unchanged (printer codes, line ends)
};

// Converts CP437 text to UTF-8. With ControlBytes::keep, a report keeps its
// line ends, tabs, form feeds and printer codes byte for byte.
std::string cp437_to_utf8(std::string_view text, ControlBytes controls = ControlBytes::keep);

// Decodes one UTF-8 character at text[pos] and advances pos past it. A byte
// that does not start a valid sequence gives -1 and pos advances by one, so
// callers can take that byte as CP437.
long decode_utf8(std::string_view text, std::size_t& pos);

// Converts UTF-8 text (or CP437 bytes that are not valid UTF-8) to CP437.
// A character that CP437 lacks becomes `missing`; invalid UTF-8 bytes are
// taken as CP437 bytes as they stand (imports may be in either code).
std::string utf8_to_cp437(std::string_view text, char missing = '?');

} // namespace datafile
