#pragma once
// TABLES: count, mean, standard deviation, standard error and coefficient of
// variation of up to five data variables for every subset of up to ten
// grouping variables (every distinct value a level, the missing value
// included); the row means may be appended to the data file.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::tables {

// The catalogue's entry. 0 when the report was written, 1 when the run
// ended early.
int tables_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::tables
