#pragma once
// STAT's pass over the data: the moments of every variable asked for.
#include <vector>

#include "analyses/stat/stat_dialog.h"
#include "stats/kernels/moments.h"
#include "ui/kit/kit.h"
#include "ui/progress/progress.h"

namespace analyses::stat {

// Fills moments[i] for request.variables[i] (moments holds one per variable).
// Missing values are left out, after the notice unless the user chose <C>.
// 0; 1 when the user left at a notice or a case could not be read (the error
// box has been shown).
int read_stat_data(ui::Kit& kit, datafile::DataFile& df, const StatRequest& request, ui::Progress& progress,
                   std::vector<stats::kernels::Moments>& moments);

} // namespace analyses::stat
