#pragma once
// CURVES: variables drawn over the cases as symbol curves on one figure in
// compressed print.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::curves {

// 0 after the figure was handed to the output options, 1 when the run ended early.
int curves_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::curves
