#pragma once
// NONORTHO's pass over the data: the cells of every response variable.
#include <vector>

#include "analyses/nonortho/nonortho_dialog.h"
#include "stats/kernels/oneway.h"
#include "ui/kit/kit.h"
#include "ui/progress/progress.h"

namespace analyses::nonortho {

// cells[g][i * b + j]: response request.responses[g], row i, column j.
using Cells = std::vector<std::vector<stats::kernels::CellSums>>;

// Fills cells (sized by the caller). 0; 1 when the user left at a notice or
// a case could not be read (the error box has been shown).
int read_nonortho_data(ui::Kit& kit, datafile::DataFile& df, const NonorthoRequest& request, ui::Progress& progress,
                       Cells& cells);

} // namespace analyses::nonortho
