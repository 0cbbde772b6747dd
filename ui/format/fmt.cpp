#include "ui/format/fmt.h"

#include <bit>
#include <charconv>
#include <climits>
#include <clocale>
#include <cwchar>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <sys/types.h>

namespace ui {

namespace {

struct Spec {
    bool minus = false, plus = false, space = false, zero = false, alt = false;
    int width = 0;
    int precision = -1;     // -1: not given
    bool width_star = false, precision_star = false;
    char length[3] = {0, 0, 0};
    char conversion = 0;
};

// Reads one conversion (flags, width, precision, length, letter); p points just after the '%'. Leaves p
// after the conversion character (or at the terminating zero when the format
// ends inside the conversion, conversion then 0).
void parse_spec(const char*& p, Spec& s) {
    for (;; ++p) {
        switch (*p) {
        case '-': s.minus = true; continue;
        case '+': s.plus = true; continue;
        case ' ': s.space = true; continue;
        case '0': s.zero = true; continue;
        case '#': s.alt = true; continue;
        case '\'': continue;                      // grouping: none in the C locale
        default: break;
        }
        break;
    }
    if (*p == '*') {
        s.width_star = true;
        ++p;
    } else {
        while (*p >= '0' && *p <= '9') {
            if (s.width < 100000) s.width = s.width * 10 + (*p - '0');
            ++p;
        }
    }
    if (*p == '.') {
        ++p;
        s.precision = 0;
        if (*p == '*') {
            s.precision_star = true;
            ++p;
        } else {
            while (*p >= '0' && *p <= '9') {
                if (s.precision < 100000) s.precision = s.precision * 10 + (*p - '0');
                ++p;
            }
        }
    }
    int n = 0;
    while (n < 2 && (*p == 'h' || *p == 'l' || *p == 'j' || *p == 'z' || *p == 't' || *p == 'L' ||
                     *p == 'q')) {
        s.length[n++] = *p++;
    }
    s.conversion = *p;
    if (*p) ++p;
}

void pad_and_append(std::string& out, const Spec& s, const char* prefix, std::size_t prefix_len,
                    const char* body, std::size_t body_len, bool zero_pad_allowed) {
    std::size_t len = prefix_len + body_len;
    std::size_t width = s.width > 0 ? static_cast<std::size_t>(s.width) : 0;
    std::size_t pad = width > len ? width - len : 0;
    if (pad && !s.minus && !(s.zero && zero_pad_allowed)) out.append(pad, ' ');
    out.append(prefix, prefix_len);
    if (pad && !s.minus && s.zero && zero_pad_allowed) out.append(pad, '0');
    out.append(body, body_len);
    if (pad && s.minus) out.append(pad, ' ');
}

// Number of fractional decimal digits in the exact expansion of ax (a finite,
// non-negative double): -e where 2^e is the weight of its lowest set bit.
int exact_fraction_digits(double ax) {
    if (ax == 0) return 0;
    int e = 0;
    double m = std::frexp(ax, &e);                       // ax = m * 2^e, m in [0.5, 1)
    auto bits = static_cast<std::uint64_t>(std::ldexp(m, 53));
    int lowest = e - 53 + std::countr_zero(bits);
    return lowest < 0 ? -lowest : 0;
}

// to_chars is exact, correctly rounded and independent of the locale.
void to_text(std::string& buf, double ax, std::chars_format f, int precision) {
    buf.resize(static_cast<std::size_t>(precision) + 340);
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), ax, f, precision);
    buf.resize(static_cast<std::size_t>(r.ptr - buf.data()));
}

// Adds one unit in the last place of a digit string (with or without a point);
// returns true when the carry ran out of the leftmost digit.
bool increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        char& c = digits[i];
        if (c == '.') continue;
        if (c == '9') {
            c = '0';
        } else {
            ++c;
            return false;
        }
    }
    return true;
}

