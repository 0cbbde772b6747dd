#include "analyses/range/range_dialog.h"

#include <cmath>
#include <iterator>
#include <string>

#include "services/panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/pick_variable.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace analyses::range {

namespace {

int item_position(const ui::Field& f, const char* const* items, int count)
{
    const std::string text = ui::trim_right(f.text());
    for (int i = 0; i < count; ++i)
        if (text == items[i]) return i + 1;
    return 0;
}

} // namespace

RangeRequest read_request(const ParameterPanel& p)
{
    RangeRequest r;
    r.n = ui::read_whole(p.means.text());
    r.disk = p.idisk.text().starts_with("D");
    r.first = ui::read_whole(p.fcase.text());
    r.variable = ui::read_whole(p.varno.text());
    r.params.test = static_cast<RangeTest>(item_position(p.itest, kTestItems, static_cast<int>(std::size(kTestItems))));
    r.params.alpha = ui::read_real(p.alpha.text());
    r.params.mse = ui::read_real(p.iems.text());
    r.params.r = ui::read_whole(p.iobs.text());
    r.params.df = ui::read_whole(p.idf.text());
    return r;
}

bool alpha_supported(RangeTest test, double alpha)
{
    return !(alpha == 0.10 && (test == RangeTest::tukey || test == RangeTest::snk));
}

const char* test_name(RangeTest test)
{
    const int i = static_cast<int>(test);
    return i >= 1 && i <= static_cast<int>(std::size(kTestItems)) ? kTestItems[i - 1] : "RANGE";
}

Validity check_request(const RangeRequest& q, const datafile::DataFile* df)
{
    const RangeParams& p = q.params;
    bool ok = q.n > 2 && p.df > 0 && p.test != RangeTest::none && p.alpha > 0 && p.mse > 0 &&
              std::isfinite(p.mse) && p.r > 0;
    if (q.disk) {
        // The means must come from a numeric variable of the file.
        const datafile::VarInfo* v = df != nullptr ? df->var(q.variable) : nullptr;
        ok = ok && df != nullptr && q.first > 0 && q.first <= df->ncases() && v != nullptr && !v->is_text();
    }
    if (!ok) return Validity::incomplete;
    if (!alpha_supported(p.test, p.alpha)) return Validity::alpha_unsupported;
    return Validity::valid;
}

void refuse_alpha(ui::Kit& kit, RangeTest test)
{
    ui::msgbox(kit, test_name(test), "This alpha level is not supported in this version.", 0, 0);
}

int ask_parameters(ui::Kit& kit, ParameterPanel& p, const datafile::DataFile* df)
{
    auto alpha_check = [&p](ui::Kit& k, ui::Field& f) {
        const RangeTest test =
            static_cast<RangeTest>(item_position(p.itest, kTestItems, static_cast<int>(std::size(kTestItems))));
        if (alpha_supported(test, ui::read_real(f.text()))) return 0;
        refuse_alpha(k, test);
        return 1;
    };
    auto pick = [df](ui::Kit& k, ui::Field& f) {
        if (df == nullptr) {
            ui::show_help(k, f);
            return 0;
        }
        const int n = ui::pick_variable(k, df, "Variable of means: Select a variable (press ESC to quit)", 0, 0);
        if (n > 0) {
            f.set_text(ui::fmt("%-3d", n));
            ui::show_field(k, f, ui::show_mode::redraw);
        }
        return 0;
    };
    ui::Form form;
    form.frame = &p.frame;
    form.entries = {{&p.ofile, {}, {}},   {&p.itest, {}, {}}, {&p.idisk, {}, {}},
                    {&p.means, {}, {}},   {&p.fcase, {}, {}}, {&p.alpha, alpha_check, {}},
                    {&p.varno, {}, pick}, {&p.iems, ui::check_real_number, {}}, {&p.iobs, {}, {}},
                    {&p.idf, {}, {}}};
    return ui::form_run(kit, form);
}

void type_means(ui::Kit& kit, int n, std::vector<double>& means)
{
    ui::Field box = make_b_keybrd();
    ui::Field number = make_o_meann();
    ui::Field value = make_i_kmean();
    services::OpenWindow window(kit, box);
    ui::Form form;
    form.frame = &box;
    form.entries = {{&number, {}, {}}, {&value, ui::check_real_number, {}}};
    for (int i = 1; i <= n; ++i) {
        number.set_text(ui::fmt("%4d", i));
        value.set_text("");
        ui::show_field(kit, number, ui::show_mode::redraw);
        ui::show_field(kit, value, ui::show_mode::redraw);
        if (ui::form_run(kit, form) != 0) return;
        means.push_back(ui::read_real(value.text()));
    }
}

} // namespace analyses::range
