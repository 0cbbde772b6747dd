#pragma once
// FREQ's settings: the case range, the description form, and the variables
// with their groups (chosen for automatic grouping, or typed one by one).
#include <vector>

#include "analyses/freq/freq_grouping.h"
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::freq {

struct FreqVariable {
    int number = 0;
    int decimals = 0;
    Grouping grouping;  // user's groups; set after reading when automatic
};

struct FreqSettings {
    int first = 0, last = 0;
    bool two_way = false;
    bool automatic = true;
    int rows = 0;  // two-way: the first rows variables are the row variables
    std::vector<FreqVariable> variables;
};

// 0 with the settings, 1 when the user left.
int ask_freq_settings(ui::Kit& kit, const datafile::DataFile& df, FreqSettings& s);

} // namespace analyses::freq
