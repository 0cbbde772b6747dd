#pragma once
// ANOVA-1: one-way analysis of variance of up to 15 dependent variables over
// the treatments lo..hi of a group variable, with the means table,
// Bartlett's test, single-degree-of-freedom contrasts on request, and the
// treatment means appended to the data file on request.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::anova1 {

// The catalogue's entry. 0 after the report was handed to the output
// options, 1 when the run was left or ended by an error.
int anova1_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::anova1
