#include "analyses/latinsq/latinsq_dialog.h"

#include <array>

#include "analyses/latinsq/latinsq_panels.h"
#include "services/panels.h"
#include "services/variable_fields.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/text/field_numbers.h"

namespace analyses::latinsq {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";

int whole_number(const ui::Field& f) { return ui::read_whole(f.text()); }

// 0 when the four numbers are numeric variables, all different.
int check_variables(ui::Kit& kit, const datafile::DataFile& df, const std::array<int, 4>& n)
{
    bool text = false;
    for (int v : n) {
        datafile::VarInfo info;
        if (datafile::gettxt(df, v, info) != 0) {
            ui::errbox(kit, kErrorTitle, "ERROR : gettxt() failed", 0, 0);
        } else if (info.is_text()) {
            ui::message_error(kit, kErrorTitle, ui::fmt("ERROR : Number %d is a TEXT variable", v));
            text = true;
            break;
        }
    }
    if (text) return 1;
    for (std::size_t i = 0; i < n.size(); ++i)
        for (std::size_t j = i + 1; j < n.size(); ++j)
            if (n[i] == n[j]) {
                ui::message_error(kit, kErrorTitle, ui::fmt("ERROR : Number %d used in more than one place", n[i]));
                return 1;
            }
    return 0;
}

int ask_variables(ui::Kit& kit, const datafile::DataFile& df, LatinsqRequest& request)
{
    ui::Field help = make_var_lahp();
    services::OpenWindow help_window(kit, help);
    ui::Field frame = make_var_labd(df.nvars());
    ui::Field dep = make_var_field("VAR_LADP", 57, 12);
    ui::Field row = make_var_field("VAR_LARW", 8, 15);
    ui::Field col = make_var_field("VAR_LACL", 27, 15);
    ui::Field trt = make_var_field("VAR_LATR", 48, 15);
    for (ui::Field* f : {&dep, &row, &col, &trt}) ui::set_field_range(*f, 1, df.nvars());
    const ui::FieldFunction pick = services::pick_variable_help(df);
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&dep, {}, pick}, {&row, {}, pick}, {&col, {}, pick}, {&trt, {}, pick}};
    ui::form_open(kit, form, nullptr, 11, 0);
    int status = 1;
    while (ui::form_run(kit, form) == 0) {
        const std::array<int, 4> n{whole_number(row), whole_number(col), whole_number(trt), whole_number(dep)};
        if (check_variables(kit, df, n) != 0) continue;
        request.row = n[0];
        request.column = n[1];
        request.treatment = n[2];
        request.dependent = n[3];
        status = 0;
        break;
    }
    ui::form_close(kit, form);
    return status;
}

// A one-field form; 0 with the value, 1 on <ESC>.
int ask_number(ui::Kit& kit, ui::Field& frame, ui::Field& field, int row, int low, int high, int& value)
{
    ui::set_field_range(field, low, high);
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&field, {}, {}}};
    ui::form_open(kit, form, nullptr, row, 0);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (rc != 0) return 1;
    value = whole_number(field);
    return 0;
}

} // namespace

int whole_root(int n)
{
    int r = 0;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

int ask_latinsq_request(ui::Kit& kit, const datafile::DataFile& df, LatinsqRequest& request)
{
    if (ask_variables(kit, df, request) != 0) return 1;
    const int n = df.ncases();
    const int most = whole_root(n);
    {
        ui::Field help = make_trt_lahp(n);
        services::OpenWindow help_window(kit, help);
        if (most > 4) {
            ui::Field frame = make_trt_labd(most);
            ui::Field field = make_trt_lact();
            if (ask_number(kit, frame, field, 12, 4, most, request.t) != 0) return 1;
        } else {
            request.t = 4;
            ui::msgbox(kit, kErrorTitle, "The number of treatments has been set to 4 because of the size of your file",
                       0, 0);
        }
    }
    const int spare = n - request.t * request.t;
    if (spare > 0) {
        ui::Field frame = make_cas_labd(spare + 1);
        ui::Field field = make_cas_lasr();
        if (ask_number(kit, frame, field, 0, 1, spare + 1, request.first) != 0) return 1;
    } else {
        request.first = 1;
        ui::msgbox(kit, kErrorTitle,
                   ui::fmt("Must use all %3d cases because of number of treatments entered", request.t * request.t), 0, 0);
    }
    return 0;
}

} // namespace analyses::latinsq
