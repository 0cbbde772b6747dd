#include "analyses/ttest/ttest_dialog.h"

#include <array>

#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/pick_variable.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace analyses::ttest {

namespace {

namespace flag = ui::field_flag;

constexpr const char* kTitle = "T-TEST";
constexpr std::uint16_t kBox = flag::display | flag::border | flag::kit_0200 | flag::show_edit;
constexpr std::uint16_t kWhole = flag::input | flag::show_edit | flag::stay_at_end | flag::replace_first;

ui::Field make_sample_box()
{
    const char* text = "\n"
                       "   SAMPLE 1:\n"
                       "      What is the variable number?\n"
                       "      What is the first case number?\n"
                       "      What is the last case number?\n"
                       "\n"
                       "   SAMPLE 2:\n"
                       "      What is the variable number?\n"
                       "      What is the first case number?\n"
                       "      What is the last case number?\n";
    return ui::make_field({.name = "TT_SIBOR", .column = 17, .row = 6, .width = 46, .height = 11, .level = 1,
                           .flags = kBox, .colour = 0, .title = "~4~~A~ T-TEST: Sample information ~3~~",
                           .text = text});
}

ui::Field make_number_field(const char* name, int row)
{
    return ui::make_field({.name = name, .column = 54, .row = row, .width = 7, .level = 1, .flags = kWhole,
                           .colour = 1, .extension = true});
}

// The checks of the six fields: each stores what it accepted, for the
// overlap checks of the fields after it.
class SampleChecks {
public:
    SampleChecks(const datafile::DataFile& df, TtestRequest& request) : df_(df), r_(request) {}

    int variable(ui::Kit& kit, ui::Field& f, int s)
    {
        const int v = ui::read_whole(f.text());
        datafile::VarInfo info;
        if (datafile::gettxt(df_, v, info) != 0) {
            ui::errbox(kit, kTitle, "ERROR: Failure while reading that variable.", 0, 0);
            return 1;
        }
        if (info.is_text()) {
            ui::message_error(kit, kTitle, "ERROR: You cannot use a TEXT variable!");
            return 1;
        }
        SampleRequest& x = r_.s[s];
        x.variable = v;
        x.name = info.description;
        x.decimals = info.right;
        show(kit, f, v);
        return 0;
    }

    int first(ui::Kit& kit, ui::Field& f, int s)
    {
        const int a = ui::read_whole(f.text());
        const SampleRequest& one = r_.s[0];
        if (s == 1 && r_.s[1].variable == one.variable && one.first <= a && a <= one.last)
            return refuse(kit, "ERROR: That causes your two samples to overlap.");
        if (a <= 0) return refuse(kit, "You've got to be kidding!");
        if (a > df_.ncases()) return refuse(kit, ui::fmt("ERROR: There are only %d cases in the file.", df_.ncases()));
        r_.s[s].first = a;
        show(kit, f, a);
        return 0;
    }

    int last(ui::Kit& kit, ui::Field& f, int s)
    {
        const int a = ui::read_whole(f.text());
        const SampleRequest& one = r_.s[0];
        const SampleRequest& two = r_.s[1];
        if (a < r_.s[s].first) return refuse(kit, "ERROR: That is before your first case!");
        if (s == 1 && two.variable == one.variable && a >= one.first && one.last >= two.first)
            return refuse(kit, "ERROR: That causes your two samples to overlap.");
        if (a <= 0) return refuse(kit, "You've got to be kidding!");
        if (a > df_.ncases()) return refuse(kit, ui::fmt("ERROR: There are only %d cases in the file.", df_.ncases()));
        r_.s[s].last = a;
        show(kit, f, a);
        return 0;
    }

private:
    static int refuse(ui::Kit& kit, const std::string& text)
    {
        ui::message_error(kit, kTitle, text);
        return 1;
    }
    static void show(ui::Kit& kit, ui::Field& f, int value)
    {
        f.set_text(ui::fmt("%4d", value));
        ui::show_field(kit, f, ui::show_mode::redraw);
    }

    const datafile::DataFile& df_;
    TtestRequest& r_;
};

} // namespace

int ask_samples(ui::Kit& kit, const datafile::DataFile& df, TtestRequest& request)
{
    ui::Field frame = make_sample_box();
    std::array<ui::Field, 6> fields{
        make_number_field("TT_S1VNO", 8),  make_number_field("TT_S1FRC", 9),  make_number_field("TT_S1LSC", 10),
        make_number_field("TT_S2VNO", 13), make_number_field("TT_S2FRC", 14), make_number_field("TT_S2LSC", 15)};
    SampleChecks checks(df, request);
    auto pick = [&df](ui::Kit& k, ui::Field& f) {
        const int n = ui::pick_variable(k, &df, " select a variable (press ESC to quit)", 0, 0);
        if (n > 0) {
            f.set_text(ui::fmt("%4d", n));
            ui::show_field(k, f, ui::show_mode::redraw);
        }
        return 0;
    };
    ui::Form form;
    form.frame = &frame;
    for (int s = 0; s < 2; ++s) {
        ui::Field* f = &fields[static_cast<std::size_t>(3 * s)];
        form.entries.push_back({f, [&checks, s](ui::Kit& k, ui::Field& x) { return checks.variable(k, x, s); }, pick});
        form.entries.push_back({f + 1, [&checks, s](ui::Kit& k, ui::Field& x) { return checks.first(k, x, s); }});
        form.entries.push_back({f + 2, [&checks, s](ui::Kit& k, ui::Field& x) { return checks.last(k, x, s); }});
    }
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    const int status = ui::form_run(kit, form);
    ui::form_close(kit, form);
    return status;
}

int ask_alpha(ui::Kit& kit, TtestRequest& request)
{
    ui::Field frame = ui::make_field({.name = "TT_ALBOR", .column = 13, .row = 10, .width = 53, .height = 3,
                                      .level = 1, .flags = kBox, .colour = 0,
                                      .title = "~4~~A~ T-TEST: Significance Level ~3~~",
                                      .text = "\n  Press the space bar to select an alpha value:\n"});
    ui::Field alpha = ui::make_field({.name = "TT_ALPHA", .column = 61, .row = 11, .width = 4, .level = 1,
                                      .flags = flag::input | flag::show_edit, .colour = 1,
                                      .input_type = ui::input_type::choice, .choices = "/A/0.05/0.01/0.10/",
                                      .text = "0.05"});
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&alpha, {}, {}}};
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    const int status = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (status == 0) request.alpha = ui::read_real(alpha.text());
    return status;
}

} // namespace analyses::ttest