// Rounding half away from zero from a correctly rounded text with one digit
// more than wanted: when that extra digit is not 5 the text lies on the same
// side of every rounding boundary as the exact value (both are within half a
// unit of the extra place, boundaries are a whole unit away), so it decides.
// A 5 may be a true tie or a value just beside one; the exact expansion
// decides then.

// |x| with `precision` fractional digits, "123.45" (no point when precision is 0).
void fixed_digits(std::string& out, double ax, int precision) {
    to_text(out, ax, std::chars_format::fixed, precision + 1);
    char decider = out.back();
    if (decider == '5') {
        int exact = exact_fraction_digits(ax);
        if (exact > precision + 1) {
            std::string full;
            to_text(full, ax, std::chars_format::fixed, exact);
            decider = full[full.find('.') + static_cast<std::size_t>(precision) + 1];
        }
    }
    out.pop_back();
    if (precision == 0) out.pop_back();                 // the point
    if (decider >= '5' && increment(out)) out.insert(out.begin(), '1');
}

// |x| as precision + 1 significant digits (no point) and a decimal exponent.
void scientific_digits(std::string& digits, int& exponent, double ax, int precision) {
    if (ax == 0) {
        digits.assign(static_cast<std::size_t>(precision) + 1, '0');
        exponent = 0;
        return;
    }
    std::string text;
    to_text(text, ax, std::chars_format::scientific, precision + 1);
    std::size_t e = text.find('e');
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    digits.clear();
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits.push_back(text[i]);
    char decider = digits.back();
    if (decider == '5') {
        int exact = exponent + exact_fraction_digits(ax);
        if (exact > precision + 1) {
            std::string full;
            to_text(full, ax, std::chars_format::scientific, exact);
            decider = full[static_cast<std::size_t>(precision) + 2];   // "d." then the digits
        }
    }
    digits.pop_back();
    if (decider >= '5' && increment(digits)) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }
}

void append_exponent(std::string& body, char e, int exponent) {
    body.push_back(e);
    body.push_back(exponent < 0 ? '-' : '+');
    unsigned a = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    if (a < 10) body.push_back('0');
    char tmp[8];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, a);
    body.append(tmp, r.ptr);
}

void strip_trailing_zeros(std::string& body) {
    std::size_t point = body.find('.');
    if (point == std::string::npos) return;
    std::size_t end = body.size();
    while (end > point + 1 && body[end - 1] == '0') --end;
    if (end == point + 1) --end;
    body.resize(end);
}

void format_floating(std::string& out, const Spec& s, double x) {
    const char conv = s.conversion;
    const bool upper = conv == 'F' || conv == 'E' || conv == 'G';
    char prefix[2];
    std::size_t prefix_len = 0;
    if (std::signbit(x)) prefix[prefix_len++] = '-';
    else if (s.plus) prefix[prefix_len++] = '+';
    else if (s.space) prefix[prefix_len++] = ' ';

    if (!std::isfinite(x)) {
        const char* t = std::isnan(x) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        pad_and_append(out, s, prefix, prefix_len, t, 3, false);
        return;
    }
    const double ax = std::fabs(x);
    std::string body;
    if (conv == 'f' || conv == 'F') {
        int precision = s.precision < 0 ? 6 : s.precision;
        fixed_digits(body, ax, precision);
        if (precision == 0 && s.alt) body.push_back('.');
    } else if (conv == 'e' || conv == 'E') {
        int precision = s.precision < 0 ? 6 : s.precision;
        std::string digits;
        int exponent = 0;
        scientific_digits(digits, exponent, ax, precision);
        body.push_back(digits[0]);
        if (precision > 0 || s.alt) body.push_back('.');
        body.append(digits, 1, std::string::npos);
        append_exponent(body, upper ? 'E' : 'e', exponent);
    } else {                                                    // g, G
        int p = s.precision < 0 ? 6 : (s.precision == 0 ? 1 : s.precision);
        std::string digits;
        int x10 = 0;
        scientific_digits(digits, x10, ax, p - 1);
        if (x10 < p && x10 >= -4) {
            if (x10 >= 0) {
                body.assign(digits, 0, static_cast<std::size_t>(x10) + 1);
                if (digits.size() > static_cast<std::size_t>(x10) + 1 || s.alt) body.push_back('.');
                body.append(digits, static_cast<std::size_t>(x10) + 1, std::string::npos);
            } else {
                body = "0.";
                body.append(static_cast<std::size_t>(-x10 - 1), '0');
                body.append(digits);
            }
        } else {
            body.push_back(digits[0]);
            if (digits.size() > 1 || s.alt) body.push_back('.');
            body.append(digits, 1, std::string::npos);
        }
        if (!s.alt) strip_trailing_zeros(body);
        if (!(x10 < p && x10 >= -4)) append_exponent(body, upper ? 'E' : 'e', x10);
    }
    pad_and_append(out, s, prefix, prefix_len, body.data(), body.size(), true);
}

