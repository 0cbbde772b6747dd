#pragma once
// ANOVA-1's pass over the data: the treatment cells of every dependent
// variable.
#include <vector>

#include "analyses/anova1/anova1_dialog.h"
#include "stats/kernels/oneway.h"
#include "ui/kit/kit.h"
#include "ui/progress/progress.h"

namespace analyses::anova1 {

// cells[i][j]: dependent variable request.dependents[i], treatment lo + j.
using Cells = std::vector<std::vector<stats::kernels::CellSums>>;

// Treatment index of a group value: truncated toward zero, minus lo; -1 when
// outside lo..hi (computed in double, so no value can overflow).
int treatment_of(double group_value, int lo, int hi);

// Fills cells (sized by the caller). 0; 1 when the user left at a notice or a
// case could not be read (the error box has been shown).
int read_anova1_data(ui::Kit& kit, datafile::DataFile& df, const Anova1Request& request, ui::Progress& progress,
                     Cells& cells);

} // namespace analyses::anova1
