#pragma once
// FREQ: one-way frequency tables with histograms, and two-way tables that
// cross every row variable with every column variable; groups given by the
// user or found from the data.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::freq {

// 0 after the report was handed to the output options, 1 when the run ended early.
int freq_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::freq
