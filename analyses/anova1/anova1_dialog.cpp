#include "analyses/anova1/anova1_dialog.h"

#include <algorithm>

#include "analyses/anova1/anova1_panels.h"
#include "services/numeric_variables.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/get_case_range.h"
#include "ui/select/pick_variable.h"
#include "ui/text/field_numbers.h"

namespace analyses::anova1 {

namespace {

constexpr const char* kTitle = "ANOVA-1";

int whole_number(const ui::Field& f) { return ui::read_whole(f.text()); }

// The group form, repeated until the group variable is numeric and lo < hi.
int ask_group(ui::Kit& kit, const datafile::DataFile& df, Anova1Request& request)
{
    ui::Field frame = make_lvl_bord(df.nvars());
    ui::Field group = make_var_grup();
    ui::Field low = make_low_levl();
    ui::Field high = make_high_lvl();
    ui::set_field_range(group, 1, df.nvars());
    ui::set_field_range(low, 0, kMaxLevel);
    ui::set_field_range(high, 0, kMaxLevel);
    auto pick = [&df](ui::Kit& k, ui::Field& f) {
        const int n = ui::pick_variable(k, &df, " select a variable (press ESC to quit)", 0, 0);
        if (n > 0) {
            f.set_text(ui::fmt("%-3d", n));
            ui::show_field(k, f, ui::show_mode::redraw);
        }
        return 0;
    };
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&group, {}, pick}, {&low, {}, {}}, {&high, {}, {}}};
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    int status = 1;
    while (ui::form_run(kit, form) == 0) {
        const int g = whole_number(group);
        const int lo = whole_number(low);
        const int hi = whole_number(high);
        datafile::VarInfo info;
        if (datafile::gettxt(df, g, info) != 0) {
            ui::errbox(kit, kTitle, "ERROR: Failure reading the group variable", 0, 0);
        } else if (info.is_text()) {
            ui::message_error(kit, kTitle, ui::fmt("ERROR: Variable %d is a text variable", g));
        } else if (lo >= hi) {
            ui::message_error(kit, kTitle, "ERROR: The level variables were entered incorrectly");
        } else {
            request.group = g;
            request.group_description = info.description;
            request.lo = lo;
            request.hi = hi;
            status = 0;
            break;
        }
    }
    ui::form_close(kit, form);
    return status;
}

int ask_dependents(ui::Kit& kit, const datafile::DataFile& df, Anova1Request& request)
{
    ui::Field hint = make_var_help();
    const int group = request.group;
    services::VariableListPrompt prompt{
        .capacity = std::min(df.nvars() - 1, kMaxDependents),
        .error_title = kTitle,
        .unreadable_text = "ERROR: Failure reading the variables",
        .text_variable_format = "ERROR: Number %d is a text variable",
        .hint = &hint,
        .extra_check = [group](ui::Kit& k, const std::vector<int>& list) {
            if (std::find(list.begin(), list.end(), group) == list.end()) return true;
            ui::message_error(k, kTitle,
                                  ui::fmt("ERROR: You cannot analyze your group variable! (Variable %d)", group));
            return false;
        }};
    return services::ask_numeric_variables(kit, df, prompt, request.dependents);
}

} // namespace

int ask_anova1_request(ui::Kit& kit, const datafile::DataFile& df, Anova1Request& request)
{
    if (ask_group(kit, df, request) != 0) return 1;
    request.first = request.last = 0;
    if (ui::get_case_range(kit, &df, request.first, request.last) != 0) return 1;
    if (ask_dependents(kit, df, request) != 0) return 1;
    const int store = ui::ask_yes_no(kit, kTitle, "Do you want to store your means at the end of your data file:");
    if (store < 0) return 1;
    request.store_means = store == 1;
    return 0;
}

} // namespace analyses::anova1
