#include "analyses/regr/regr_dialog.h"

#include <algorithm>

#include "services/variable_fields.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/get_case_range.h"

namespace analyses::regr {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";
constexpr const char* kHelpTitle = "Press <F1> for a list of variables";

// Runs a form whose number fields are limited for as long as it runs.
int run_form(ui::Kit& kit, ui::Form& form, const char* title, const std::vector<std::pair<ui::Field*, int>>& limits)
{
    for (const auto& [field, high] : limits) ui::set_field_range(*field, 1, high);
    ui::form_open(kit, form, title, 0, 0);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    for (const auto& [field, high] : limits) ui::clear_field_range(*field);
    return rc;
}

} // namespace

int group_limit(int nvars) { return nvars >= kMaxGroupVariables + 2 ? kMaxGroupVariables : nvars - 2; }

int ask_variables(ui::Kit& kit, const datafile::DataFile& df, RegrRequest& request, int& group_count)
{
    const int v = df.nvars();
    ui::Field box = services::make_panel_box(
        "VAR_RGBD", 1, 1, 49, 4, 3,
        "\n" + services::with_range(" Enter the variable numbers for X and Y (1 -   ) ", v) +
            "\n           X :                Y :                ");
    ui::Field x = services::make_number_field("VAR_RGNX", 16, 3, 4);
    ui::Field y = services::make_number_field("VAR_RGNY", 35, 3, 4);
    ui::Form form;
    form.frame = &box;
    form.entries = {{&x, {}, services::pick_variable_help(df)}, {&y, {}, services::pick_variable_help(df)}};
    for (;;) {
        if (run_form(kit, form, kHelpTitle, {{&x, v}, {&y, v}}) != 0) return 1;
        const int nx = services::field_number(x);
        const int ny = services::field_number(y);
        if (services::check_variable_pair(kit, df, nx, ny) != services::VariableCheck::numeric) continue;
        request.x = nx;
        request.y = ny;
        break;
    }

    const int limit = group_limit(v);
    if (limit < 1) {
        // Too few variables for a group variable beside X and Y.
        ui::message_error(kit, kErrorTitle, "ERROR : The data file needs a GROUP variable beside X and Y");
        return 1;
    }
    ui::Field gbox = services::make_panel_box(
        "GRUP_RBD", 1, 7, 66, 3, 3,
        "\n" + services::with_range(" Enter the number of GROUP variables you will use (1 -   ) :      ", limit));
    ui::Field g = services::make_number_field("GRUP_RVR", 62, 8, 4);
    ui::Form gform;
    gform.frame = &gbox;
    gform.entries = {{&g, {}, {}}};
    if (run_form(kit, gform, "REGR", {{&g, limit}}) != 0) return 1;
    group_count = std::clamp(services::field_number(g), 1, limit);
    return 0;
}

int ask_groups(ui::Kit& kit, const datafile::DataFile& df, int group_count, RegrRequest& request)
{
    const int v = df.nvars();
    ui::Field box = services::make_panel_box(
        "GRP_RGBD", 1, 12, 66, 3, 3,
        "\n" + services::with_range(" Enter the variable number (1 -   ) for GROUP number (   ) :      ", v));
    ui::Field shown = services::make_display_field("GRP_RGBK", 55, 13, 3, 4);
    ui::Field number = services::make_number_field("GRP_RGNB", 62, 13, 4);
    ui::Form form;
    form.frame = &box;
    form.entries = {{&shown, {}, {}}, {&number, {}, services::pick_variable_help(df)}};
    request.groups.clear();
    for (int i = 1; i <= group_count;) {
        shown.set_text(ui::fmt("%3d", i));
        if (run_form(kit, form, kHelpTitle, {{&number, v}}) != 0) return 1;
        const int n = services::field_number(number);
        if (services::check_numeric_variable(kit, df, n) != services::VariableCheck::numeric) continue;
        if (n == request.x || n == request.y) {
            ui::message_error(kit, kErrorTitle, ui::fmt("ERROR : Number %d an X or Y variable", n));
            continue;
        }
        if (std::find(request.groups.begin(), request.groups.end(), n) != request.groups.end()) {
            ui::message_error(kit, kErrorTitle, ui::fmt("ERROR : Number %d used in more than one place", n));
            continue;
        }
        request.groups.push_back(n);
        ++i;
    }
    request.first = request.last = 0;
    return ui::get_case_range(kit, &df, request.first, request.last) != 0 ? 1 : 0;
}

} // namespace analyses::regr
