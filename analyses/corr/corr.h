#pragma once
// CORR: for pairs of numeric variables (X, Y), the means and variances, the
// covariance and correlation, the least-squares line of Y on X with the
// standard error of its slope and Student's t test; missing values are left
// out pair by pair.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::corr {

// The catalogue's entry. 0 after a report was produced, 1 when the user left
// or an error ended the run.
int corr_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::corr
