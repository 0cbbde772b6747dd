#include "analyses/corr/corr_dialog.h"

#include "services/variable_fields.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/get_case_range.h"

namespace analyses::corr {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";

std::string with_range(std::string text, const char* format, int value)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    services::write_into(text, text.find("(1 -") + 4, ui::fmt(format, value));
#pragma GCC diagnostic pop
    return text;
}

} // namespace

int max_pairs(int nvars) { return nvars * (nvars - 1); }

int ask_pair_count(ui::Kit& kit, const datafile::DataFile& df, int& count)
{
    const int most = max_pairs(df.nvars());
    ui::Field box = services::make_panel_box(
        "CAL_CRBD", 1, 1, 76, 3, 3,
        "\n" + with_range(" Enter the number of correlations/regressions to calculate (1 -    ) :      ", "%4d)", most));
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
        "\n" + with_range(" Enter the variable numbers (1 -   ) for pair number (   ) ", "%3d)", v) +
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
        const services::VariableCheck cx = services::check_numeric_variable(kit, df, nx);
        if (cx == services::VariableCheck::refused) continue;
        const services::VariableCheck cy = services::check_numeric_variable(kit, df, ny);
        if (cy == services::VariableCheck::refused) continue;
        if (nx == ny) {
            ui::message_error(kit, kErrorTitle, ui::fmt("ERROR : Number %d used in more than one place", nx));
            continue;
        }
        if (cx == services::VariableCheck::undefined || cy == services::VariableCheck::undefined) continue;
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
