#pragma once
// HIERARCH's pass over the cases: each case's cell from its grouping values
// (a case without a cell is passed over), every response's sums in it.
#include <vector>

#include "analyses/hierarch/hierarch_dialog.h"
#include "stats/kernels/oneway.h"
#include "ui/kit/kit.h"
#include "ui/progress/progress.h"

namespace analyses::hierarch {

// cells[k][c]: response k, cell c (sized by the caller). Unreadable cases are
// reported and passed over.
void read_hierarchy(ui::Kit& kit, datafile::DataFile& df, const HierarchRequest& request, ui::Progress& progress,
                    std::vector<std::vector<stats::kernels::CellSums>>& cells);

} // namespace analyses::hierarch
