#pragma once
// SORT: a sorted copy of a case range of the active data file, on up to 18
// keys, written into another data file, which can become the active file.
// An address subprogram: it may replace the main loop's active file.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace datamgmt::sort {

// 1 when the user leaves.
int sort_entry(ui::Kit& kit, datafile::DataFilePtr& active);

} // namespace datamgmt::sort
