// EXPLABEL's label lines, laid out by hand from the label block's
// description (36 characters a label).
#include <gtest/gtest.h>

#include <string>

#include "design/explabel/explabel_layout.h"
#include "services/report_sink.h"

namespace {

using namespace design::explabel;

TEST(ExplabelLayout, LabelLines)
{
    const LabelFields p{12.0, 3.0, {1.0, std::nullopt, 250.0}};
    EXPECT_EQ(first_line(p, "TRIAL"), "   12(PLOT)  3(REP)    TRIAL(EXP)   ");
    EXPECT_EQ(fifth_line(p), " A=  1 B=    C=250                  ");
    // Five factors fill 30 characters; a level too wide is cut at 36.
    const LabelFields wide{1.0, 1.0, {1.0, 2.0, 3.0, 4.0, 123456789.0}};
    EXPECT_EQ(fifth_line(wide), " A=  1 B=  2 C=  3 D=  4 E=123456789");
    const LabelFields none{std::nullopt, std::nullopt, {}};
    EXPECT_EQ(first_line(none, "LONGNAME9"), "     (PLOT)   (REP) LONGNAME(EXP)   ");
    EXPECT_EQ(fifth_line(none), std::string(36, ' '));
}

TEST(ExplabelLayout, RowsOfLabelsWithAShortLastRow)
{
    services::StringSink out;
    write_labels(out, 3, "X", 4, [](int i) { return LabelFields{double(i + 1), 1.0, {}}; });
    const std::array<std::string, 3> frame = frame_lines(3);
    EXPECT_EQ(frame[0].size(), 35u + 37u + 37u);
    const std::string row1 = first_line({1.0, 1.0, {}}, "X") + first_line({2.0, 1.0, {}}, "X") +
                             first_line({3.0, 1.0, {}}, "X") + "\n" + frame[0] + "\n" + frame[1] + "\n" + frame[2] +
                             "\n" + std::string(108, ' ') + "\n\n";
    const std::string row2 = first_line({4.0, 1.0, {}}, "X") + "\n" + frame[0] + "\n" + frame[1] + "\n" + frame[2] +
                             "\n" + std::string(36, ' ') + "\n\n";
    EXPECT_EQ(out.text(), row1 + row2);
}

} // namespace
