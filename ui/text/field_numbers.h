#pragma once
// Reading the numbers typed into fields, as the C library's atof and atoi
// read them on DOS, in the C locale and without undefined overflow.
#include <string_view>

namespace ui {

// The floating-point conversion of a field's text, as the C library's atof
// read it on DOS: leading blanks, then the longest decimal number
// ([sign] digits [. digits] [e [sign] digits]), in the C locale; nothing
// readable gives 0. "inf", "nan" and hexadecimal forms are not numbers here
// (they read as 0); a number too large for a double reads as +-infinity.
double read_real(std::string_view text);

// True when the text, blanks aside, is one such number and finite ("2.5",
// " 1e-3 "); false for blank text, "abc", "3,841", "1e999", "nan".
bool is_real_text(std::string_view text);

// The integer conversion of a field's text: leading blanks, a sign and
// digits; nothing readable gives 0, values beyond an int are held at its
// limits.
int read_whole(std::string_view text);

} // namespace ui
