#pragma once
// STAT: number of observations, extremes, sum, mean, variance, standard
// deviation and standard error of each variable named, and on request
// skewness and kurtosis with their t tests, over a range of cases.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::stat {

// The catalogue's entry. 0 after a report was produced, 1 when the user left
// or an error ended the run.
int stat_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::stat
