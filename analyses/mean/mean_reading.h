#pragma once
// MEAN's pass over the data: cases per group and the values of each
// dependent variable.
#include "analyses/mean/mean_compute.h"
#include "analyses/mean/mean_dialog.h"
#include "datafile/data_file.h"
#include "ui/kit/kit.h"
#include "ui/progress/progress.h"

namespace analyses::mean {

// Fills tables (sized by the caller). 0; 1 when the user left at a notice or
// a case could not be read (the error box has been shown).
int read_mean_data(ui::Kit& kit, datafile::DataFile& df, const MeanRequest& request, ui::Progress& progress,
                   MeanTables& tables);

} // namespace analyses::mean
