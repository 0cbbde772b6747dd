#pragma once
// EXPseries: the planning of field experiments. Its menu leads to EXPPLAN
// (randomized designs written as data files), EXPBOOK (field books) and
// EXPLABEL (plot labels), which share the EXPPLAN file; EXPMAP is not
// available. An address subprogram: File Options may replace the active
// file, which then stays active.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace design::expseries {

// Always 0.
int expseries_entry(ui::Kit& kit, datafile::DataFilePtr& active);

} // namespace design::expseries
