#pragma once
// LATINSQ's pass over the t^2 cases of the square, with its checks.
#include "analyses/latinsq/latinsq_compute.h"
#include "analyses/latinsq/latinsq_dialog.h"
#include "ui/kit/kit.h"
#include "ui/progress/progress.h"

namespace analyses::latinsq {

// 0 with the sums filled; 1 after the message that stopped the pass.
int read_square(ui::Kit& kit, datafile::DataFile& df, const LatinsqRequest& request, ui::Progress& progress,
                LatinsqSums& sums);

} // namespace analyses::latinsq
