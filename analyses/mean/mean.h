#pragma once
// MEAN: the means of dependent variables over the levels of a group
// variable, optionally scaled, printed and appended to the data file as one
// new case per group with cases.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::mean {

// The catalogue's entry. 0 after the report was handed to the output
// options, 1 when the user left or an error ended the run.
int mean_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::mean
