#pragma once
// FACTOR: analysis of variance of balanced multi-factor field experiments
// (factorial, split-plot, strip-plot and combined designs from the catalogue,
// or a model typed as K values), each effect tested in its stratum, with the
// means of every effect, the coefficient of variation and standard errors,
// optionally with one covariate and with all means appended to the file.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::factor {

// The catalogue's entry. 0 after the report was handed to the output
// options, 1 when the run was left or ended by an error.
int factor_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::factor
