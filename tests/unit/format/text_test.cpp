// The small text utilities of the dialogs and reports.
#include <gtest/gtest.h>

#include <cstring>

#include "ui/text/text.h"

namespace {

TEST(Text, FormatValueTakesTheMissingFormatForTheMissingValue) {
    const double missing = -999999.0;
    EXPECT_EQ(ui::format_value(12.345, "%8.2f", "%8s", missing), "   12.35");
    EXPECT_EQ(ui::format_value(-999999.0, "%8.2f", "       .", missing), "       .");
    EXPECT_EQ(ui::format_value(-999999.0, "%8.2f", "%8s", missing), "%8s");   // never reads a string
    EXPECT_EQ(ui::format_value(-999999.0f, "%8.2f", "  [%.0f]", missing), "  [-999999]");
    EXPECT_EQ(ui::format_value(0.125, "%.2f", "-", missing), "0.13");
}

TEST(Text, Utilities) {
    EXPECT_EQ(ui::repeat_text("ab", 3), "ababab");
    EXPECT_EQ(ui::repeat_text("ab", 0), "");
    EXPECT_EQ(ui::repeat_text("ab", -2), "");

    char out[6];
    std::memset(out, 'x', sizeof out);
    ui::copy_bounded(out, "abcdefgh", 5);
    EXPECT_STREQ(out, "abcde");
    std::memset(out, 'x', sizeof out);
    ui::copy_bounded(out, "ab", 5);
    EXPECT_EQ(std::string(out, 6), std::string("ab\0\0\0\0", 6));

    EXPECT_EQ(ui::trimmed_length("ab  "), 2u);
    EXPECT_EQ(ui::trimmed_length("    "), 0u);
    EXPECT_EQ(ui::trimmed_length(" a"), 2u);

    EXPECT_EQ(ui::fill_text('-', 3), "---");
    EXPECT_EQ(ui::fill_text('-', 1000).size(), 255u);
    EXPECT_EQ(ui::fill_text('-', -1), "");

    EXPECT_EQ(ui::trim_right("abc   ", 10), "abc");
    EXPECT_EQ(ui::trim_right("ab cdef", 3), "ab");
    EXPECT_EQ(ui::trim_right("     ", 3), "");
    EXPECT_EQ(ui::trim_right(" x "), " x");
}

} // namespace
