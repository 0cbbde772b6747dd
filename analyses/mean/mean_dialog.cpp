#include "analyses/mean/mean_dialog.h"

#include <algorithm>

#include "services/numeric_variables.h"
#include "services/variable_fields.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/get_case_range.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace analyses::mean {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";

ui::Field make_var_mebd(int nvars)
{
    std::string prompt = " Enter the number of the GROUP variable (1 -   ) :";
    services::write_into(prompt, prompt.find("(1 -") + 4, ui::fmt("%3d)", nvars));
    return services::make_panel_box("VAR_MEBD", 1, 1, 59, 6, 3,
                                    "\n" + prompt +
                                        "\n"
                                        "\n Enter the lowest and highest values in the GROUP variable "
                                        "\n           Lowest :               Highest :");
}

ui::Field make_var_mehp()
{
    return services::make_panel_box("VAR_MEHP", 1, 9, 50, 4, 3,
                                    "\n Enter the list of the DEPENDENT variable numbers "
                                    "\n You may not choose the GROUP variable number     ");
}

ui::Field make_scl_mebd()
{
    return services::make_panel_box("SCL_MEBD", 1, 15, 58, 6, 3,
                                    "\n Enter the scaling factor that you wish for each variable "
                                    "\n If you do not want a variable to be scaled input a 1.0   "
                                    "\n Variable :"
                                    "\n Scale :");
}

int ask_group(ui::Kit& kit, const datafile::DataFile& df, MeanRequest& request)
{
    ui::Field frame = make_var_mebd(df.nvars());
    ui::Field group = services::make_number_field("VAR_MEGP", 52, 2, 4);
    ui::Field low = services::make_number_field("LOW_MELV", 21, 5, 4);
    ui::Field high = services::make_number_field("HIH_MELV", 45, 5, 4);
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&group, {}, services::pick_variable_help(df)}, {&low, {}, {}}, {&high, {}, {}}};
    ui::set_field_range(group, 1, df.nvars());
    ui::set_field_range(low, kLowestLevel, kHighestLow);
    ui::set_field_range(high, kLowestHigh, kHighestLevel);
    ui::form_open(kit, form, "Press <F1> for a list of variables", frame.row, frame.column);
    int status = 1;
    while (ui::form_run(kit, form) == 0) {
        const int g = services::field_number(group);
        const int lo = services::field_number(low);
        const int hi = services::field_number(high);
        const services::VariableCheck check = services::check_numeric_variable(kit, df, g);
        if (check != services::VariableCheck::numeric) continue;
        if (lo >= hi) {
            ui::message_error(kit, kErrorTitle, "ERROR : Entered level variables incorrectly");
            continue;
        }
        request.group = g;
        request.lo = lo;
        request.hi = hi;
        status = 0;
        break;
    }
    ui::form_close(kit, form);
    return status;
}

int ask_dependents(ui::Kit& kit, const datafile::DataFile& df, MeanRequest& request)
{
    ui::Field hint = make_var_mehp();
    const int group = request.group;
    services::VariableListPrompt prompt{
        .capacity = std::max(1, df.nvars() - 1),
        .error_title = kErrorTitle,
        .unreadable_text = "ERROR : gettxt() failed",
        .text_variable_format = "ERROR : Number %d is a TEXT variable",
        .hint = &hint,
        .extra_check = [group](ui::Kit& k, const std::vector<int>& list) {
            if (list.size() > static_cast<std::size_t>(kMaxDependents)) {
                ui::message_error(k, kErrorTitle, "ERROR : You selected too many variables to fit across the page");
                return false;
            }
            if (std::find(list.begin(), list.end(), group) == list.end()) return true;
            ui::message_error(k, kErrorTitle, ui::fmt("ERROR : Number %d is your group number", group));
            return false;
        }};
    return services::ask_numeric_variables(kit, df, prompt, request.dependents);
}

int ask_factors(ui::Kit& kit, const datafile::DataFile& df, MeanRequest& request)
{
    ui::Field frame = make_scl_mebd();
    ui::Field variable = services::make_display_field("SCL_MEVR", 13, 18, 45, 4);
    ui::Field factor = ui::make_field({.name = "SCL_MEFC", .column = 13, .row = 19, .width = 6, .level = 4,
                                       .flags = ui::field_role::text_input | ui::field_flag::replace_first,
                                       .colour = 1, .extension = true});
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&factor, ui::check_real_number, {}}};
    ui::form_open(kit, form, "MEAN", frame.row, frame.column);
    int status = 0;
    for (std::size_t k = 0; k < request.dependents.size(); ++k) {
        const int v = request.dependents[k];
        datafile::VarInfo info;
        std::string description;
        if (datafile::gettxt(df, v, info) != 0)
            ui::errbox(kit, kErrorTitle, "ERROR : gettxt() failed", 0, 0);
        else
            description = ui::trim_right(info.description, 30);
        variable.set_text(ui::fmt("%3d    %s", v, description.c_str()));
        factor.set_text("1.00");
        ui::show_field(kit, variable, ui::show_mode::redraw);
        ui::show_field(kit, factor, ui::show_mode::redraw);
        if (ui::form_run(kit, form) != 0) {
            status = 1;
            break;
        }
        request.factors[k] = ui::read_real(factor.text());
    }
    ui::form_close(kit, form);
    return status;
}

} // namespace

int ask_group_and_dependents(ui::Kit& kit, const datafile::DataFile& df, MeanRequest& request)
{
    if (ask_group(kit, df, request) != 0) return 1;
    return ask_dependents(kit, df, request);
}

int ask_range_and_scaling(ui::Kit& kit, const datafile::DataFile& df, MeanRequest& request)
{
    request.first = request.last = 0;
    if (ui::get_case_range(kit, &df, request.first, request.last) != 0) return 1;
    request.factors.assign(request.dependents.size(), 1.0);
    const int scaling = ui::ask_yes_no(kit, "MEAN", "Do you want to use scaling : ");
    if (scaling < 0) return 1;
    return scaling == 1 ? ask_factors(kit, df, request) : 0;
}

} // namespace analyses::mean
