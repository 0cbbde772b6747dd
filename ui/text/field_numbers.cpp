#include "ui/text/field_numbers.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace ui {

namespace {

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t skip_blanks(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    return i;
}

} // namespace

namespace {

// The decimal number read_real reads from text[start]: its end, or npos
// when there are no digits.
std::size_t number_end(std::string_view text, std::size_t i)
{
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return std::string_view::npos;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && is_digit(text[j])) {
            while (j < text.size() && is_digit(text[j])) ++j;
            end = j;
        }
    }
    return end;
}

} // namespace

double read_real(std::string_view text)
{
    const std::size_t start = skip_blanks(text);
    const std::size_t end = number_end(text, start);
    if (end == std::string_view::npos) return 0.0;
    // strtod_l: a decimal point whatever the user's locale. The text handed
    // over is only the number matched above, so strtod reads no other form.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string number(text.substr(start, end - start));
    return strtod_l(number.c_str(), nullptr, c_locale);
}

bool is_real_text(std::string_view text)
{
    const std::size_t end = number_end(text, skip_blanks(text));
    if (end == std::string_view::npos) return false;
    if (skip_blanks(text.substr(end)) != text.size() - end) return false;
    return std::isfinite(read_real(text));
}

int read_whole(std::string_view text)
{
    std::size_t i = skip_blanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

} // namespace ui
