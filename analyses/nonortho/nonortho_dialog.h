#pragma once
// NONORTHO's questions: the two groupings and their levels, the response
// variables, the case range and the print options.
#include <vector>

#include "analyses/nonortho/nonortho_report.h"
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::nonortho {

inline constexpr int kLowestLevel = 1, kHighestLow = 299, kLowestHigh = 2, kHighestLevel = 300;

struct NonorthoRequest {
    Grouping first_group, second_group;
    std::vector<int> responses;  // in the order listed
    int first = 0, last = 0;
    PrintOptions options;

    std::size_t rows() const { return static_cast<std::size_t>(first_group.hi - first_group.lo + 1); }
    std::size_t columns() const { return static_cast<std::size_t>(second_group.hi - second_group.lo + 1); }
};

// The groupings and the responses; 0, or 1 on <ESC>.
int ask_groupings_and_responses(ui::Kit& kit, const datafile::DataFile& df, NonorthoRequest& request);
// The case range and the print options; 0, or 1 on <ESC>.
int ask_range_and_options(ui::Kit& kit, const datafile::DataFile& df, NonorthoRequest& request);

} // namespace analyses::nonortho
