#pragma once
// The one reader of the numbers typed into fields. A number is, blanks
// around it aside, [sign] digits [. digits] [e [sign] digits] (or a point
// and digits), in the C locale whatever the user's: "nan", "inf",
// hexadecimal forms and a decimal comma ("3,841") are not numbers.
#include <optional>
#include <string_view>

namespace ui {

// The number the whole text holds; nullopt when the text (blanks aside) is
// not exactly one number or is empty. A number beyond a double ("1e999")
// gives +-infinity: a field that cannot use it refuses it itself.
std::optional<double> parse_real(std::string_view text);

// The whole number the text holds ([sign] digits, blanks aside); nullopt
// otherwise or beyond an int.
std::optional<int> parse_whole(std::string_view text);

// True when the text, blanks aside, is one number and finite ("2.5",
// " 1e-3 "); false for blank text, "abc", "3,841", "1e999", "nan".
bool is_real_text(std::string_view text);

// The lenient forms, as the C library's atof and atoi read a field on DOS:
// the number at the start of the text (after blanks), whatever follows it;
// nothing readable gives 0. read_real gives +-infinity beyond a double,
// read_whole holds values beyond an int at its limits.
double read_real(std::string_view text);
int read_whole(std::string_view text);

} // namespace ui
