// Grouping values as levels and the contrast coefficient table shared by
// ANOVA-1 and ANOVA-2.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "services/contrast_entry.h"
#include "services/group_level.h"
#include "services/report_sink.h"

namespace {

TEST(GroupLevel, TruncatedAndCheckedAsReals)
{
    struct Case {
        double value;
        int lo, hi;
        std::optional<int> index;
    };
    const std::vector<Case> cases = {
        {2.9, 1, 3, 1},    {3.0, 1, 3, 2},  {3.5, 1, 3, 2},  // ANOVA-2 refuses 3.5 before: above 3 as a real
        {4.0, 1, 3, std::nullopt}, {-0.5, 0, 2, 0},
        {0.5, 1, 3, std::nullopt}, {1e30, 0, 10000, std::nullopt},
        {std::numeric_limits<double>::infinity(), 0, 10000, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), 0, 10000, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(services::level_index(c.value, c.lo, c.hi), c.index) << c.value;
    EXPECT_EQ(services::truncated_for_message(3.5), 3);
    EXPECT_EQ(services::truncated_for_message(-1e30), std::numeric_limits<int>::min());
}

TEST(ContrastTable, SeventeenLevelsInThreeColumns)
{
    std::vector<double> c(17);
    for (int j = 0; j < 17; ++j) c[static_cast<std::size_t>(j)] = j;
    services::StringSink out;
    services::write_contrast_coefficients(out, 1, c);
    const std::string& s = out.text();
    // Columns start at indices 0, 6 and 12; the last line holds 5 and 11.
    EXPECT_NE(s.find("\n        1       0.00         7       6.00        13      12.00      \n"), std::string::npos);
    EXPECT_NE(s.find("\n     "
                     "   6       5.00        12      11.00      "),
              std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 42), "   6       5.00        12      11.00      ");
}

} // namespace
