// Reading the fields' text as numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "ui/text/field_numbers.h"

namespace {

using ui::read_real;
using ui::read_whole;

TEST(ProbabilFieldValues, RealIsTheLeadingDecimalNumber)
{
    struct Case {
        const char* text;
        double expected;
    } const cases[] = {
        {"3.841", 3.841}, {"  -1.96  ", -1.96}, {"+0.5", 0.5},   {".5", 0.5},   {"5.", 5.0},
        {"1e-10", 1e-10}, {"2.5E+3", 2500},     {"2.5e", 2.5},   {"1,5", 1.0},  {"12abc", 12},
        {"", 0},          {"   ", 0},           {"abc", 0},      {"-", 0},      {".", 0},
        // Not numbers as the field reads them: no special values, no hexadecimal.
        {"inf", 0},       {"nan", 0},           {"-infinity", 0}, {"0x10", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(read_real(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ProbabilFieldValues, RealTooLargeIsInfinite)
{
    EXPECT_EQ(read_real("1e999"), INFINITY);
    EXPECT_EQ(read_real("-1e999"), -INFINITY);
    EXPECT_EQ(read_real("1e-999"), 0.0);
}

TEST(ProbabilFieldValues, WholeNumbers)
{
    EXPECT_EQ(read_whole("300"), 300);
    EXPECT_EQ(read_whole("  12  "), 12);
    EXPECT_EQ(read_whole("-7"), -7);
    EXPECT_EQ(read_whole(""), 0);
    EXPECT_EQ(read_whole("99999999999"), 2147483647);
}

TEST(ProbabilFieldValues, WholeTextIsANumberOrNot)
{
    for (const char* yes : {"2.5", " 1e-3 ", "-7", "+.5", "5.", "4.6  "})
        EXPECT_TRUE(ui::is_real_text(yes)) << yes;
    for (const char* no : {"", "   ", "abc", "3,841", "1e999", "nan", "inf", "2.5x", "1 2", ".", "-"})
        EXPECT_FALSE(ui::is_real_text(no)) << no;
}

// Whether a field holds a number at all: what every number field refuses.
TEST(TypedNumbers, OnlyAWholeNumberTextIsANumber)
{
    struct Case {
        const char* text;
        std::optional<double> real;
        std::optional<int> whole;
    } const cases[] = {
        {"3.841", 3.841, std::nullopt}, {"  -1.96  ", -1.96, std::nullopt}, {"+0.5", 0.5, std::nullopt},
        {".5", 0.5, std::nullopt},      {"5.", 5.0, std::nullopt},          {"1e-10", 1e-10, std::nullopt},
        {" 12 ", 12, 12},               {"-7", -7, -7},                     {"+3", 3, 3},
        // Not numbers: text, special values, a decimal comma, hexadecimal,
        // trailing text, nothing, a value beyond a double or an int.
        {"abc", {}, {}}, {"nan", {}, {}},  {"inf", {}, {}},    {"-infinity", {}, {}}, {"3,841", {}, {}},
        {"0x10", {}, {}}, {"12abc", {}, {}}, {"2.5e", {}, {}}, {"1 2", {}, {}},      {"", {}, {}},
        {"   ", {}, {}},  {"-", {}, {}},    {".", {}, {}},      {"1e999", INFINITY, {}},    {"99999999999", 99999999999.0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::parse_real(c.text), c.real) << '"' << c.text << '"';
        EXPECT_EQ(ui::parse_whole(c.text), c.whole) << '"' << c.text << '"';
    }
    EXPECT_EQ(ui::parse_whole("2147483647"), 2147483647);
    EXPECT_EQ(ui::parse_whole("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ui::parse_whole("2147483648"), std::nullopt);
}

} // namespace
