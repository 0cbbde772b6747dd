#include "analyses/curves/curves.h"

#include <vector>

#include "analyses/curves/curves_plot.h"
#include "datafile/missing_value.h"
#include "datafile/selection.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "services/report_header.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"
#include "ui/select/get_case_range.h"
#include "ui/select/pick_variable.h"
#include "ui/text/field_numbers.h"

namespace analyses::curves {

namespace {

namespace role = ui::field_role;

constexpr const char* kTitle = "CURVES";

struct Curve {
    int variable = 0;
    int zero = 0;
    double divisor = 1;
    char symbol = ' ';
    std::string description;
};

int refuse(ui::Kit& kit, const std::string& text) { return ui::message_error(kit, kTitle, text); }

ui::Field panel(const char* name, int column, int row, int width, int height, const char* title, const char* text)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .height = height, .level = 1,
                           .flags = role::panel, .colour = 0, .title = title, .text = text});
}

// 0 with the number of curves, 1 on Esc.
int ask_count(ui::Kit& kit, const datafile::DataFile& df, int& n)
{
    ui::Field box = panel("PLOT_CRV", 1, 20, 65, 3, nullptr, "\n Enter the number of curves you want to plot on one graph :\n");
    ui::Field count = ui::make_field({.name = "PLOTINP", .column = 61, .row = 21, .width = 4, .level = 1,
                                      .flags = role::number_input, .colour = 1, .extension = true});
    ui::set_field_range(count, 1, df.nvars());
    ui::Form form;
    form.frame = &box;
    form.entries = {{&count}};
    ui::form_open(kit, form, kTitle, 0, 0);
    const int status = ui::form_run(kit, form);
    ui::form_close(kit, form);
    n = ui::read_whole(count.text());
    return status;
}

int ask_curves(ui::Kit& kit, const datafile::DataFile& df, std::vector<Curve>& curves)
{
    ui::Field box = panel("CURBORD", 2, 2, 76, 13, "~4~~A~ Press <F1> for a list of variables ~3~~",
                          "\n CURVE NUMBER :\n"
                          "\n      For each curve enter variable number, 'ZERO-POINT' (= SUBTRAHEND)     \n"
                          "                 SCALE (= DIVISOR) and SYMBOL (one character)               \n"
                          "\n Enter the values for the following\n"
                          "\n      Variable number to plot :\n"
                          "                SYMBOL to use :\n"
                          "      ZERO-POINT (SUBTRAHEND) :\n"
                          "               SCALE (DIVISOR):\n");
    ui::Field variable = ui::make_field({.name = "VARINP", .column = 34, .row = 10, .width = 4, .level = 1,
                                         .flags = role::number_input, .colour = 1, .extension = true});
    ui::Field symbol = ui::make_field({.name = "SYMINP", .column = 34, .row = 11, .width = 1, .level = 1,
                                       .flags = role::text_input, .colour = 1});
    ui::Field zero = ui::make_field({.name = "SUBINP", .column = 34, .row = 12, .width = 4, .level = 1,
                                     .flags = role::number_input, .colour = 1, .extension = true});
    ui::Field divisor = ui::make_field({.name = "DIVINP", .column = 34, .row = 13, .width = 7, .level = 1,
                                        .flags = role::text_input, .colour = 1});
    ui::set_field_range(variable, 1, df.nvars());
    ui::set_field_range(zero, -9999, 9999);
    auto pick = [&df](ui::Kit& k, ui::Field& f) {
        const int n = ui::pick_variable(k, &df, " select a variable (press ESC to quit)", 2, 0);
        if (n > 0) {
            f.set_text(ui::fmt("%-3d", n));
            ui::show_field(k, f, ui::show_mode::redraw);
        }
        return 0;
    };
    ui::Form form;
    form.frame = &box;
    form.entries = {{&variable, {}, pick}, {&symbol}, {&zero}, {&divisor}};
    const auto fresh = [&] {
        for (ui::Field* f : {&variable, &symbol, &zero}) f->set_text("");
        divisor.set_text("1.000");
    };
    fresh();
    ui::form_open(kit, form, nullptr, 2, 0);
    int status = 0;
    for (std::size_t i = 0; i < curves.size() && status == 0;) {
        box.set_row_text(1, ui::fmt(" CURVE NUMBER : %-2d", static_cast<int>(i + 1)));
        ui::show_field(kit, box, ui::show_mode::redraw);
        for (ui::Field* f : {&variable, &symbol, &zero, &divisor}) ui::show_field(kit, *f, ui::show_mode::redraw);
        if (ui::form_run(kit, form) != 0) {
            status = 1;
            break;
        }
        Curve c;
        c.variable = ui::read_whole(variable.text());
        datafile::VarInfo info;
        if (datafile::gettxt(df, c.variable, info) != 0) {
            ui::errbox(kit, kTitle, "ERROR : gettxt() failed", 0, 0);
            continue;
        }
        if (info.is_text()) {
            refuse(kit, ui::fmt("ERROR : Number %d is a text variable", c.variable));
            continue;
        }
        c.zero = ui::read_whole(zero.text());
        // Text that is no number reads as 0 and is refused with it.
        c.divisor = ui::is_real_text(divisor.text()) ? ui::read_real(divisor.text()) : 0.0;
        if (!(c.divisor > 0)) {
            refuse(kit, "ERROR : Divisor cannot be less than or equal to zero");
            continue;
        }
        // An empty symbol field draws a blank.
        const std::string s = symbol.text();
        c.symbol = s.empty() || s[0] == '\0' ? ' ' : s[0];
        c.description = info.description;
        curves[i++] = c;
        fresh();
    }
    ui::form_close(kit, form);
    return status;
}