// Rebuilds the conversion with the stars resolved, for the C library.
void spec_text(char (&buf)[48], const Spec& s) {
    char* t = buf;
    *t++ = '%';
    if (s.minus) *t++ = '-';
    if (s.plus) *t++ = '+';
    if (s.space) *t++ = ' ';
    if (s.zero) *t++ = '0';
    if (s.alt) *t++ = '#';
    if (s.width > 0) t = std::to_chars(t, t + 8, s.width).ptr;
    if (s.precision >= 0) {
        *t++ = '.';
        t = std::to_chars(t, t + 8, s.precision).ptr;
    }
    for (char c : s.length)
        if (c) *t++ = c;
    *t++ = s.conversion;
    *t = '\0';
}

template <typename T>
void append_c(std::string& out, const Spec& s, T value) {
    char spec[48];
    spec_text(spec, s);
    char small[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int n = std::snprintf(small, sizeof small, spec, value);
    if (n < 0) return;
    if (static_cast<std::size_t>(n) < sizeof small) {
        out.append(small, static_cast<std::size_t>(n));
        return;
    }
    std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(n) + 1);
    std::snprintf(out.data() + at, static_cast<std::size_t>(n) + 1, spec, value);
#pragma GCC diagnostic pop
    out.resize(at + static_cast<std::size_t>(n));
}

bool is_length(const Spec& s, const char* l) { return std::strcmp(s.length, l) == 0; }

locale_t c_locale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

