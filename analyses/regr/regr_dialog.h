#pragma once
// REGR's questions: X and Y, the group variables, the case range.
#include <vector>

#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::regr {

inline constexpr int kMaxGroupVariables = 15;

struct RegrRequest {
    int x = 0, y = 0;
    std::vector<int> groups;  // group variables in the order entered
    int first = 0, last = 0;
};

// The most group variables a file of nvars variables allows: 15, or
// nvars - 2 for small files.
int group_limit(int nvars);

// Asks X and Y, then the number of group variables; 0, or 1 on <ESC>.
int ask_variables(ui::Kit& kit, const datafile::DataFile& df, RegrRequest& request, int& group_count);
// Asks the group_count group variables and the case range; 0, or 1 on <ESC>.
int ask_groups(ui::Kit& kit, const datafile::DataFile& df, int group_count, RegrRequest& request);

} // namespace analyses::regr
