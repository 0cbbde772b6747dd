#include "analyses/nonortho/nonortho_dialog.h"

#include <algorithm>

#include "services/numeric_variables.h"
#include "services/variable_fields.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/get_case_range.h"

namespace analyses::nonortho {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";
constexpr const char* kHelpTitle = "Press <F1> for a list of variables";

// VAR_NOBD and GRP_NOBD: the frame is placed (centred) by form_open, which
// moves the fields with it.
struct GroupPanel {
    ui::Field frame, number, low, high;
};

GroupPanel make_group_panel(bool second, int nvars)
{
    const std::string which = second ? "second" : "first";
    std::string prompt = " Enter the number of the " + which + " GROUP variable (1 -   ) :";
    services::write_into(prompt, prompt.find("(1 -") + 4, ui::fmt("%3d)", nvars));
    const int field_at = static_cast<int>(prompt.size()) + 1;
    const std::string text = "\n" + prompt + "\n\n Enter the lowest and highest values in the " + which +
                             " GROUP variable\n           Lowest :               Highest :";
    return {services::make_panel_box(second ? "GRP_NOBD" : "VAR_NOBD", 0, 0, second ? 66 : 65, 6, 3, text),
            services::make_number_field(second ? "GRP_NOVN" : "VAR_NOGP", field_at, 1, 4),
            services::make_number_field(second ? "GRP_NOLV" : "LOW_NOLV", 20, 4, 4),
            services::make_number_field(second ? "GRP_NOHV" : "HIH_NOLV", 44, 4, 4)};
}

int ask_grouping(ui::Kit& kit, const datafile::DataFile& df, bool second, const Grouping* other, Grouping& g)
{
    GroupPanel p = make_group_panel(second, df.nvars());
    ui::Form form;
    form.frame = &p.frame;
    form.entries = {{&p.number, {}, services::pick_variable_help(df)}, {&p.low, {}, {}}, {&p.high, {}, {}}};
    ui::set_field_range(p.number, 1, df.nvars());
    ui::set_field_range(p.low, kLowestLevel, kHighestLow);
    ui::set_field_range(p.high, kLowestHigh, kHighestLevel);
    ui::form_open(kit, form, kHelpTitle, 0, 0);
    int status = 1;
    while (ui::form_run(kit, form) == 0) {
        const int n = services::field_number(p.number);
        const int lo = services::field_number(p.low);
        const int hi = services::field_number(p.high);
        if (services::check_numeric_variable(kit, df, n) != services::VariableCheck::numeric) continue;
        if (lo >= hi) {
            ui::message_error(kit, kErrorTitle, "ERROR : Entered level variables incorrectly");
            continue;
        }
        if (other && other->variable == n) {
            ui::message_error(kit, kErrorTitle, "ERROR : You may not use the same variable for both groups");
            continue;
        }
        datafile::VarInfo info;
        datafile::gettxt(df, n, info);
        g = {.variable = n, .description = info.description, .lo = lo, .hi = hi};
        status = 0;
        break;
    }
    ui::form_close(kit, form);
    return status;
}

int ask_responses(ui::Kit& kit, const datafile::DataFile& df, NonorthoRequest& request)
{
    ui::Field hint = services::make_panel_box("VAR_NOHP", 15, 18, 50, 4, 3,
                                              "\n Enter the list of the DEPENDENT variable numbers "
                                              "\n You may not choose either GROUP variable number ");
    hint.set_title("~4~~A~ NONORTHO ~3~~");
    const int g1 = request.first_group.variable, g2 = request.second_group.variable;
    services::VariableListPrompt prompt{
        .capacity = std::max(1, df.nvars() - 2),
        .error_title = kErrorTitle,
        .unreadable_text = "ERROR : gettxt() failed",
        .text_variable_format = "ERROR : Number %d is a TEXT variable",
        .hint = &hint,
        .extra_check = [g1, g2](ui::Kit& k, const std::vector<int>& list) {
            for (int n : list) {
                if (n != g1 && n != g2) continue;
                ui::message_error(k, kErrorTitle,
                                  ui::fmt(n == g1 ? "ERROR : Number %d is your first group number"
                                                  : "ERROR : Number %d is your second group number",
                                          n));
                return false;
            }
            return true;
        }};
    return services::ask_numeric_variables(kit, df, prompt, request.responses);
}

ui::Field answer_field(const char* name, int column, int row)
{
    // A typed text, not a yes/no field: an answer left as "Y/N" counts as yes.
    return ui::make_field({.name = name, .column = column, .row = row, .width = 3, .level = 4,
                           .flags = ui::field_role::text_input | ui::field_flag::replace_first |
                                    ui::field_flag::upper_case,
                           .colour = 1, .text = "Y/N"});
}

bool yes(const ui::Field& f) { return !f.text().empty() && f.text()[0] == 'Y'; }

// A form of yes/no answers; every answer starts as "Y/N", which counts as yes.
int ask_answers(ui::Kit& kit, ui::Field& frame, std::vector<ui::Field*> answers)
{
    ui::Form form;
    form.frame = &frame;
    for (ui::Field* f : answers) {
        f->set_text("Y/N");
        form.entries.push_back({f, {}, {}});
    }
    ui::form_open(kit, form, "NONORTHO", 0, 0);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    return rc;
}

} // namespace

int ask_groupings_and_responses(ui::Kit& kit, const datafile::DataFile& df, NonorthoRequest& request)
{
    if (ask_grouping(kit, df, false, nullptr, request.first_group) != 0) return 1;
    if (ask_grouping(kit, df, true, &request.first_group, request.second_group) != 0) return 1;
    return ask_responses(kit, df, request);
}

int ask_range_and_options(ui::Kit& kit, const datafile::DataFile& df, NonorthoRequest& request)
{
    request.first = request.last = 0;
    if (ui::get_case_range(kit, &df, request.first, request.last) != 0) return 1;
    ui::Field tables = services::make_panel_box("PR_NOFLA", 0, 0, 48, 8, 3,
                                                "\n Which of the following do you want to print:\n"
                                                "\n  Table of Frequencies . . . . . . . . . ."
                                                "\n  Table of Sums. . . . . . . . . . . . . ."
                                                "\n  Table of Means . . . . . . . . . . . . ."
                                                "\n  Analysis of Variance . . . . . . . . . .");
    ui::Field f = answer_field("P_TABL_F", 43, 3), s = answer_field("P_TABL_S", 43, 4);
    ui::Field m = answer_field("P_TABL_M", 43, 5), v = answer_field("P_TABL_V", 43, 6);
    if (ask_answers(kit, tables, {&f, &s, &m, &v}) != 0) return 1;
    PrintOptions& o = request.options;
    o = {.frequencies = yes(f), .sums = yes(s), .means = yes(m), .anova = yes(v),
         .first_means = false, .second_means = false, .store = false};
    if (!o.anova) return 0;
    ui::Field levels = services::make_panel_box("PR_NOFLG", 0, 0, 56, 6, 3,
                                                "\n Which of the following do you want to print:\n"
                                                "\n  Table of Means Over First Group Variable . . . ."
                                                "\n  Table of Means Over Second Group Variable. . . .");
    ui::Field g = answer_field("P_TABL_G", 51, 3), t = answer_field("P_TABL_T", 51, 4);
    if (ask_answers(kit, levels, {&g, &t}) != 0) return 1;
    o.first_means = yes(g);
    o.second_means = yes(t);
    const int store = ui::ask_yes_no(kit, "NONORTHO", "Do you want to save means over second group variable :");
    if (store < 0) return 1;
    o.store = store == 1;
    return 0;
}

} // namespace analyses::nonortho
