// PRLIST's column layout and the widest line of the wide-paper answer.
#include <gtest/gtest.h>

#include "datamgmt/prlist/prlist_layout.h"

namespace {

using datamgmt::prlist::lay_out_columns;
using datamgmt::prlist::maximum_width;

datafile::VarInfo numeric(int number, int left, int right)
{
    datafile::VarInfo v;
    v.number = static_cast<std::int16_t>(number);
    v.left = static_cast<std::int16_t>(left);
    v.right = static_cast<std::int16_t>(right);
    return v;
}

datafile::VarInfo text(int number, int width)
{
    datafile::VarInfo v;
    v.number = static_cast<std::int16_t>(number);
    v.type = 'T';
    v.width = static_cast<std::int16_t>(width);
    return v;
}

TEST(PrlistLayout, ColumnWidthsFormatsAndLabels)
{
    struct Row {
        datafile::VarInfo var;
        bool left;
        const char* format;
        const char* label;
    } rows[] = {
        {numeric(5, 7, 1), false, " %9.1f", "         5"},
        {numeric(12, 1, 0), false, " %2.0f", " 12"},
        {numeric(3, 0, 0), false, " %0.0f", "3"},
        {numeric(100, 0, 0), false, "  %1.0f", "100"},  // wider number than column: blanks in front
        {numeric(7, -3, 2), false, " %3.2f", "   7"},   // a negative digit count from a damaged file is none
        {text(12, 1), false, " %2.2s", " 12"},
        {text(4, 8), true, " %-8.8s", "        4"},
    };
    for (const Row& r : rows) {
        const auto layout = lay_out_columns({r.var}, r.left, 132);
        ASSERT_EQ(layout.columns.size(), 1u);
        EXPECT_EQ(layout.columns[0].format, r.format) << r.var.number;
        EXPECT_EQ(layout.heading2, std::string(" NO.") + r.label) << r.var.number;
    }
}

TEST(PrlistLayout, WidestLine)
{
    // Compress code, double-width code: equal ignoring case, or different.
    EXPECT_EQ(maximum_width(false, "\x1b" "a", "\x1b" "A"), 80);
    EXPECT_EQ(maximum_width(true, "\x1b" "a", "\x1b" "A"), 132);
    EXPECT_EQ(maximum_width(false, "\x0f", "\x0e"), 132);
    EXPECT_EQ(maximum_width(true, "\x0f", "\x0e"), 235);
}

} // namespace
