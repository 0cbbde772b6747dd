// The CSV reader and writer and the number texts of data leaving and
// entering the program (RFC 4180; shortest round-trip decimals).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "datafile/csv.h"

namespace {

using namespace datafile;

TEST(Csv, ReadsQuotesLineEndsAndAByteOrderMark)
{
    const CsvTable t = read_csv("\xEF\xBB\xBF" "a,\"b, c\",\"say \"\"hi\"\"\"\r\n1,,\"two\nlines\"\n3,4,5");
    ASSERT_TRUE(t.error.empty()) << t.error;
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0][0].text, "a");
    EXPECT_EQ(t.rows[0][1].text, "b, c");
    EXPECT_EQ(t.rows[0][2].text, "say \"hi\"");
    EXPECT_TRUE(t.rows[0][2].quoted);
    EXPECT_EQ(t.rows[1][1].text, "");
    EXPECT_EQ(t.rows[1][2].text, "two\nlines");
    EXPECT_EQ(t.rows[2].size(), 3u);
    EXPECT_FALSE(read_csv("a,\"open").error.empty());
    EXPECT_FALSE(read_csv("\"x\"y,1").error.empty());
}

TEST(Csv, WritesQuotesOnlyWhereNeeded)
{
    EXPECT_EQ(csv_field("plain"), "plain");
    EXPECT_EQ(csv_field("a,b"), "\"a,b\"");
    EXPECT_EQ(csv_field("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(csv_field("two\nlines"), "\"two\nlines\"");
}

TEST(Csv, NumbersReadBackToTheSameFloat)
{
    for (float x : {0.1f, -0.1f, 5.25f, 1200.5f, 1e-30f, -1e30f, 3.4e38f, 16777217.0f, 0.0f}) {
        const std::string text = shortest_float(x);
        EXPECT_EQ(static_cast<float>(std::stod(text)), x) << text;
    }
    EXPECT_EQ(shortest_float(0.1f), "0.1");
    EXPECT_EQ(shortest_float(2.5f), "2.5");
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"2.5", 2.5}, {" -3 ", -3.0}, {"+4", 4.0}, {"1e3", 1000.0}, {"", std::nullopt},
                 {"abc", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"3,841", std::nullopt},
                 {"0x10", std::nullopt}, {"1e999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(parse_number(c.text), c.value) << c.text;
}

} // namespace
