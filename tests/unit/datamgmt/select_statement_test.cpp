// The statement parser of selection files: typed lines to canonical texts
// and to messages, the explanations and their wrapping.
#include <gtest/gtest.h>

#include "datafile/missing_value.h"
#include "datamgmt/select/statement.h"

namespace {

using datamgmt::select::canonical_text;
using datamgmt::select::parse_statement;

TEST(SelectStatement, CanonicalTexts)
{
    const std::string long_comment(80, 'x');
    const struct {
        std::string typed;
        std::string canonical;
    } rows[] = {
        {"ACTIVATE ALL", "Activate ALL"},
        {"  deactivate all", "Deactivate ALL"},
        {"S aLL", "Activate ALL"},  // S means activate
        {"Dxyz A", "Deactivate ALL"},
        {"A 4N+1", "Activate 4n+1"},
        {"ACTIVATE 5N", "Activate 5n"},
        {"A 6n-3", "Activate 6n+3"},
        {"A 6n - 15", "Activate 6n+3"},
        {"A 4n+9", "Activate 4n+1"},
        {"A 1n", "Activate 1n"},
        {"D 12", "Deactivate 12"},
        {"A 0", "Activate 0"},
        {"A 120 TO 72", "Activate 72 to 120"},
        {"A 7 to 7", "Activate 7"},
        {"A 32767 to 1", "Activate 1 to 32767"},
        {"A V1 = 5", "Activate v1 = 5.000"},
        {"a w2>=-1.25e1", "Activate v2 >= -12.500"},
        {"A V3 =< 0.1", "Activate v3 <= 0.100"},
        {"A V3 >< 2", "Activate v3 <> 2.000"},
        {"A V3 ?=? 2", "Activate v3 = 2.000"},  // stray characters in a relation are ignored
        {"A V3 < 3.4e38", "Activate v3 < 339999999999999996123846586046231871488.000"},  // Python "%.3f" % 3.4e38
        {"DEACTIVATE V1= MISSING", "Deactivate v1 = missing value"},
        {"D V1 < MISSING", "Deactivate v1 = missing value"},
        {"D V1 <> m", "Deactivate v1 <> missing value"},
        {"A V2 > V10", "Activate v2 > v10"},
        {"A V2 <= w3", "Activate v2 <= v3"},
        {"A V4 = \"San\"", "Activate v4 = \"San\""},
        {"A V4 > \"\"", "Activate v4 > \"\""},
        {"A V4 = \"" + std::string(60, 'q') + "\"", "Activate v4 = \"" + std::string(49, 'q') + "\""},
        {"# a comment  ", "# a comment"},
        {"!note", "#note"},
        {"Cancel this", "#ancel this"},  // C starts a comment
        {"*", "#"},
        {"#" + long_comment, "#" + long_comment.substr(0, 71)},
    };
    for (const auto& r : rows) {
        const auto p = parse_statement(r.typed);
        ASSERT_TRUE(p.criterion) << r.typed << ": " << p.message;
        EXPECT_EQ(canonical_text(*p.criterion), r.canonical) << r.typed;
        // A canonical line reads back as the same statement.
        const auto again = parse_statement(canonical_text(*p.criterion));
        ASSERT_TRUE(again.criterion) << r.canonical;
        EXPECT_EQ(canonical_text(*again.criterion), r.canonical);
    }
}

TEST(SelectStatement, Messages)
{
    const struct {
        const char* typed;
        const char* message;
    } rows[] = {
        {"", "A blank line is not a selection statement!"},
        {"   \t ", "A blank line is not a selection statement!"},
        {"X ALL", "Statement doesn't begin with either 'A' or 'D' or '#'."},
        {"ACTIVATE", "Nothing following the Activate"},
        {"DEACT   ", "Nothing following the Deactivate"},
        {"A ?", "Activate what????"},
        {"D ?", "Deactivate what????"},
        {"A 5n+", "Expecting a number after the '+'"},
        {"A 5n-x", "Expecting a number after the '+'"},
        {"A 5 to", "Expecting another number after the 'to'"},
        {"A 5 x", "Expecting 'n' or 't' in position 5 but found 'x'"},
        {"A V", "Which variable???"},
        {"A V1 =", "Is equal to what????"},
        {"A V1 <=", "Is less than or equal to what????"},
        {"A V1 5", "This statement must have a valid relation! (=,<,etc.)"},
        {"A V1 <=> 5", "This statement must have a valid relation! (=,<,etc.)"},
        {"A V1 = V", "Is related to which variable???"},
        {"A V1 = \"abc", "There is no ending quote!"},
        // Mended: a period of 0, numbers beyond the 16-bit operands, a
        // constant beyond single precision, a number that is not one.
        {"A 0n+1", "The number before the 'n' must be at least 1"},
        {"A 0N", "The number before the 'n' must be at least 1"},
        {"A 32768", "Numbers of cases and variables go up to 32767"},
        {"A 1 to 40000", "Numbers of cases and variables go up to 32767"},
        {"A 70000n", "Numbers of cases and variables go up to 32767"},
        {"A 5n+99999", "Numbers of cases and variables go up to 32767"},
        {"A V32768 = 1", "Numbers of cases and variables go up to 32767"},
        {"A V1 = V40000", "Numbers of cases and variables go up to 32767"},
        {"A V1 = 1e39", "A number may not exceed 3.4E+38 in size"},
        {"A V1 = -4e38", "A number may not exceed 3.4E+38 in size"},
        {"A V1 = 1e99999", "A number may not exceed 3.4E+38 in size"},
        {"A V1 = 1.2.3", "'1.2.3' is not a number"},
        {"A V1 = e", "'e' is not a number"},
    };
    for (const auto& r : rows) {
        const auto p = parse_statement(r.typed);
        EXPECT_FALSE(p.criterion) << r.typed;
        EXPECT_EQ(p.message, r.message) << r.typed;
    }
}

TEST(SelectStatement, RecordsForTheEvaluator)
{
    auto c = *parse_statement("A 6n-3").criterion;
    EXPECT_EQ(c.kind, 1);
    EXPECT_EQ(c.first, 6);
    EXPECT_EQ(c.second, 3);
    c = *parse_statement("D 120 to 72").criterion;
    EXPECT_EQ(c.kind, 11);
    EXPECT_EQ(c.first, 72);
    EXPECT_EQ(c.second, 120);
    c = *parse_statement("D V1 <= MISSING").criterion;
    EXPECT_EQ(c.kind, 9);
    EXPECT_EQ(c.flags, datafile::kOpEqual | datafile::kOperandConstant);
    EXPECT_EQ(static_cast<float>(c.number), datafile::missing_value());
    c = *parse_statement("A V2 <> V7").criterion;
    EXPECT_EQ(c.kind, 3);
    EXPECT_EQ(c.flags, datafile::kOpNotEqual | datafile::kOperandVariable);
    EXPECT_EQ(c.number, 7.0);
    c = *parse_statement("A V4 >= \"San\"").criterion;
    EXPECT_EQ(c.kind, 4);
    EXPECT_EQ(c.flags, datafile::kOpGreaterEqual);
    EXPECT_EQ(c.text, "San");
    datafile::Criterion unknown;
    unknown.kind = 13;
    EXPECT_EQ(canonical_text(unknown), "Unknown statement");
}

TEST(SelectStatement, ExplanationsAndWrapping)
{
    using datamgmt::select::explain;
    EXPECT_EQ(explain(*parse_statement("A 5n").criterion),
              "This statement results in the activation of all case numbers of the form 5n+0 for n being any "
              "integer. For example, this means that cases 5, 10, 15, 20, 25 and so forth will be activated.");
    EXPECT_EQ(explain(*parse_statement("D 4n+1").criterion),
              "This statement results in the deactivation of all case numbers of the form 4n+1 for n being any "
              "integer. For example, this means that cases 1, 5, 9, 13, 17 and so forth will be deactivated.");
    EXPECT_EQ(explain(*parse_statement("D V2 > V3").criterion),
              "This statement deactivates every case in which variable 2 is greater than variable 3.");
    EXPECT_EQ(explain(*parse_statement("A V2 <= MISSING").criterion),
              "This statement activates every case in which variable 2 is equal to a missing value.  If variable 2 "
              "in your file happens to be a text variable, this statement will do nothing.");
    EXPECT_EQ(explain(*parse_statement("A V1 >= \"S\"").criterion),
              "This statement activates every case in which variable 1 is equal to or after (alphabetically) "
              "\"S\".  If variable 1 in your file happens to be a numeric variable, this statement will do nothing.");

    // Lines of 44 characters, or a fifth of the text when that is longer.
    const auto lines = datamgmt::select::wrap_text(explain(*parse_statement("A ALL").criterion));
    for (const auto& l : lines) EXPECT_LE(l.size(), 44u) << l;
    EXPECT_EQ(lines.front(), "This statement causes all cases in the");
    const std::string long_text(300, 'a');
    const auto cut = datamgmt::select::wrap_text(long_text + " b");
    EXPECT_EQ(cut.front().size(), 60u);  // 302 / 5
}

} // namespace
