#include "analyses/corr/corr_dialog.h"

#include "services/variable_fields.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/get_case_range.h"

namespace analyses::corr {

int max_pairs(int nvars) { return nvars * (nvars - 1); }

int ask_pair_count(ui::Kit& kit, const datafile::DataFile& df, int& count)
{
    const int most = max_pairs(df.nvars());
    ui::Field box = services::make_panel_box(
        "CAL_CRBD", 1, 1, 76, 3, 3,
        "\n" + services::with_range(" Enter the number of correlations/regressions to calculate (1 -    ) :      ", most, "%4d)"));
    ui::Field number = services::make_number_field("VAR_CRCC", 72, 2, 4);
    ui::set_field_range(number, 1, most);
    ui::Form form;
    form.frame = &box;
    form.entries = {{&number, {}, {}}};
    ui::form_open(kit, form, "CORR", 0, 0);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    ui::clear_field_range(number);
    if (rc != 0) return 1;
    count = services::field_number(number);
    return count >= 1 ? 0 : 1;
}

int ask_pairs(ui::Kit& kit, const datafile::DataFile& df, CorrRequest& request)
{
    const int v = df.nvars();
    ui::Field box = services::make_panel_box(
        "VAR_CRBD", 1, 6, 59, 4, 3,
        "\n" + services::with_range(" Enter the variable numbers (1 -   ) for pair number (   ) ", v) +
            "\n               X :                  Y :                    ");
    ui::Field shown = services::make_display_field("VAR_CRBK", 55, 7, 3, 4);
    ui::Field x = services::make_number_field("VAR_CRNX", 20, 8, 4);
    ui::Field y = services::make_number_field("VAR_CRNY", 41, 8, 4);
    ui::set_field_range(x, 1, v);
    ui::set_field_range(y, 1, v);
    ui::Form form;
    form.frame = &box;
    form.entries = {{&shown, {}, {}},
                    {&x, {}, services::pick_variable_help(df)},
                    {&y, {}, services::pick_variable_help(df)}};
    ui::form_open(kit, form, "Press <F1> for a list of variables", 0, 0);
    int status = 0;
    for (std::size_t i = 0; i < request.pairs.size() && status == 0;) {
        shown.set_text(ui::fmt("%3d", static_cast<int>(i + 1)));
        ui::show_field(kit, shown, ui::show_mode::redraw);
        if (ui::form_run(kit, form) != 0) {
            status = 1;
            break;
        }
        const int nx = services::field_number(x);
        const int ny = services::field_number(y);
        if (services::check_variable_pair(kit, df, nx, ny) != services::VariableCheck::numeric) continue;
        request.pairs[i] = {nx, ny};
        ++i;
    }
    ui::form_close(kit, form);
    ui::clear_field_range(x);
    ui::clear_field_range(y);
    if (status != 0) return 1;
    request.first = request.last = 0;
    return ui::get_case_range(kit, &df, request.first, request.last) != 0 ? 1 : 0;
}

} // namespace analyses::corr
