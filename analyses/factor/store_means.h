#pragma once
// All means appended to the data file: per effect one case for each of its
// marginal cells (the levels in the factor variables, the mean in the
// response's column), then a case with the standard error of its means and
// a blank case. Every response variable writes into the same cases.
#include "analyses/factor/factor_compute.h"
#include "analyses/factor/factor_dialog.h"
#include "datafile/data_file.h"
#include "services/store_values.h"

namespace analyses::factor {

// Cases the means of the model take.
long stored_case_count(const FactorRequest& request);

// Response r's means (adjusted with a covariate) into cases first on;
// response 0 appends them.
services::StoreOutcome store_factor_means(datafile::DataFile& df, const FactorRequest& request, std::size_t r,
                                          const FactorResult& result, int first);

} // namespace analyses::factor
