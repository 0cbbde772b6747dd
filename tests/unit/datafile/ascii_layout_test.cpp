// The comma-delimited layout: the writer's comma rule and 250-character
// break, and the value stream read back from any grouping of lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "datafile/ascii_layout.h"

namespace {

using datafile::layout_case;
using datafile::read_line_values;
using Values = std::vector<std::string>;

TEST(AsciiLayoutWriter, CommaAfterEveryValueButABlankLastOnly)
{
    struct Case {
        Values values;
        const char* lines;
    };
    const Case cases[] = {
        {{"  1.5", "  2.0"}, "  1.5,  2.0\n"},
        {{"  1.5", "     "}, "  1.5,     ,\n"},
        {{"  1.5", ""}, "  1.5,,\n"},
        {{"   "}, "   ,\n"},
        {{"a b "}, "a b \n"},
        {{"", "x"}, ",x\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(layout_case(c.values), c.lines);
}

TEST(AsciiLayoutWriter, BreaksBeforeAValueThatWouldPassTheLimit)
{
    // 25 values of 9 characters with their commas: 250 exactly on line one.
    Values values(30, std::string(9, '7'));
    const std::string out = layout_case(values);
    const std::size_t first_end = out.find('\n');
    EXPECT_EQ(first_end, 250u);
    EXPECT_EQ(out.substr(first_end + 1), "777777777,777777777,777777777,777777777,777777777\n");
    for (std::size_t pos = 0, next; (next = out.find('\n', pos)) != std::string::npos; pos = next + 1)
        EXPECT_LE(next - pos, datafile::kLayoutLineLimit);
}

TEST(AsciiLayoutReader, ValuesOfOneLine)
{
    struct Case {
        const char* line;
        Values values;
    };
    const Case cases[] = {
        {"1,2,3", {"1", "2", "3"}},
        {"1,2,", {"1", "2"}},           // a trailing comma adds nothing
        {"1,,2", {"1", "", "2"}},       // two commas: an empty value
        {"1, ,2", {"1", "", "2"}},      // blanks after a comma are skipped
        {"   x1 , y", {"x1 ", "y"}},    // leading blanks go, trailing stay
        {"1,   ", {"1"}},               // blanks at the end are no value
        {"  1.0,     ,", {"1.0", ""}},  // a blank last value keeps its comma
        {",", {""}},
        {"", {}},
        {"    ", {}},
        {"1,2\r", {"1", "2"}},          // CRLF
        {"1,2\r3,4", {"1", "2"}},       // cut at the first carriage return
        {"\x1a", {"\x1a"}},             // Ctrl-Z with a line end after it is a value
    };
    for (const Case& c : cases) {
        const datafile::LineValues got = read_line_values(c.line, true);
        EXPECT_FALSE(got.end_mark) << c.line;
        EXPECT_EQ(got.values, c.values) << c.line;
    }
}

TEST(AsciiLayoutReader, EndMarkOnlyAloneWithoutLineEnd)
{
    EXPECT_TRUE(read_line_values("\x1a", false).end_mark);
    EXPECT_TRUE(read_line_values("  \x1b", false).end_mark);
    EXPECT_FALSE(read_line_values("\x1a\x1a", false).end_mark);
    EXPECT_FALSE(read_line_values("1", false).end_mark);
}

TEST(AsciiLayoutReader, WrittenCasesReadBackFromTheStream)
{
    Values values;
    for (int i = 0; i < 40; ++i) values.push_back(std::string(12, static_cast<char>('a' + i % 26)));
    values.push_back("   ");
    const std::string text = layout_case(values) + layout_case(values);
    Values read;
    for (std::size_t pos = 0, next; (next = text.find('\n', pos)) != std::string::npos; pos = next + 1)
        for (const std::string& v : read_line_values(text.substr(pos, next - pos), true).values) read.push_back(v);
    Values expected = values;
    expected.back() = "";
    const Values one_case = expected;
    expected.insert(expected.end(), one_case.begin(), one_case.end());
    EXPECT_EQ(read, expected);
}

TEST(AsciiLayoutReader, LeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"12.5", 12.5}, {"-3", -3}, {"+4.", 4}, {".25x", 0.25}, {"1e3", 1000},
                          {"2E-2 ", 0.02}, {"1e", 1}, {"7,5", 7}, {"abc", 0}, {"", 0},
                          {"-", 0}, {"nan", 0}, {"inf", 0}, {"0x10", 0}, {"1e-999", 0}};
    for (const Case& c : cases) {
        const std::optional<double> x = datafile::leading_number(c.text);
        ASSERT_TRUE(x) << c.text;
        EXPECT_DOUBLE_EQ(*x, c.value) << c.text;
    }
    EXPECT_FALSE(datafile::leading_number("1e999"));
    EXPECT_FALSE(datafile::leading_number("-1e400"));
}

TEST(AsciiLayoutReader, WholeLinesOfAnyLength)
{
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    const std::string long_line(300, 'x');
    std::fputs((long_line + "\nshort\r\nlast").c_str(), f);
    std::rewind(f);
    std::string line;
    bool had_end = false;
    EXPECT_EQ(datafile::read_whole_line(f, line, had_end), 1);
    EXPECT_EQ(line, long_line);
    EXPECT_TRUE(had_end);
    EXPECT_EQ(datafile::read_whole_line(f, line, had_end), 1);
    EXPECT_EQ(line, "short\r");
    EXPECT_EQ(datafile::read_whole_line(f, line, had_end), 1);
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(had_end);
    EXPECT_EQ(datafile::read_whole_line(f, line, had_end), 0);
    std::rewind(f);
    EXPECT_EQ(datafile::read_whole_line(f, line, had_end, 100), -2);
    std::fclose(f);
}

TEST(AsciiImportLine, Utf8DecodedElseCp437)
{
    int missing = 0;
    // "é" in UTF-8 is CP437 0x82; "€" has no CP437 byte.
    EXPECT_EQ(datafile::import_line_text("caf\xc3\xa9,\xe2\x82\xac", missing), "caf\x82,?");
    EXPECT_EQ(missing, 1);
    // Not valid UTF-8: taken byte for byte.
    EXPECT_EQ(datafile::import_line_text("caf\x82,\xe2", missing), "caf\x82,\xe2");
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(datafile::import_line_text("1,2", missing), "1,2");
}

} // namespace
