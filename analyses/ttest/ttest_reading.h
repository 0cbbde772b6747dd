#pragma once
// T-TEST's reading pass: both samples, case by case, with the values of
// sample 1 kept to pair them with sample 2's in the order they were read.
#include "analyses/ttest/ttest_dialog.h"
#include "datafile/data_file.h"
#include "stats/kernels/moments.h"
#include "ui/kit/kit.h"

namespace analyses::ttest {

struct TtestData {
    stats::kernels::Moments sample[2];
    stats::kernels::Moments differences;  // x2 - x1 of the k-th usable values
};

// 0 when both samples were read with at least two usable values each, 1
// when the user left or an error ended the run (its message shown).
int read_samples(ui::Kit& kit, datafile::DataFile& df, const TtestRequest& request, TtestData& data);

} // namespace analyses::ttest
