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

namespace {

TEST(Text, PathsKeepTheirEnd) {
    EXPECT_EQ(ui::path_tail("/data/WHEAT", 20), "/data/WHEAT");
    EXPECT_EQ(ui::path_tail("/work/trials/2024/spring/WHEAT", 16), ".../spring/WHEAT");
    EXPECT_EQ(ui::path_tail("/work/trials/2024/spring/WHEAT", 12), ".../WHEAT");
    EXPECT_EQ(ui::path_tail("/a/" + std::string(30, 'N'), 10), ".../NNNNNN");  // a name longer than the room

    EXPECT_EQ(ui::fit_path_text("File information for: /x/y", 40), "File information for: /x/y");
    EXPECT_EQ(ui::fit_path_text("File information for: /work/trials/2024/WHEAT", 32),
              "File information for: .../WHEAT");
    EXPECT_EQ(ui::fit_path_text("Delete /work/trials/2024/WHEAT now?", 24), "Delete .../WHEAT now?");
    EXPECT_EQ(ui::fit_path_text("no path in this text at all", 10), "no path in");
}

TEST(Text, WrapBreaksAtBlanksAndIndentsTheRest) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(ui::wrap_text(" short ", 10), Lines{" short "});
    EXPECT_EQ(ui::wrap_text(" Damaged data file: /w/a/b/WHEAT ", 20),
              (Lines{" Damaged data file:", " /w/a/b/WHEAT "}));
    // No blank in the second half of the line: cut at the width.
    EXPECT_EQ(ui::wrap_text("/" + std::string(25, 'p'), 10),
              (Lines{"/ppppppppp", " ppppppppp", " ppppppp"}));
    for (const std::string& line : ui::wrap_text(std::string(300, 'x') + " y", 78)) EXPECT_LE(line.size(), 78u);
}

} // namespace
