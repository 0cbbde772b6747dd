#pragma once
// The EXPPLAN file: a data file whose variable 1 is the replication, 2 the
// plot number (both numeric) and 3 on the factor levels, one case per plot.
#include "datafile/data_file.h"

namespace design::expplan {

// At least 3 variables, a record length of at least 28 bytes, variables 1
// and 2 numeric.
bool is_expplan_file(const datafile::DataFile& df);

} // namespace design::expplan