void format_one(std::string& out, Spec& s, std::va_list& ap) {
    if (s.width_star) {
        int w = va_arg(ap, int);
        if (w < 0) {
            s.minus = true;
            w = w == INT_MIN ? 0 : -w;
        }
        s.width = w > 100000 ? 100000 : w;
    }
    if (s.precision_star) {
        int p = va_arg(ap, int);
        s.precision = p < 0 ? -1 : (p > 100000 ? 100000 : p);
    }
    switch (s.conversion) {
    case 'd':
    case 'i':
        if (is_length(s, "hh")) append_c(out, s, static_cast<int>(static_cast<signed char>(va_arg(ap, int))));
        else if (is_length(s, "h")) append_c(out, s, static_cast<int>(static_cast<short>(va_arg(ap, int))));
        else if (is_length(s, "l")) append_c(out, s, va_arg(ap, long));
        else if (is_length(s, "ll") || is_length(s, "q")) append_c(out, s, va_arg(ap, long long));
        else if (is_length(s, "j")) append_c(out, s, va_arg(ap, intmax_t));
        else if (is_length(s, "z")) append_c(out, s, va_arg(ap, ssize_t));
        else if (is_length(s, "t")) append_c(out, s, va_arg(ap, ptrdiff_t));
        else append_c(out, s, va_arg(ap, int));
        break;
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        if (is_length(s, "hh")) append_c(out, s, static_cast<unsigned>(static_cast<unsigned char>(va_arg(ap, unsigned))));
        else if (is_length(s, "h")) append_c(out, s, static_cast<unsigned>(static_cast<unsigned short>(va_arg(ap, unsigned))));
        else if (is_length(s, "l")) append_c(out, s, va_arg(ap, unsigned long));
        else if (is_length(s, "ll") || is_length(s, "q")) append_c(out, s, va_arg(ap, unsigned long long));
        else if (is_length(s, "j")) append_c(out, s, va_arg(ap, uintmax_t));
        else if (is_length(s, "z")) append_c(out, s, va_arg(ap, size_t));
        else if (is_length(s, "t")) append_c(out, s, va_arg(ap, ptrdiff_t));
        else append_c(out, s, va_arg(ap, unsigned));
        break;
    case 'c':
        if (is_length(s, "l")) append_c(out, s, va_arg(ap, wint_t));
        else append_c(out, s, va_arg(ap, int));
        break;
    case 's':
        if (is_length(s, "l")) append_c(out, s, va_arg(ap, const wchar_t*));
        else append_c(out, s, va_arg(ap, const char*));
        break;
    case 'p':
        append_c(out, s, va_arg(ap, void*));
        break;
    case 'n':
        (void)va_arg(ap, void*);
        break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G': {
        double v = is_length(s, "L") ? static_cast<double>(va_arg(ap, long double)) : va_arg(ap, double);
        s.length[0] = 0;
        format_floating(out, s, v);
        break;
    }
    case 'a':
    case 'A': {
        locale_t old = uselocale(c_locale());
        if (is_length(s, "L")) append_c(out, s, va_arg(ap, long double));
        else append_c(out, s, va_arg(ap, double));
        uselocale(old);
        break;
    }
    case '%':
        out.push_back('%');
        break;
    default:
        break;                                   // an unknown conversion prints nothing
    }
}

void vformat_into(std::string& out, const char* format, std::va_list ap_in) {
    std::va_list ap;
    va_copy(ap, ap_in);
    const char* p = format;
    while (*p) {
        const char* pct = std::strchr(p, '%');
        if (!pct) {
            out.append(p);
            break;
        }
        out.append(p, static_cast<std::size_t>(pct - p));
        p = pct + 1;
        Spec s;
        parse_spec(p, s);
        if (!s.conversion) break;
        format_one(out, s, ap);
    }
    va_end(ap);
}

std::size_t copy_out(const std::string& text, char* out, std::size_t size) {
    if (size > 0) {
        std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
    }
    return text.size();
}

} // namespace

std::string vfmt(const char* format, std::va_list args) {
    std::string out;
    out.reserve(64);
    vformat_into(out, format, args);
    return out;
}

std::string fmt(const char* format, ...) {
    std::va_list ap;
    va_start(ap, format);
    std::string out = vfmt(format, ap);
    va_end(ap);
    return out;
}

std::size_t vfmt_to(char* out, std::size_t size, const char* format, std::va_list args) {
    return copy_out(vfmt(format, args), out, size);
}

std::size_t fmt_to(char* out, std::size_t size, const char* format, ...) {
    std::va_list ap;
    va_start(ap, format);
    std::size_t n = vfmt_to(out, size, format, ap);
    va_end(ap);
    return n;
}

std::string fmt_value(const char* format, double value) {
    std::string out;
    const char* p = format;
    while (*p) {
        const char* pct = std::strchr(p, '%');
        if (!pct) {
            out.append(p);
            break;
        }
        out.append(p, static_cast<std::size_t>(pct - p));
        p = pct + 1;
        Spec s;
        parse_spec(p, s);
        bool floating = s.conversion && std::strchr("fFeEgG", s.conversion);
        if (floating && !s.width_star && !s.precision_star) {
            format_floating(out, s, value);
        } else if (s.conversion == '%') {
            out.push_back('%');
        } else {
            out.append(pct, static_cast<std::size_t>(p - pct));
        }
    }
    return out;
}

} // namespace ui
