// CURVES' columns: (value - zero) / divisor + 0.5 cut toward zero, 12 added;
// below 0 column 9, from 100 on column 113. The edge cases worked by hand.
#include <gtest/gtest.h>

#include "analyses/curves/curves_plot.h"

namespace {

using namespace analyses::curves;

TEST(CurvesPlot, EachValueLandsInItsColumnOrJustOutsideTheFrame)
{
    struct Case {
        double value;
        int zero;
        double divisor;
        int column;
    } cases[] = {
        {37, 0, 1, 49},     {37.5, 0, 1, 50},  {-0.9, 0, 1, 12},   // -0.4 is cut toward 0
        {-1.6, 0, 1, 9},    {99.4, 0, 1, 111}, {99.5, 0, 1, 113},   {50000, 0, 1, 113},
        {1e30, 0, 1, 113},  {-1e30, 0, 1, 9},  {1, 0, 1e-30, 113},  {-1, 0, 1e-30, 9},
        {25, 20, 0.5, 22},  {-9999, -9999, 3, 12},
    };
    for (const Case& c : cases) EXPECT_EQ(plot_column(c.value, c.zero, c.divisor), c.column) << c.value;
}

TEST(CurvesPlot, LinesAndTheDivisorsText)
{
    const std::string line = empty_line(32767);
    EXPECT_EQ(line.size(), 117u);
    EXPECT_EQ(line.substr(0, 11), "32767     |");
    EXPECT_EQ(line[112], '|');
    EXPECT_EQ(divisor_text(1), "1.00000");
    EXPECT_EQ(divisor_text(12.5), "12.5000");
}

} // namespace
