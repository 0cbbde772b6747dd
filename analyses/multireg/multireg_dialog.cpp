#include "analyses/multireg/multireg_dialog.h"

#include <algorithm>

#include "services/variable_fields.h"
#include "ui/define_vars/getdef.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/choose_variables.h"
#include "ui/select/get_case_range.h"

namespace analyses::multireg {

namespace {

constexpr const char* kTitle = "MULTIREG";
constexpr const char* kErrorTitle = "Press <ENTER> to continue";
constexpr const char* kHelpTitle = "Press <F1> for a list of variables";

int ask_variable_number(ui::Kit& kit, const datafile::DataFile& df, ui::Field& box, ui::Field& number, int row)
{
    return services::ask_variable_number(kit, df, box, number, row, kHelpTitle);
}

int ask_dependent(ui::Kit& kit, const datafile::DataFile& df, int& dependent)
{
    ui::Field help = services::make_panel_box(
        "DEP_MUHP", 1, 1, 56, 4, 2,
        "\n The DEPENDENT variable is the variable being analyzed. \n"
        " Only one DEPENDENT variable may be analyzed at a time. ");
    ui::Form help_form;
    help_form.frame = &help;
    ui::form_open(kit, help_form, kTitle, 2, 0);
    ui::Field box = services::make_panel_box(
        "DEP_MUBD", 1, 1, 61, 3, 3,
        "\n" + services::with_range(" Enter the DEPENDENT (Yield) variable number (1 -   ) :      ", df.nvars()));
    ui::Field number = services::make_number_field("DEP_MUVR", 57, 2, 4);
    int status = 1;
    while (ask_variable_number(kit, df, box, number, 12) == 0) {
        const int n = services::field_number(number);
        if (services::check_numeric_variable(kit, df, n) != services::VariableCheck::numeric) continue;
        dependent = n;
        status = 0;
        break;
    }
    ui::form_close(kit, help_form);
    return status;
}

int ask_independents(ui::Kit& kit, const datafile::DataFile& df, int dependent, std::vector<int>& variables)
{
    ui::Field help = services::make_panel_box(
        "IND_MUHP", 1, 7, 52, 4, 2,
        "\n Enter the list of the INDEPENDENT variable numbers \n"
        " You may not choose the DEPENDENT variable          ");
    ui::Form help_form;
    help_form.frame = &help;
    ui::form_open(kit, help_form, kTitle, 20, 0);
    int status = 1;
    for (;;) {
        ui::ListRequest list;
        list.capacity = df.nvars() - 1;
        if (ui::choose_variables(kit, &df, list) != 0) break;
        bool ok = true;
        for (int n : list.items) {
            const services::VariableCheck c = services::check_numeric_variable(kit, df, n);
            if (c != services::VariableCheck::numeric) {
                ok = false;
            } else if (n == dependent) {
                ui::message_error(kit, kErrorTitle, ui::fmt("ERROR : Number %d is DEPENDENT variable", n));
                ok = false;
            }
        }
        if (!ok) continue;
        variables = list.items;
        variables.push_back(dependent);
        status = 0;
        break;
    }
    ui::form_close(kit, help_form);
    return status;
}

} // namespace

int ask_model(ui::Kit& kit, const datafile::DataFile& df, MultiregRequest& request)
{
    int dependent = 0;
    if (ask_dependent(kit, df, dependent) != 0) return 1;
    if (ask_independents(kit, df, dependent, request.variables) != 0) return 1;
    const int p = static_cast<int>(request.variables.size());
    for (;;) {
        request.first = request.last = 0;
        if (ui::get_case_range(kit, &df, request.first, request.last) != 0) return 1;
        if (request.last - request.first + 1 >= p + 2) return 0;
        ui::message_error(kit, kErrorTitle,
                          ui::fmt("ERROR : for %d variables you must read a minimum of %d cases", p, p + 2));
    }
}

int ask_print_options(ui::Kit& kit, PrintOptions& options)
{
    const char* lines[] = {
        "  Uncorrected SSCP Matrix. . . . . . . . .", "  Corrected SSCP Matrix. . . . . . . . . .",
        "  Variance-Covariance Matrix . . . . . . .", "  Correlation Matrix . . . . . . . . . . .",
        "  Corrected X'X Matrix . . . . . . . . . .", "  Coefficient Variance-Covariance Matrix .",
        "  Coefficient Correlation Matrix . . . . .", "  Residual Table . . . . . . . . . . . . .",
    };
    const char* names[] = {"U_SSCP_M", "C_SSCP_M", "VA_COV_M", "CORREL_M", "C_XX_M", "C_VACO_M", "C_CORR_M", "RES_TAB"};
    std::string text = "\n Which of the following do you want to print:   \n";
    for (const char* l : lines) text += std::string("\n") + l;
    ui::Field box = services::make_panel_box("PR_MUFLG", 1, 6, 48, 12, 3, text);
    std::vector<ui::Field> answers;
    for (int i = 0; i < 8; ++i)
        answers.push_back(ui::make_field({.name = names[i], .column = 44, .row = 9 + i, .width = 4, .level = 4,
                                          .flags = ui::field_role::text_input | ui::field_flag::replace_first |
                                                   ui::field_flag::upper_case,
                                          .colour = 1, .text = "Y/N"}));
    ui::Form form;
    form.frame = &box;
    for (ui::Field& a : answers) form.entries.push_back({&a, {}, {}});
    ui::form_open(kit, form, kTitle, 0, 0);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (rc != 0) return 1;
    bool* on[] = {&options.uncorrected, &options.corrected, &options.covariance, &options.correlation,
                  &options.xtx_inverse, &options.coefficient_covariance, &options.coefficient_correlation,
                  &options.residual_table};
    for (int i = 0; i < 8; ++i) {
        const std::string t = answers[static_cast<std::size_t>(i)].text();
        const std::size_t at = t.find_first_not_of(' ');
        *on[i] = at != std::string::npos && t[at] == 'Y';
    }
    return 0;
}

int ask_residual_storage(ui::Kit& kit, datafile::DataFile& df, ResidualStorage& storage)
{
    const int answer = ui::ask_yes_no(kit, kTitle, "Do you want to store residuals in your data files :");
    if (answer < 0) return 1;
    storage.store = answer == 1;
    if (!storage.store) return 0;
    const std::vector<std::string> lines{"", " You may define a new variable to contain the residuals ",
                                         " or you may use an existing variable. ", ""};
    if (ui::notice_box(kit, nullptr, lines, 0, 0, ui::msgbox_style()) == -1) return 1;
    if (ui::getdef(kit, df) == 1) return 1;
    ui::Field box = services::make_panel_box(
        "DEF_MUBD", 1, 1, 75, 3, 3,
        "\n" + services::with_range(" Enter the number of the variable to contain the residuals (1 -   ) :      ", df.nvars()));
    ui::Field number = services::make_number_field("DEF_MUVR", 71, 2, 4);
    for (;;) {
        if (ask_variable_number(kit, df, box, number, 0) != 0) return 1;
        const int n = services::field_number(number);
        // Residuals are numbers: a text variable would take their digits as text.
        if (services::check_numeric_variable(kit, df, n) != services::VariableCheck::numeric) continue;
        storage.variable = n;
        return 0;
    }
}

} // namespace analyses::multireg
