#pragma once
// PROBIT: a probit line fitted to quantal dose-response data, with Abbott's
// correction for the controls, the slope, chi-square, log ED50 and ED50.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::probit {

// 0 after the report was handed to the output options, 1 when the run ended early.
int probit_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::probit
