#pragma once
// T-TEST's panels: the two samples (variable and case range each, checked as
// each field is left and again when the panel is accepted) and the
// significance level.
#include <string>

#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::ttest {

struct SampleRequest {
    int variable = 0;
    std::string name;
    int decimals = 0;
    int first = 0, last = 0;
};

struct TtestRequest {
    SampleRequest s[2];
    double alpha = 0.05;
};

// 0 accepted, 1 Esc.
int ask_samples(ui::Kit& kit, const datafile::DataFile& df, TtestRequest& request);
int ask_alpha(ui::Kit& kit, TtestRequest& request);

} // namespace analyses::ttest
