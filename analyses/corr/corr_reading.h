#pragma once
// CORR's pass over the data: the sums of every pair over the cases in which
// both of its variables are present.
#include <vector>

#include "analyses/corr/corr_dialog.h"
#include "stats/kernels/cross_products.h"
#include "ui/kit/kit.h"
#include "ui/progress/progress.h"

namespace analyses::corr {

// sums holds one element per pair. Each variable is read once per case,
// whatever the number of pairs it is in. A missing value is reported pair
// by pair, after which the user leaves, goes on, or goes on without further
// messages. 0; 1 when the user left or a case could not be read (the error
// box has been shown).
int read_corr_data(ui::Kit& kit, datafile::DataFile& df, const CorrRequest& request, ui::Progress& progress,
                   std::vector<stats::kernels::PairSums>& sums);

} // namespace analyses::corr
