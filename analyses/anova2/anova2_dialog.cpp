#include "analyses/anova2/anova2_dialog.h"

#include <algorithm>

#include "analyses/anova2/anova2_panels.h"
#include "services/numeric_variables.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/choose_variables.h"
#include "ui/select/get_case_range.h"
#include "ui/select/pick_variable.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace analyses::anova2 {

namespace {

constexpr const char* kTitle = "ANOVA-2";

int whole_number(const ui::Field& f) { return ui::read_whole(f.text()); }

// The group form; a field's check runs when it is left, and the whole form
// is checked again once it is accepted (a level changed after its partner).
class GroupForm {
public:
    GroupForm(const datafile::DataFile& df)
        : df_(df), frame_(make_aov2_gvb()), g1n_(make_group_field("AOV2_G1N", 7)),
          g1f_(make_group_field("AOV2_G1F", 8)), g1l_(make_group_field("AOV2_G1L", 9)),
          g2n_(make_group_field("AOV2_G2N", 11)), g2f_(make_group_field("AOV2_G2F", 12)),
          g2l_(make_group_field("AOV2_G2L", 13))
    {
        ui::set_field_range(g1n_, 1, df.nvars());
        ui::set_field_range(g2n_, 1, df.nvars());
        for (ui::Field* f : {&g1f_, &g1l_, &g2f_, &g2l_}) ui::set_field_range(*f, 0, kMaxLevel);
    }

    int run(ui::Kit& kit, Anova2Request& request);

private:
    // 0 when variable n is numeric (its description in description); else
    // the error box has been shown.
    int check_variable(ui::Kit& kit, int n, std::string* description = nullptr)
    {
        datafile::VarInfo info;
        if (datafile::gettxt(df_, n, info) != 0) {
            ui::errbox(kit, kTitle, "ERROR: Failure reading variable description", 0, 0);
            return 1;
        }
        if (info.is_text()) {
            ui::message_error(kit, kTitle, "ERROR: Group variables must be NUMERIC!");
            return 1;
        }
        if (description) *description = info.description;
        return 0;
    }
    int check_second(ui::Kit& kit)
    {
        if (whole_number(g2n_) == whole_number(g1n_)) {
            ui::message_error(kit, kTitle, "ERROR: The group variables must be distinct!");
            return 1;
        }
        return check_variable(kit, whole_number(g2n_));
    }
    static int check_levels(ui::Kit& kit, const ui::Field& low, const ui::Field& high)
    {
        if (whole_number(high) > whole_number(low)) return 0;
        ui::message_error(kit, kTitle, "ERROR: The last level must be after the first level!");
        return 1;
    }

    const datafile::DataFile& df_;
    ui::Field frame_, g1n_, g1f_, g1l_, g2n_, g2f_, g2l_;
};

int GroupForm::run(ui::Kit& kit, Anova2Request& request)
{
    auto pick = [this](const char* which) {
        return [this, which](ui::Kit& k, ui::Field& f) {
            const int n = ui::pick_variable(k, &df_, ui::fmt("Choose the %s group variable", which), 0, 0);
            if (n > 0) {
                f.set_text(ui::fmt("%5d", n));
                ui::show_field(k, f, ui::show_mode::redraw);
            }
            return 0;
        };
    };
    ui::Form form;
    form.frame = &frame_;
    form.entries = {
        {&g1n_, [this](ui::Kit& k, ui::Field& f) { return check_variable(k, whole_number(f)); }, pick("first")},
        {&g1f_, {}, {}},
        {&g1l_, [this](ui::Kit& k, ui::Field&) { return check_levels(k, g1f_, g1l_); }, {}},
        {&g2n_, [this](ui::Kit& k, ui::Field&) { return check_second(k); }, pick("second")},
        {&g2f_, {}, {}},
        {&g2l_, [this](ui::Kit& k, ui::Field&) { return check_levels(k, g2f_, g2l_); }, {}},
    };
    ui::form_open(kit, form, nullptr, frame_.row, frame_.column);
    int status = 1;
    while (ui::form_run(kit, form) == 0) {
        Anova2Request& r = request;
        if (check_variable(kit, whole_number(g1n_), &r.g1_description) != 0 || check_second(kit) != 0 ||
            check_variable(kit, whole_number(g2n_), &r.g2_description) != 0 ||
            check_levels(kit, g1f_, g1l_) != 0 || check_levels(kit, g2f_, g2l_) != 0)
            continue;
        r.g1 = whole_number(g1n_);
        r.lo1 = whole_number(g1f_);
        r.hi1 = whole_number(g1l_);
        r.g2 = whole_number(g2n_);
        r.lo2 = whole_number(g2f_);
        r.hi2 = whole_number(g2l_);
        status = 0;
        break;
    }
    ui::form_close(kit, form);
    return status;
}

int ask_responses(ui::Kit& kit, const datafile::DataFile& df, Anova2Request& request)
{
    for (;;) {
        ui::ListRequest list;
        list.capacity = std::max(1, df.nvars() - 2);
        if (ui::choose_variables(kit, &df, list) != 0) return 1;
        const std::vector<int>& items = list.items;
        if (std::find(items.begin(), items.end(), request.g1) != items.end() ||
            std::find(items.begin(), items.end(), request.g2) != items.end()) {
            ui::message_error(kit, kTitle, "You may not run the analysis on the group variables.");
            continue;
        }
        bool ok = true;
        for (int n : items) {
            datafile::VarInfo info;
            if (datafile::gettxt(df, n, info) != 0) {
                ui::errbox(kit, kTitle, ui::fmt("ERROR: Failure reading variable %d.", n), 0, 0);
                ok = false;
            } else if (info.is_text()) {
                ui::message_error(kit, kTitle, "ERROR: You cannot analyze a text variable.  Use TABTRANS first.");
                ok = false;
            }
            if (!ok) break;
        }
        if (!ok) continue;
        request.responses = items;
        return 0;
    }
}

int ask_options(ui::Kit& kit, Anova2Request& request)
{
    ui::Field frame = make_go_back();
    ui::Field p1 = make_option("AOV2_P1", 41, 8);
    ui::Field p2 = make_option("AOV2_P2", 42, 11);
    ui::Field s2 = make_option("AOV2_S2", 36, 15);
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&p1, {}, {}}, {&p2, {}, {}}, {&s2, {}, {}}};
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (rc != 0) return 1;
    auto yes = [](const ui::Field& f) { return ui::trim_right(f.text()) == "Yes"; };
    request.means1 = yes(p1);
    request.means2 = yes(p2);
    request.save_means2 = yes(s2);
    return 0;
}

} // namespace

int ask_anova2_request(ui::Kit& kit, const datafile::DataFile& df, Anova2Request& request)
{
    request.first = request.last = 0;
    if (ui::get_case_range(kit, &df, request.first, request.last) != 0) return 1;
    GroupForm groups(df);
    if (groups.run(kit, request) != 0) return 1;
    if (ask_responses(kit, df, request) != 0) return 1;
    return ask_options(kit, request);
}

} // namespace analyses::anova2
