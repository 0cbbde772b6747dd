#include "analyses/tables/tables_dialog.h"

#include <algorithm>

#include "services/panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/kit/kept_fields.h"
#include "ui/select/choose_variables.h"
#include "ui/select/get_case_range.h"

namespace analyses::tables {

namespace {

constexpr const char* kTitle = "TABLES";

ui::Field info_panel(const char* name, int column, int width, const char* title, const char* text)
{
    return ui::make_field({.name = name, .column = column, .row = 19, .width = width, .height = 5, .level = 3,
                           .flags = ui::field_role::panel, .colour = 0, .title = title, .text = text});
}

// One list of variables; 0 with vars filled, 1 on <ESC>, 2 after an error
// (shown; both lists are chosen again).
int choose(ui::Kit& kit, const datafile::DataFile& df, ui::Field& panel, int capacity,
           const std::vector<TableVariable>* groups, std::vector<TableVariable>& vars)
{
    ui::show_field(kit, panel, ui::show_mode::window);
    ui::ListRequest list;
    list.capacity = capacity;
    const int rc = ui::choose_variables(kit, &df, list);
    ui::close_field(kit, panel);
    if (rc != 0) return 1;
    vars.clear();
    for (int n : list.items) {
        if (groups && std::any_of(groups->begin(), groups->end(), [n](const TableVariable& g) { return g.number == n; })) {
            ui::message_error(kit, kTitle, "ERROR: Group Variables and Data Variables overlap!");
            return 2;
        }
        datafile::VarInfo info;
        if (datafile::gettxt(df, n, info) != 0) {
            ui::errbox(kit, kTitle, ui::fmt("ERROR: Failure reading variable %d.", n), 0, 0);
            return 2;
        }
        if (info.is_text()) {
            ui::message_error(kit, kTitle, ui::fmt("ERROR: Variable %d is a text variable", n));
            return 2;
        }
        vars.push_back({.number = n, .description = info.description, .width = info.left + info.right + 1,
                        .decimals = info.right});
    }
    return 0;
}

ui::Field answer(const char* name, int row)
{
    // A typed text: an answer left as "Y/N" counts as yes.
    return ui::make_field({.name = name, .column = 69, .row = row, .width = 3, .level = 4,
                           .flags = ui::field_role::text_input | ui::field_flag::replace_first |
                                    ui::field_flag::upper_case,
                           .colour = 1, .text = "Y/N"});
}

int ask_wanted(ui::Kit& kit, Wanted& wanted)
{
    ui::Field frame = ui::make_field({.name = "TBL_DEFN", .column = 8, .row = 7, .width = 65, .height = 9, .level = 3,
                                      .flags = ui::field_role::panel, .colour = 0,
                                      .title = "/4/0/A/ Table Definition /3/0/",
                                      .text = "\n  Would you like to have means computed?\n"
                                              "\n  Would you like to have standard deviations computed?\n"
                                              "\n  Would you like to have standard errors computed?\n"
                                              "\n  Would you like to have coefficients of variation computed?\n"});
    ui::Field mn = answer("TBL_MNYN", 8), sd = answer("TBL_SDYN", 10), se = answer("TBL_SEYN", 12),
              cv = answer("TBL_CVYN", 14);
    ui::restore_kept(kit, {&mn, &sd, &se, &cv});
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&mn}, {&sd}, {&se}, {&cv}};
    ui::form_open(kit, form, nullptr, 0, 0);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (rc != 0) return 1;
    ui::keep(kit, {&mn, &sd, &se, &cv});
    auto yes = [](const ui::Field& f) { return !f.text().empty() && f.text()[0] == 'Y'; };
    wanted = {.mean = yes(mn), .sd = yes(sd), .se = yes(se), .cv = yes(cv)};
    return 0;
}

} // namespace

int ask_tables_request(ui::Kit& kit, const datafile::DataFile& df, TablesRequest& request)
{
    request.first = request.last = 0;
    if (ui::get_case_range(kit, &df, request.first, request.last) != 0) return 1;
    ui::Field groups_info = info_panel("TBLGRINF", 7, 66, "/4/0/A/ TABLES:  Select Grouping Variables /3/0/",
                                       "\n    Please select the grouping variables for which the means will\n"
                                       " be calculated. The data variables which you will pick next will\n"
                                       " be analyzed for all combinations of values from these variables.");
    ui::Field data_info = info_panel("TBLANINF", 8, 64, "/4/0/A/ TABLES:  Select Data Variables /3/0/",
                                     "\n    Please select the data variables.  These variables will be\n"
                                     " averaged for all combinations of values from the grouping\n"
                                     " variables which you have already picked.");
    for (;;) {
        int rc = choose(kit, df, groups_info, kMaxGroups, nullptr, request.groups);
        if (rc == 1) return 1;
        if (rc == 2) continue;
        rc = choose(kit, df, data_info, kMaxData, &request.groups, request.data);
        if (rc == 1) return 1;
        if (rc == 0) break;
    }
    if (ask_wanted(kit, request.wanted) != 0) return 1;
    if (request.wanted.count() == 0) {
        ui::message_error(kit, kTitle, "Well, if you don't want to compute anything, you don't need this program!");
        return 1;
    }
    const int store = ui::ask_yes_no(kit, kTitle, "Would you like to add the means to the end of your datafile?");
    if (store < 0) return 1;
    request.store = store == 1;
    return 0;
}

} // namespace analyses::tables
