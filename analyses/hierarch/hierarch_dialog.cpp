#include "analyses/hierarch/hierarch_dialog.h"

#include "analyses/hierarch/hierarch_panels.h"
#include "services/variable_fields.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/choose_variables.h"
#include "ui/text/field_numbers.h"

namespace analyses::hierarch {

namespace {

constexpr const char* kTitle = "HIERARCH";

int whole_number(const ui::Field& f) { return ui::read_whole(f.text()); }

int ask_count(ui::Kit& kit, int& q)
{
    ui::Field frame = make_ha_group();
    ui::Field count = make_ha_nvars();
    ui::set_field_range(count, kMinGroupings, kMaxGroupings);
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&count, {}, {}}};
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (rc != 0) return 1;
    q = whole_number(count);
    return 0;
}

// The fields keep the previous grouping's entries.
int ask_groupings(ui::Kit& kit, const datafile::DataFile& df, int q, std::vector<Grouping>& groupings)
{
    ui::Field var = make_ha_vvar();
    ui::Field low = make_ha_vlow();
    ui::Field high = make_ha_vhigh();
    ui::set_field_range(var, 1, df.nvars());
    const ui::FieldFunction pick = services::pick_variable_help(df);
    groupings.clear();
    for (int r = 1; r <= q; ++r) {
        ui::Field frame = make_ha_vinpt(r);
        ui::Form form;
        form.frame = &frame;
        form.entries = {{&var, {}, pick}, {&low, {}, {}}, {&high, {}, {}}};
        ui::form_open(kit, form, nullptr, frame.row, frame.column);
        int rc = 0;
        for (;;) {
            rc = ui::form_run(kit, form);
            if (rc != 0) break;
            Grouping g{whole_number(var), whole_number(low), whole_number(high)};
            datafile::VarInfo info;
            if (g.hi < g.lo) {
                ui::message_error(kit, kTitle, " ERROR IN LEVEL VALUES ");
            } else if (datafile::gettxt(df, g.var, info) != 0 || info.is_text()) {
                // A text grouping could place no case in a cell.
                ui::message_error(kit, kTitle, ui::fmt("ERROR: Variable %d is not a numeric variable", g.var));
            } else {
                groupings.push_back(g);
                break;
            }
        }
        ui::form_close(kit, form);
        if (rc != 0) return 1;
    }
    return 0;
}

int ask_responses(ui::Kit& kit, const datafile::DataFile& df, std::vector<int>& responses)
{
    for (;;) {
        ui::ListRequest list;
        list.capacity = df.nvars();
        if (ui::choose_variables(kit, &df, list) != 0) return 1;
        bool ok = true;
        for (int n : list.items) {
            datafile::VarInfo info;
            if (datafile::gettxt(df, n, info) != 0 || info.is_text()) {
                ui::message_error(kit, kTitle, ui::fmt("ERROR: Variable %d is a TEXT variable", n));
                ok = false;
                break;
            }
        }
        if (!ok) continue;
        responses = list.items;
        return 0;
    }
}

} // namespace

int ask_groupings_and_responses(ui::Kit& kit, const datafile::DataFile& df, HierarchRequest& request)
{
    int q = 0;
    if (ask_count(kit, q) != 0) return 1;
    if (ask_groupings(kit, df, q, request.groupings) != 0) return 1;
    return ask_responses(kit, df, request.responses);
}

} // namespace analyses::hierarch
