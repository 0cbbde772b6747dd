#pragma once
// MULTIREG's passes over the data: the cross products of the model
// variables, and the residual pass (table, Durbin-Watson, stored residuals).
#include <vector>

#include "analyses/multireg/multireg_compute.h"
#include "analyses/multireg/multireg_dialog.h"
#include "services/report_sink.h"
#include "ui/kit/kit.h"
#include "ui/progress/progress.h"

namespace analyses::multireg {

// Every model variable of every selected case; a missing value ends the
// run. 0; 1 after the error box.
int read_multireg_data(ui::Kit& kit, datafile::DataFile& df, const MultiregRequest& request,
                       ui::Progress& progress, stats::kernels::CrossProductMatrix& m);

// The residuals of the selected cases in case order: the table lines when
// with_table, each stored in storage.variable when storage.store, and the
// Durbin-Watson line. 0; 1 after the error box (a missing value, a case that
// could not be read or written).
int residual_pass(ui::Kit& kit, datafile::DataFile& df, const MultiregRequest& request, const MultiregResult& r,
                  bool with_table, const ResidualStorage& storage, services::ReportSink& out);

} // namespace analyses::multireg
