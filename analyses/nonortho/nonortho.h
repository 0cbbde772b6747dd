#pragma once
// NONORTHO: two-way tables of frequencies, sums and means of response
// variables, and the analysis of variance of unequal cell numbers by fitting
// constants, with corrected level means; the corrected means of the second
// grouping may be appended to the data file.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::nonortho {

// The catalogue's entry. 0 after the output options, 1 when the user left
// or an error ended the run.
int nonortho_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::nonortho
