#pragma once
// MEAN's questions: the group variable and its levels, the dependent
// variables, the case range and the scaling factors.
#include <vector>

#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::mean {

inline constexpr int kMaxDependents = 16;  // columns that fit across the page
inline constexpr int kLowestLevel = 1, kHighestLow = 299, kLowestHigh = 2, kHighestLevel = 300;

struct MeanRequest {
    int group = 0;
    int lo = 0, hi = 0;  // 1 <= lo < hi <= 300
    std::vector<int> dependents;  // in the order listed
    int first = 0, last = 0;
    std::vector<double> factors;  // one per dependent variable, 1.0 without scaling

    int groups() const { return hi - lo + 1; }
};

// The group form and the dependent variables; 0, or 1 on <ESC>.
int ask_group_and_dependents(ui::Kit& kit, const datafile::DataFile& df, MeanRequest& request);
// The case range and the scaling question (with a factor per variable on
// yes); 0, or 1 on <ESC>.
int ask_range_and_scaling(ui::Kit& kit, const datafile::DataFile& df, MeanRequest& request);

} // namespace analyses::mean
