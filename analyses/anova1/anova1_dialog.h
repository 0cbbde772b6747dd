#pragma once
// ANOVA-1's questions: the group variable and its levels, the case range,
// the dependent variables and whether the means are stored.
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::anova1 {

struct Anova1Request {
    int group = 0;
    std::string group_description;
    int lo = 0, hi = 0;  // 0 <= lo < hi <= 10000
    int first = 0, last = 0;
    std::vector<int> dependents;  // in the order listed, at most 15
    bool store_means = false;

    int treatments() const { return hi - lo + 1; }
};

inline constexpr int kMaxDependents = 15;
inline constexpr int kMaxLevel = 10000;

// Runs the questions in order; 0 with the request filled, 1 on <ESC>.
int ask_anova1_request(ui::Kit& kit, const datafile::DataFile& df, Anova1Request& request);

} // namespace analyses::anova1
