#pragma once
// ANOVA-2's pass over the data for one response: its two-way table of cells,
// duplicated cells averaged (with the notice).
#include "analyses/anova2/anova2_dialog.h"
#include "stats/kernels/twoway.h"
#include "ui/kit/kit.h"
#include "ui/progress/progress.h"

namespace analyses::anova2 {

// Fills the table (sized a x b by the caller, emptied here). 0; 1 when a case
// or the response could not be read or a group value was out of range (the
// error box has been shown): the run ends.
int read_response(ui::Kit& kit, datafile::DataFile& df, const Anova2Request& request, int response,
                  ui::Progress& progress, stats::kernels::TwoWayTable& table);

} // namespace analyses::anova2
