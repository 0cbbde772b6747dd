// Number formatting: rounding half away from zero, the C numeric locale, and
// agreement with the C library wherever no tie is involved.
#include "ui/format/fmt.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

struct Case {
    const char* format;
    double value;
    const char* expected;
};

// Ties: the DOS run-time rounded half away from zero (glibc rounds the exact
// binary value half to even, so it gives 0.12, -2, 2 and 0.1 for the first four).
TEST(Fmt, TiesRoundHalfAwayFromZero) {
    const Case cases[] = {
        {"%.2f", 0.125, "0.13"},     {"%.0f", -2.5, "-3"},       {"%.0f", 2.5, "3"},
        {"%.1f", 0.25, "0.3"},       {"%.0f", 0.5, "1"},         {"%.0f", -0.5, "-1"},
        {"%.1f", -0.25, "-0.3"},     {"%.2f", 1.005, "1.00"},    // 1.005 is 1.00499999999999989...
        {"%.3f", 9.9995, "9.999"},   // 9.99949999999999938...
        {"%.0f", 99.5, "100"},       {"%.0f", 9.5, "10"},        {"%-12.0f", -98.5, "-99         "},
        {"%.1e", 1.25, "1.3e+00"},   {"%.0e", 2.5, "3e+00"},     {"%.2e", 9.995e0, "9.99e+00"},
        {"%.0e", 9.5, "1e+01"},      {"%.1E", -0.125, "-1.3E-01"},
        {"%g", 2.5, "2.5"},          {"%.1g", 2.5, "3"},         {"%.2g", 0.125, "0.13"},
        {"%.1g", 9.5, "1e+01"},      {"%.3g", 99.95, "100"},     // 99.9500000000000028...
        {"%.2G", 1.25e-5, "1.3E-05"},
        {"%8.2f", 0.125, "    0.13"}, {"%08.2f", -0.125, "-0000.13"}, {"%+.1f", 0.25, "+0.3"},
        {"% .0f", 0.5, " 1"},        {"%#.0f", 0.5, "1."},       {"%#.0e", 2.5, "3.e+00"},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::fmt_value(c.format, c.value), c.expected) << c.format << " " << c.value;
}

TEST(Fmt, VariadicConversions) {
    EXPECT_EQ(ui::fmt("%d|%5i|%-5d|%05d|%+d|%u", 42, -7, 3, -42, 5, 7u), "42|   -7|3    |-0042|+5|7");
    EXPECT_EQ(ui::fmt("%ld %lld %x %X %#x %o", 123456789012L, -1LL, 255u, 255u, 16u, 8u),
              "123456789012 -1 ff FF 0x10 10");
    EXPECT_EQ(ui::fmt("[%c][%s][%-4s][%4.2s][%%]", 'A', "abc", "ab", "xyz"), "[A][abc][ab  ][  xy][%]");
    EXPECT_EQ(ui::fmt("%*.*f|%-*d|%.*f", 8, 3, 3.14159, 4, 7, -1, 0.5), "   3.142|7   |0.500000");
    EXPECT_EQ(ui::fmt("%*d", -4, 1), "1   ");
    EXPECT_EQ(ui::fmt("%f %e %g %G", 0.0, 0.0, 0.0, 1e-10), "0.000000 0.000000e+00 0 1E-10");
    EXPECT_EQ(ui::fmt("%.0f %.3f", -0.0, -0.0001), "-0 -0.000");
    EXPECT_EQ(ui::fmt("%f %E %5.1f", INFINITY, -INFINITY, NAN), "inf -INF   nan");
    EXPECT_EQ(ui::fmt("%.2f", 1e300).size(), 304u);
    EXPECT_EQ(ui::fmt("%g %g", 1e100, 123456789.0), "1e+100 1.23457e+08");
    EXPECT_EQ(ui::fmt("%.3e", 4.9e-324), "4.941e-324");
}

// RANGE's report: "#" keeps the trailing zeros of %g, widths and
// precisions of strings come at run time. Expected: glibc's printf (no
// ties among these values).
TEST(Fmt, AlternateGAndRunTimeStringWidths) {
    EXPECT_EQ(ui::fmt("%#-10.4g|%#-4.2g|%#-4.2g", 2.5, 0.05, 0.1), "2.500     |0.050|0.10");
    EXPECT_EQ(ui::fmt("%#8.4g|%#8.4g|%#8.4g|%#8.4g", 10.0, 4.128, 0.0038, 190.1), "   10.00|   4.128|0.003800|   190.1");
    EXPECT_EQ(ui::fmt("%#-10.4g|%#g", 123456.0, 1e-5), "1.235e+05 |1.00000e-05");
    EXPECT_EQ(ui::fmt("[%-*.*s][%-*.*s]", 3, 3, "AB", 2, 2, "ABCD"), "[AB ][AB]");
}

TEST(Fmt, BoundedVariantCutsAndCounts) {
    char buf[6];
    EXPECT_EQ(ui::fmt_to(buf, sizeof buf, "%.2f|%d", 0.125, 12345), 10u);
    EXPECT_STREQ(buf, "0.13|");
    EXPECT_EQ(ui::fmt_to(nullptr, 0, "%s", "abc"), 3u);
}

