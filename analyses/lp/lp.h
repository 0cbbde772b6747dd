#pragma once
// LP: maximises a linear objective under "<=", "=" and ">=" restrictions
// read from the active data file, lists the initial matrix in NAME.OUT
// beside it and reports the optimum with shadow prices, forcing costs and
// price ranges.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::lp {

// The catalogue's entry: 0 after a solved run, 1 otherwise.
int lp_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::lp
