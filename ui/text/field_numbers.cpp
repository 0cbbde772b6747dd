#include "ui/text/field_numbers.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace ui {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The number at the start of text (after blanks): [begin, end) of its text,
// whether it is whole (no point, no exponent), and where the text that
// follows it starts. No digits: begin == end.
struct Scan {
    std::size_t begin = 0, end = 0;
    bool whole = true;
};

Scan scan_number(std::string_view text)
{
    Scan s;
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i])) ++i;
    s.begin = s.end = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        s.whole = false;
        ++i;
        while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return s;
    s.end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && is_digit(text[j])) {
            while (j < text.size() && is_digit(text[j])) ++j;
            s.end = j;
            s.whole = false;
        }
    }
    return s;
}

bool only_blanks_after(std::string_view text, std::size_t from)
{
    for (std::size_t i = from; i < text.size(); ++i)
        if (!is_blank(text[i])) return false;
    return true;
}

double convert(std::string_view text, const Scan& s)
{
    // strtod_l: a decimal point whatever the user's locale. The text handed
    // over is only the number matched above, so strtod reads no other form.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string number(text.substr(s.begin, s.end - s.begin));
    return strtod_l(number.c_str(), nullptr, c_locale);
}

long long whole_value(std::string_view text, const Scan& s)
{
    std::size_t i = s.begin;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    long long value = 0;
    for (; i < s.end && is_digit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 2;
    }
    return negative ? -value : value;
}

} // namespace

std::optional<double> parse_real(std::string_view text)
{
    const Scan s = scan_number(text);
    if (s.begin == s.end || !only_blanks_after(text, s.end)) return std::nullopt;
    return convert(text, s);
}

std::optional<int> parse_whole(std::string_view text)
{
    const Scan s = scan_number(text);
    if (s.begin == s.end || !s.whole || !only_blanks_after(text, s.end)) return std::nullopt;
    const long long v = whole_value(text, s);
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

bool is_real_text(std::string_view text)
{
    const std::optional<double> v = parse_real(text);
    return v && std::isfinite(*v);
}

double read_real(std::string_view text)
{
    const Scan s = scan_number(text);
    return s.begin == s.end ? 0.0 : convert(text, s);
}

int read_whole(std::string_view text)
{
    // Only the digits before any point count, as atoi reads "12.5" as 12.
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i])) ++i;
    std::size_t j = i;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    while (j < text.size() && is_digit(text[j])) ++j;
    Scan s{i, j, true};
    if (j == i || !is_digit(text[j - 1])) return 0;
    long long v = whole_value(text, s);
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}

} // namespace ui
