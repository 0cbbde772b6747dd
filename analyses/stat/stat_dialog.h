#pragma once
// STAT's questions: the variables, skewness and kurtosis, the case range.
#include <vector>

#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::stat {

struct StatRequest {
    std::vector<int> variables;  // in the order listed
    bool with_shape = false;
    int first = 0, last = 0;
};

// Asks the variable list; 0 with request.variables, 1 on <ESC>.
int ask_stat_variables(ui::Kit& kit, const datafile::DataFile& df, StatRequest& request);
// Asks skewness and kurtosis, then the case range; 0, or 1 on <ESC>.
int ask_stat_options(ui::Kit& kit, const datafile::DataFile& df, StatRequest& request);

} // namespace analyses::stat
