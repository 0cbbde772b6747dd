#pragma once
// MULTIREG: least squares y = a + b1 x1 + ... + bk xk of one dependent
// variable on k independent variables, with the descriptive table, the
// sums-of-squares, covariance and correlation matrices on request, the
// coefficients with their t tests, R-square, the analysis of variance, and
// on request the residual table with Durbin-Watson and the residuals stored
// in a variable of the data file.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::multireg {

// The catalogue's entry. 0 after the report was handed to the output
// options, 1 when the user left or an error ended the run.
int multireg_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::multireg
