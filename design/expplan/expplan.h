#pragma once
// EXPPLAN: randomized complete block designs with one to five factors, as a
// factorial or a split plot with up to four splits, appended to the active
// data file as one case per plot (replication, plot number, factor levels).
// Every input is asked and checked before anything is written; the design
// variables of a new file are then added at once.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace design::expplan {

// Always 0 (finished or abandoned). Replications written before an abandon
// stay in the file.
int expplan_run(ui::Kit& kit, datafile::DataFile& df);

} // namespace design::expplan
