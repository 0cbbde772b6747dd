#pragma once
// Appending the treatment means to the data file: one new case per
// treatment, holding the group value and each dependent variable's mean (the
// missing value for a treatment without data).
#include <vector>

#include "datafile/data_file.h"
#include "services/store_values.h"

namespace analyses::anova1 {

// means[i][j]: dependent variable dependents[i], treatment lo + j. On a
// failure the cases appended before it stay in the file.
services::StoreOutcome store_means(datafile::DataFile& df, int group, int lo, const std::vector<int>& dependents,
                                   const std::vector<std::vector<double>>& means);

} // namespace analyses::anova1
