// EXPBOOK's header lines and plot lines. Expected texts are laid out by hand
// from the book's description (positions 0, 6, 11 + 3k, 26).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/expbook/expbook_layout.h"

namespace {

using namespace design::expbook;

TEST(ExpbookLayout, FactorColumnsAreTheVariablesAfterTwoAtMostFive)
{
    using design::expplan::factor_columns;
    EXPECT_EQ(factor_columns(3), 1);
    EXPECT_EQ(factor_columns(7), 5);
    EXPECT_EQ(factor_columns(200), 5);
    EXPECT_EQ(factor_columns(0), 0);
}

TEST(ExpbookLayout, TemplateLines)
{
    struct Case {
        std::vector<std::string> lines;
        bool accepted;
        std::string first, second, columns;
    };
    const std::string lead = "PLOT  REP   A  B          ";
    const std::string heads = "   X    Y";
    const std::vector<Case> cases{
        // Accepted with a description after the comma; line 4 from position 26.
        {{"EXP,*my heading", "one", "two", std::string(26, '.') + heads}, true, "one", "two", lead + heads + "   PLOT"},
        // A file that ends early: empty header lines, no column headers.
        {{"EXP,"}, true, "", "", lead + "   PLOT"},
        // A line 4 shorter than 26 characters gives no column headers.
        {{"EXP,", "", "three", "PLOT  REP"}, true, "", "three", lead + "   PLOT"},
        {{"XP,*"}, false, "", "", ""},
        {{"EXP"}, false, "", "", ""},
        {{"EXPX,*"}, false, "", "", ""},
    };
    for (const Case& c : cases) {
        const auto h = template_header(c.lines, 80, 2);
        ASSERT_EQ(h.has_value(), c.accepted) << c.lines[0];
        if (!h) continue;
        EXPECT_EQ(h->first, c.first);
        EXPECT_EQ(h->second, c.second);
        EXPECT_EQ(h->columns, c.columns);
    }
}

TEST(ExpbookLayout, TemplateLinesAreCutToTheWidth)
{
    const std::string long_line(300, 'x');
    const auto h = template_header({"EXP,", long_line, long_line, long_line}, 80, 1);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->first.size(), 79u);
    EXPECT_EQ(h->columns.size(), 79u);
}

TEST(ExpbookLayout, PlotLinesKeepTheirColumns)
{
    const std::string cells = "|    |    |    |    |    |    |    |    |    | ";
    EXPECT_EQ(plot_line({101.0, 1.0, {1.0, 2.0}}, 9), "101    1    1  2          " + cells + "  101");
    // A missing level is blank; a level too wide for its three characters
    // is cut to them and never moves the cells.
    EXPECT_EQ(plot_line({7.0, 12.0, {std::nullopt, 1234.0, 5.0}}, 9), "7     12      123 5       " + cells + "    7");
    EXPECT_EQ(plot_line({5.0, 1.0, {1.0, 1.0, 1.0, 1.0, 12345.0}}, 9), "5      1    1  1  1  1 123" + cells + "    5");
    // An unreadable case: every field blank.
    EXPECT_EQ(plot_line({std::nullopt, std::nullopt, {std::nullopt}}, 9), std::string(26, ' ') + cells + "     ");
}

} // namespace
