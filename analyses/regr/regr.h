#pragma once
// REGR: the straight line y = a + b x of one pair of variables within each
// group of consecutive cases with equal group values, for all cases, for the
// pooled within-group sums and for the group means, and the analysis of
// variance of the differences between the group lines in level and angle.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::regr {

// The catalogue's entry. 1 when the user left or an error ended the run,
// else 0.
int regr_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::regr