void write_header(services::ReportSink& out, const services::PrinterCodes& codes, const datafile::DataFile& df,
                  int first, int last, const std::vector<Curve>& curves)
{
    services::write_report_header(out,
                                  {.data_file = "\n\n         Data file : %s%s%s\n",
                                   .title = "          Title : %s\n\n\n",
                                   .function = "          Function : CURVES\n",
                                   .case_range = "          Data case no. %d to %d\n\n"},
                                  codes, df.name(), df.title(), first, last);
    out.write("Var. No.     0-Point       Divisor      Symbol      Text");
    for (const Curve& c : curves)
        out.print("\n  %4d         %4d        %s          %c       %s", c.variable, c.zero,
                  divisor_text(c.divisor).c_str(), c.symbol, c.description.c_str());
    out.write(codes.compressed_on);
    out.write("\n\nCase No.   0        10        20        30        40        50        60        70        80        90"
              "       100\n");
    out.write(std::string(114, '-') + "\r\n");
}

// The missing-value box: false when the user ends the run with Esc.
bool tell_missing(ui::Kit& kit, int c, int variable)
{
    ui::Field box = ui::make_field({.name = "MISSVALC", .column = 7, .row = 9, .width = 65, .height = 3, .level = 3,
                                    .flags = role::message_box, .colour = 0,
                                    .title = "~4~~A~ CURVES: Press ENTER to continue, ESC to abort ~3~~"});
    box.set_row_text(1, ui::fmt("  ERROR: Missing values in data case %d, variable %d : ignored", c, variable));
    ui::show_field(kit, box, ui::show_mode::window);
    const int key = ui::read_key(kit);
    ui::close_field(kit, box);
    return key != ui::key::esc;
}

int draw(ui::Kit& kit, datafile::DataFile& df, int first, int last, const std::vector<Curve>& curves,
         services::ReportSink& out)
{
    ui::Progress progress(kit, {.column = 27, .row = 11});
    progress.start();
    for (int c = first; c <= last; ++c) {
        if (datafile::getcase(df, c) != 0) {
            ui::errbox(kit, kTitle, "ERROR : getcase() failed", 0, 0);
            return 1;
        }
        progress.show(c);
        if (datafile::case_selected() == 0) continue;
        std::string line = empty_line(c);
        for (const Curve& curve : curves) {
            datafile::VarValue v;
            if (datafile::getvar(df, curve.variable, v) != 0 || v.number == datafile::missing_value()) {
                if (!tell_missing(kit, c, curve.variable)) return 1;
                continue;
            }
            line[static_cast<std::size_t>(plot_column(v.number, curve.zero, curve.divisor))] = curve.symbol;
        }
        out.write(line + "\n");
    }
    return 0;
}

} // namespace

int curves_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    datafile::DataFile& df = *active;
    ui::Field title = services::make_title_panel({.name = "CRV_HEDR",
                                                  .column = 3,
                                                  .width = 74,
                                                  .height = 10,
                                                  .spaced_name = " C U R V E S ",
                                                  .purpose = {"   Purpose:",
                                                              "      Print one or more curves on the same figure."}});
    services::show_title_panel(kit, title);
    ui::Field esc = panel("CRV_ESCB", 1, 1, 50, 3, nullptr, "\n   Press <ESC> to return to the main VERDA menu.  \n");
    ui::Form frame;
    frame.frame = &esc;
    ui::form_open(kit, frame, kTitle, 20, 0);
    int n = 0;
    std::vector<Curve> curves;
    bool asked = ask_count(kit, df, n) == 0;
    if (asked) {
        curves.resize(static_cast<std::size_t>(n));
        asked = ask_curves(kit, df, curves) == 0;
    }
    ui::form_close(kit, frame);
    if (!asked) return 1;
    int first = 0, last = 0;
    if (ui::get_case_range(kit, &df, first, last) != 0) {
        refuse(kit, "ERROR : getsetrange() failed");
        return 1;
    }
    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink sink(report);
    const services::PrinterCodes codes = services::configured_printer_codes();
    write_header(sink, codes, df, first, last, curves);
    if (draw(kit, df, first, last, curves, sink) != 0) {
        report.discard(kit);
        return 1;
    }
    sink.write(std::string(114, '-') + "\r\n");
    sink.write(codes.compressed_off);
    ui::msgbox(kit, "Press <ENTER> to continue", "The lines in the view option window will be truncated", 0, 0);
    report.finish(kit);
    return 0;
}

} // namespace analyses::curves
