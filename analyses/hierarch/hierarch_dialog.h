#pragma once
// HIERARCH's questions: the number of groupings, each grouping's variable
// and levels (innermost first), the responses and the case range.
#include <vector>

#include "analyses/hierarch/hierarch_compute.h"
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::hierarch {

inline constexpr int kMinGroupings = 2, kMaxGroupings = 6;

struct HierarchRequest {
    std::vector<Grouping> groupings;  // innermost first
    std::vector<int> responses;       // in the file's order
    int first = 0, last = 0;
};

// The groupings and the responses; 0, or 1 on <ESC>.
int ask_groupings_and_responses(ui::Kit& kit, const datafile::DataFile& df, HierarchRequest& request);

} // namespace analyses::hierarch