// A format that is data can never read a missing argument.
TEST(Fmt, DataFormatsTakeOnlyTheValue) {
    EXPECT_EQ(ui::fmt_value("%8.2f%%", 12.345), "   12.35%");
    EXPECT_EQ(ui::fmt_value("%s %d %*f", 1.0), "%s %d %*f");
    EXPECT_EQ(ui::fmt_value("      .", -999999.0), "      .");
    EXPECT_EQ(ui::fmt_value("%.1f", 1.0), "1.0");
    EXPECT_EQ(ui::fmt_value("ends in %", 1.0), "ends in %");
}

TEST(Fmt, DecimalPointUnderDecimalCommaLocale) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE"};
    const char* set = nullptr;
    for (const char* n : names)
        if ((set = std::setlocale(LC_ALL, n))) break;
    if (!set) GTEST_SKIP() << "no decimal-comma locale installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5");                 // the locale is really in effect
    EXPECT_EQ(ui::fmt("%.2f %e %g %a", 1234.5, 0.5, 2.25, 1.0), "1234.50 5.000000e-01 2.25 0x1p+0");
    std::setlocale(LC_ALL, "C");
}

// The exact decimal expansion of v, from the C library (exact at this length):
// its decimal exponent and the power of ten of its last non-zero digit.
struct Expansion {
    int exponent;
    int last_position;
    char last_digit;
};

Expansion expansion(double v) {
    static char buf[1200];
    std::snprintf(buf, sizeof buf, "%.1100e", std::fabs(v));
    std::string t = buf;
    std::size_t e = t.find('e');
    int exponent = std::atoi(t.c_str() + e + 1);
    std::string digits = t.substr(0, 1) + t.substr(2, e - 2);
    std::size_t last = digits.find_last_not_of('0');
    if (last == std::string::npos) return {0, 0, '0'};
    return {exponent, exponent - static_cast<int>(last), digits[last]};
}

struct Conversion {
    const char* format;
    char conversion;
    int precision;
};

// A tie: the exact expansion ends in a 5 just at the first dropped place.
bool is_tie(const Expansion& x, const Conversion& c) {
    int dropped = c.conversion == 'f' ? -(c.precision + 1)
                : c.conversion == 'e' ? x.exponent - (c.precision + 1)
                                      : x.exponent - (c.precision == 0 ? 1 : c.precision);
    return x.last_digit == '5' && x.last_position == dropped;
}

// Where no tie is involved the result must be the C library's, digit for digit.
// At a tie it must be the C library's under directed rounding (upward for a
// positive value, downward for a negative one), which is rounding half away
// from zero there: glibc's printf honours the rounding mode.
TEST(Fmt, AgreesWithTheCLibraryAwayFromTiesAndRoundsTiesAway) {
    const Conversion formats[] = {
        {"%f", 'f', 6},       {"%.0f", 'f', 0},    {"%.1f", 'f', 1},     {"%.2f", 'f', 2},
        {"%.3f", 'f', 3},     {"%.10f", 'f', 10},  {"%12.4f", 'f', 4},   {"%-9.2f", 'f', 2},
        {"%+.5f", 'f', 5},    {"%010.3f", 'f', 3}, {"%.20f", 'f', 20},   {"%e", 'e', 6},
        {"%.0e", 'e', 0},     {"%.3e", 'e', 3},    {"%.12E", 'e', 12},   {"% .2e", 'e', 2},
        {"%.15e", 'e', 15},   {"%g", 'g', 6},      {"%.1g", 'g', 1},     {"%.3g", 'g', 3},
        {"%.10G", 'g', 10},   {"%#g", 'g', 6},     {"%.17g", 'g', 17},   {"%.0g", 'g', 0},
    };
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> power(-30, 30);
    int failures = 0, ties = 0;
    for (int i = 0; i < 5000 && failures < 20; ++i) {
        double v = mantissa(rng) * std::pow(10.0, power(rng));
        if (i % 3 == 0) v = std::round(v * 1000) / 1000;      // short decimals, as data hold
        if (i % 5 == 0) v = std::round(v * 8) / 8;            // short binary fractions: ties
        const Expansion x = expansion(v);
        for (const Conversion& c : formats) {
            const bool tie = is_tie(x, c);
            if (tie) ++ties;
            char mine[512];
            char theirs[512];
            ui::fmt_to(mine, sizeof mine, c.format, v);
            if (tie) std::fesetround(v > 0 ? FE_UPWARD : FE_DOWNWARD);
            std::snprintf(theirs, sizeof theirs, c.format, v);
            std::fesetround(FE_TONEAREST);
            if (std::string(mine) != theirs) {
                ADD_FAILURE() << (tie ? "tie: " : "") << c.format << " of " << std::hexfloat << v << ": " << mine
                              << " vs " << theirs;
                ++failures;
            }
        }
    }
    EXPECT_GT(ties, 100);                  // the table does reach ties
}

} // namespace
