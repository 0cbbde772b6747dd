#pragma once
// ANOVA-2: two-way analysis of variance without interaction (randomised
// complete blocks, one observation per cell) of several responses, with
// empty cells estimated, Tukey's test for non-additivity, CV and LSD, means
// tables, contrasts among the levels of the second group variable and the
// means over it stored at the end of the data file on request.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::anova2 {

// The catalogue's entry. 0 when the report was handed to the output options
// as finished, otherwise 1.
int anova2_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::anova2
