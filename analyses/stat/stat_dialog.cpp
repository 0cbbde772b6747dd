#include "analyses/stat/stat_dialog.h"

#include "services/numeric_variables.h"
#include "services/panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/select/get_case_range.h"

namespace analyses::stat {

int ask_stat_variables(ui::Kit& kit, const datafile::DataFile& df, StatRequest& request)
{
    ui::Field hint = services::make_hint_box("VAR_STBD", " Enter the variables to be used for this analysis ", 20);
    services::VariableListPrompt prompt{.capacity = df.nvars(),
                                      .error_title = "Press <ENTER> to continue",
                                      .unreadable_text = "ERROR : gettxt() failed",
                                      .text_variable_format = "ERROR : Number %d is a TEXT variable",
                                      .hint = &hint,
                                      .extra_check = {}};
    return services::ask_numeric_variables(kit, df, prompt, request.variables);
}

int ask_stat_options(ui::Kit& kit, const datafile::DataFile& df, StatRequest& request)
{
    const int answer = ui::ask_yes_no(kit, "STAT", "Do you want to include skewness and kurtosis :");
    if (answer < 0) return 1;
    request.with_shape = answer == 1;
    request.first = request.last = 0;
    if (ui::get_case_range(kit, &df, request.first, request.last) != 0) return 1;
    return 0;
}

} // namespace analyses::stat
