#pragma once
// MULTIREG's questions: the dependent and independent variables, the case
// range, the print options and where the residuals go.
#include <vector>

#include "analyses/multireg/multireg_report.h"
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::multireg {

struct MultiregRequest {
    std::vector<int> variables;  // the independent variables, then the dependent
    int first = 0, last = 0;
};

// The dependent, the independents and the case range; 0, or 1 on <ESC>.
int ask_model(ui::Kit& kit, const datafile::DataFile& df, MultiregRequest& request);
// The options panel, every answer starting as "Y/N" (an answer beginning
// with Y, or left standing, is on); 0, or 1 on <ESC>.
int ask_print_options(ui::Kit& kit, PrintOptions& options);

struct ResidualStorage {
    bool store = false;
    int variable = 0;
};

// "Do you want to store residuals", then a new variable may be defined and
// the variable is asked for (a text variable is refused). 0, or 1 when the
// user left or the definition failed.
int ask_residual_storage(ui::Kit& kit, datafile::DataFile& df, ResidualStorage& storage);

} // namespace analyses::multireg
