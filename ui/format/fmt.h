#pragma once
// The program's one number formatter: printf-style formats, with the floating
// conversions rounded half away from zero (as the DOS run-time did: "%.2f" of
// 0.125 gives "0.13") and always in the C numeric locale (a decimal point,
// whatever the user's locale).
//
// Conversions: d i u o x X c s p f F e E g G %%; flags - + space 0 #; width,
// precision and * for either; length modifiers hh h l ll j z t L. %n is not
// supported (it prints nothing and consumes its argument). Integer, character
// and string conversions behave exactly as the C library's.
#include <cstdarg>
#include <cstddef>
#include <string>

namespace ui {

std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vfmt(const char* format, std::va_list args);

// Bounded form, as snprintf: writes at most size - 1 characters and a zero byte
// (nothing when size is 0); returns the length the whole text would have.
std::size_t fmt_to(char* out, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
std::size_t vfmt_to(char* out, std::size_t size, const char* format, std::va_list args);

// For formats that are data (panel records, a caller's column format): every
// floating conversion prints value; any other conversion (other than %%) is
// copied to the output as written and consumes nothing, so a wrong format can
// never read a missing argument.
std::string fmt_value(const char* format, double value);

} // namespace ui
