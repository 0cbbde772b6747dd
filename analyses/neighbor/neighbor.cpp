#include "analyses/neighbor/neighbor.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analyses/neighbor/neighbor_compute.h"
#include "analyses/neighbor/neighbor_report.h"
#include "datafile/missing_value.h"
#include "datafile/selection.h"
#include "services/panels.h"
#include "services/printer_codes.h"
#include "services/report_file_sink.h"
#include "services/store_values.h"
#include "services/variable_fields.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/kit/kept_fields.h"
#include "ui/kit/key_codes.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"
#include "ui/select/get_case_range.h"
#include "ui/text/field_numbers.h"

namespace analyses::neighbor {

namespace {

namespace role = ui::field_role;
namespace flag = ui::field_flag;
constexpr const char* kTitle = "NEIGHBOR";
constexpr int kSlots = 30;
constexpr int kVisible = 5;

struct Request {
    int first = 0, last = 0;
    int variety = 0, yield = 0, plot = 0;
    int decimals = 0;
    Marginal option = Marginal::ignore;
    std::vector<int> breakpoints;
    int iterations = 5;
    bool store = false;
};

ui::Field box(const char* name, int column, int row, int width, int height, const std::string& text)
{
    ui::Field f = services::make_panel_box(name, column, row, width, height, 1, text);
    f.set_title("~4~~A~ NEIGHBOR ~3~~");
    return f;
}

ui::Field number_field(const char* name, int column, int row, int width)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .level = 1,
                           .flags = static_cast<std::uint16_t>(role::text_input | flag::replace_first), .colour = 1});
}

int ask_range(ui::Kit& kit, const datafile::DataFile& df, Request& q)
{
    for (;;) {
        if (ui::get_case_range(kit, &df, q.first, q.last) != 0) return 1;
        if (q.last - q.first >= 3) return 0;
        ui::message_error(kit, kTitle, "ERROR: Not enough cases for NEIGHBOR analysis!");
    }
}

int ask_variables(ui::Kit& kit, const datafile::DataFile& df, Request& q)
{
    ui::Field frame = box("NBR_VBOR", 19, 7, 42, 10,
                          "\n   Enter the variable number\n   which contains your varieties:\n"
                          "\n   Enter the variable number\n   which contains your yields:\n"
                          "\n   Enter the variable number which\n   contains your plot numbers:");
    ui::Field vvar = number_field("NBR_VVAR", 53, 9, 5), yvar = number_field("NBR_YVAR", 53, 12, 5),
              pvar = number_field("NBR_PVAR", 53, 15, 5);
    for (ui::Field* f : {&vvar, &yvar, &pvar}) ui::set_field_range(*f, 1, df.nvars());
    auto check = [&df, &q, &yvar](ui::Kit& k, ui::Field& f) {
        const std::optional<int> n = ui::parse_whole(f.text());
        datafile::VarInfo info;
        if (!n || datafile::gettxt(df, *n, info) != 0) {
            ui::errbox(k, kTitle, "ERROR: Failure while reading that variable.", 0, 0);
            return 1;
        }
        if (info.is_text()) {
            ui::message_error(k, kTitle, "ERROR: You cannot use a TEXT variable!");
            return 1;
        }
        f.set_text(ui::fmt("%3d", *n));
        ui::show_field(k, f, ui::show_mode::redraw);
        if (&f == &yvar) q.decimals = info.right;
        return 0;
    };
    const ui::FieldFunction help = services::pick_variable_help(df, 2, " select a variable (press ESC to quit)");
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&vvar, check, help}, {&yvar, check, help}, {&pvar, check, help}};
    ui::form_open(kit, form, nullptr, 0, 0);
    int status = 1;
    while (ui::form_run(kit, form) == 0) {
        if (check(kit, vvar) != 0 || check(kit, yvar) != 0 || check(kit, pvar) != 0) continue;
        q.variety = ui::read_whole(vvar.text());
        q.yield = ui::read_whole(yvar.text());
        q.plot = ui::read_whole(pvar.text());
        const char* clash = q.yield == q.variety ? "ERROR:  Yield and Variety cannot be the same variable!"
                            : q.yield == q.plot  ? "ERROR:  Yield and Plot cannot be the same variable!"
                            : q.plot == q.variety ? "ERROR:  Plot and Variety cannot be the same variable!"
                                                  : nullptr;
        if (clash == nullptr) {
            status = 0;
            break;
        }
        if (ui::message_error(kit, kTitle, clash) != 0) break;
    }
    ui::form_close(kit, form);
    return status;
}

int ask_option(ui::Kit& kit, Request& q)
{
    ui::Field frame = box("NBR_BORB", 9, 4, 62, 16,
                          "\n   The Treatment of Marginal Plots:\n"
                          "\n   Marginal plots are plots which have no neighbour on one"
                          "\n   side. Excluding them from the analysis is the cleanest"
                          "\n   solution, but the loss of information this brings may"
                          "\n   outweigh it: they can instead be compared with the two"
                          "\n   plots on their other side.\n\n\n\n\n"
                          "\n        (Press space bar to cycle between the options)");
    ui::Field choice = ui::make_field(
        {.name = "NBR_BORQ", .column = 12, .row = 16, .width = 56, .level = 1, .flags = role::text_input,
         .colour = 1, .input_type = ui::input_type::choice,
         .choices = "/A/                 Ignore marginal plots                 / Compare marginal plots with two plots on one side only /",
         .text = "                 Ignore marginal plots                 "});
    services::OpenWindow shown(kit, frame);
    ui::show_field(kit, choice, ui::show_mode::redraw);
    for (;;) {
        const int key = ui::edit_field(kit, choice, ui::edit_input_colour);
        if (key == ui::key::esc) return 1;
        if (key == ui::key::enter || key == ui::key::enter_unchanged) break;
    }
    const std::string text = choice.text();
    q.option = text.size() > 1 && text[1] == 'C' ? Marginal::compare : Marginal::ignore;
    return 0;
}

// The 30 breakpoint slots, five on screen; 0 after F10, 1 after Esc.
int ask_breakpoints(ui::Kit& kit, Request& q)
{
    ui::Field frame = box("NBR_BPTB", 12, 1, 57, 23,
                          "\n  Enter breakpoints:\n"
                          "\n  Breakpoints are the values of n for which no physical"
                          "\n  relationship exists between plot n and plot n+1: the"
                          "\n  end of a strip. Plots whose yield is missing are"
                          "\n  breakpoints as well.\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
                          "               (Press F10 when finished.)");
    std::array<ui::Field, kVisible> labels, values;
    for (int r = 0; r < kVisible; ++r) {
        labels[static_cast<std::size_t>(r)] = ui::make_field(
            {.name = "NBR_BPTP", .column = 25, .row = 16 + r, .width = 21, .level = 1, .flags = role::text, .colour = 0});
        values[static_cast<std::size_t>(r)] = number_field("NBR_BPTI", 48, 16 + r, 7);
    }
    std::array<int, kSlots> slot{};
    services::OpenWindow shown(kit, frame);
    int top = 0, at = 0;
    auto draw = [&] {
        for (int r = 0; r < kVisible; ++r) {
            const int s = top + r;
            ui::Field& label = labels[static_cast<std::size_t>(r)];
            ui::Field& value = values[static_cast<std::size_t>(r)];
            label.set_text(ui::fmt("Breakpoint Number %2d:", s + 1));
            value.set_text(slot[static_cast<std::size_t>(s)] != 0 ? ui::fmt("%4d   ", slot[static_cast<std::size_t>(s)]) : "");
            ui::show_field(kit, label, ui::show_mode::redraw);
            ui::show_field(kit, value, ui::show_mode::redraw);
        }
    };
    draw();
    for (;;) {
        ui::Field& field = values[static_cast<std::size_t>(at - top)];
        const int key = ui::edit_field(kit, field, ui::edit_input_colour);
        if (key == ui::key::esc) return 1;
        if (key == ui::key::f10) break;
        const bool down = key == ui::key::enter || key == ui::key::enter_unchanged || key == ui::key::right ||
                          key == ui::key::down;
        const bool up = key == ui::key::backspace || key == ui::key::left || key == ui::key::up;
        if (!down && !up) continue;
        const std::string text = field.text();
        const bool blank = text.find_first_not_of(' ') == std::string::npos;
        const std::optional<int> typed = blank ? std::optional<int>(0) : ui::parse_whole(text);
        if (!typed) {
            ui::beep(kit);
            continue;
        }
        slot[static_cast<std::size_t>(at)] = *typed;
        if (down && at < kSlots - 1) ++at;
        if (up && at > 0) --at;
        // The cursor keeps to the middle three rows while slots remain beyond.
        if (at - top > 3 && top + kVisible < kSlots) ++top;
        if (at - top < 1 && top > 0) --top;
        draw();
    }
    for (int v : slot)
        if (v != 0) q.breakpoints.push_back(v);
    return 0;
}

int ask_iterations(ui::Kit& kit, Request& q)
{
    ui::Field frame = box("NBR_ITRB", 13, 6, 54, 11,
                          "\n  Number of Iterations:\n"
                          "\n  The adjusted means are found by iteration; 5"
                          "\n  iterations generally give sufficient accuracy.\n\n\n\n"
                          "\n  How many iterations would you like (1-20)?");
    ui::Field count = number_field("NBR_ITRQ", 58, 15, 5);
    count.set_text("  5  ");
    ui::restore_kept(kit, {&count});
    services::OpenWindow shown(kit, frame);
    for (;;) {
        ui::show_field(kit, count, ui::show_mode::redraw);
        const int key = ui::edit_field(kit, count, ui::edit_input_colour);
        if (key == ui::key::esc) return 1;
        if (key != ui::key::enter && key != ui::key::enter_unchanged) continue;
        ui::keep(kit, {&count});
        const std::optional<int> k = ui::parse_whole(count.text());
        if (k && *k >= 1 && *k <= 20) {
            q.iterations = *k;
            return 0;
        }
        ui::message_error(kit, kTitle, "ERROR: You must use from 1 to 20 iterations.");
    }
}

struct Reading {
    std::vector<Plot> kept;
    std::vector<int> missing_plots;
};

// 0 read, 1 when the run ends (the message has been shown).
int read_whole_value(ui::Kit& kit, const datafile::DataFile& df, int n, int c, const char* unreadable,
                     const char* missing, const char* outside, int& out)
{
    datafile::VarValue v;
    if (datafile::getvar(df, n, v) != 0) {
        ui::errbox(kit, kTitle, ui::fmt(unreadable, c), 0, 0);
        return 1;
    }
    if (v.number == datafile::missing_value()) {
        ui::message_error(kit, kTitle, ui::fmt(missing, c));
        return 1;
    }
    const double whole = std::trunc(static_cast<double>(v.number));
    if (!(whole >= -32768 && whole <= 32767)) {
        ui::message_error(kit, kTitle, ui::fmt(outside, c));
        return 1;
    }
    out = static_cast<int>(whole);
    return 0;
}

int read_plots(ui::Kit& kit, datafile::DataFile& df, const Request& q, Reading& r)
{
    ui::Progress progress(kit, {.column = 29, .row = 9, .title = kTitle, .label = "  Reading Case:", .width = 23,
                                .counter_offset = 16});
    progress.start();
    for (int c = q.first; c <= q.last; ++c) {
        progress.update(c);
        if (datafile::getcase(df, c) != 0) {
            if (ui::errbox(kit, kTitle, ui::fmt("ERROR: Failure getting case number %d from file.", c), 0, 0) != 0)
                return 1;
            continue;
        }
        if (datafile::case_selected() == 0) continue;
        Plot p;
        if (read_whole_value(kit, df, q.plot, c, "FATAL ERROR: Failure while reading plot variable in case %d.",
                             "FATAL ERROR: Missing plot value in case %d: Case ignored.",
                             "FATAL ERROR: Plot value outside -32768 to 32767 in case %d.", p.plot) != 0 ||
            read_whole_value(kit, df, q.variety, c, "FATAL ERROR: Failure while reading variety in case %d.",
                             "FATAL ERROR: Missing variety value in case %d: Case ignored.",
                             "FATAL ERROR: Variety value outside -32768 to 32767 in case %d.", p.variety) != 0)
            return 1;
        datafile::VarValue y;
        if (datafile::getvar(df, q.yield, y) != 0) {
            if (ui::errbox(kit, kTitle, ui::fmt("ERROR: Failure while reading variable %d in case %d.", q.yield, c), 0,
                           0) != 0)
                return 1;
            r.missing_plots.push_back(p.plot);
            continue;
        }
        if (y.number == datafile::missing_value()) {
            if (ui::msgbox(kit, kTitle, ui::fmt("WARNING: Missing yield value in case %d: Case ignored.", c), 0, 0) != 0)
                return 1;
            r.missing_plots.push_back(p.plot);
            continue;
        }
        p.yield = y.number;
        r.kept.push_back(p);
    }
    progress.show(q.last);
    return 0;
}

void not_enough(ui::Kit& kit) { ui::message_error(kit, kTitle, "ERROR: Not enough cases for NEIGHBOR analysis!"); }

int run(ui::Kit& kit, datafile::DataFile& df, ui::Report& report)
{
    Request q;
    if (ask_range(kit, df, q) != 0 || ask_variables(kit, df, q) != 0 || ask_option(kit, q) != 0 ||
        ask_breakpoints(kit, q) != 0 || ask_iterations(kit, q) != 0)
        return 1;
    const int answer = ui::ask_yes_no(kit, kTitle, "Would you like to add the results to the end of your datafile?");
    if (answer < 0) return 1;
    q.store = answer == 1;

    Reading r;
    if (read_plots(kit, df, q, r) != 0) return 1;
    if (r.kept.size() < 4) {
        not_enough(kit);
        return 1;
    }
    int count = 0;
    const std::optional<Layout> layout = lay_out(r.kept, q.breakpoints, r.missing_plots, count);
    if (!layout) {
        ui::message_error(kit, kTitle,
                          ui::fmt("ERROR: The trial needs %d breakpoints; at most %d can be held.", count, kMaxBreakpoints));
        return 1;
    }
    ui::Field wait = box("NBR_WAIT", 29, 9, 23, 5, "\n  Please wait:\n     Calculating and\n     Generating Output");
    std::optional<services::OpenWindow> waiting;
    waiting.emplace(kit, wait);
    const Estimates est = adjust(*layout, q.option, q.iterations);
    if (est.taking_part == 0) {
        waiting.reset();
        not_enough(kit);
        return 1;
    }
    const int v = static_cast<int>(est.codes.size());
    if (q.store && df.ncases() + v > datafile::kMaxCases) {
        waiting.reset();
        ui::message_error(kit, kTitle, ui::fmt("ERROR: The data file has no room for the %d cases of the means", v));
        q.store = false;
        waiting.emplace(kit, wait);
    }

    services::ReportFileSink out(report);
    write_neighbor_header(out, {.data_file_name = df.name(), .title = df.title(),
                                .codes = services::configured_printer_codes(), .first = q.first, .last = q.last});
    write_variety_table(out, "Preliminary Ranking, before NEIGHBOR analysis", est.codes, est.plain_mean,
                        est.plain_reps, est.grand_mean, q.decimals);
    write_components(out, components(*layout, est, q.option));
    const std::vector<int> order = write_variety_table(out, "Yields and Ranking after NEIGHBOR analysis", est.codes,
                                                       est.e, est.reps, est.grand_mean, q.decimals);
    write_map(out, *layout, est);
    waiting.reset();
    if (q.store) {
        const int first = df.ncases() + 1;
        const services::StoreOutcome stored =
            services::store_values(df, first, first + v - 1, [&](services::CaseValues& c) {
                const int i = order[static_cast<std::size_t>(c.case_number() - first)];
                c.set(q.variety, est.codes[static_cast<std::size_t>(i)]);
                c.set(q.yield, est.e[static_cast<std::size_t>(i)]);
                return services::CaseAction::write;
            });
        if (!stored.ok())
            ui::errbox(kit, kTitle,
                       stored.failed_call ? ui::fmt("ERROR : %s() failed", stored.failed_call)
                                          : std::string("ERROR: The adjusted means could not be stored"),
                       0, 0);
    }
    return 0;
}

} // namespace

int neighbor_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    ui::clear_screen(kit);
    ui::Field title = services::make_title_panel({.name = "NBRTITLE", .column = 21, .row = 8, .width = 39, .height = 7,
                                                  .spaced_name = " N E I G H B O R ",
                                                  .purpose = {"", "      Nearest Neighbor Analysis"}});
    services::show_title_panel(kit, title);
    ui::Report report;
    if (report.open() != 0) {
        ui::errbox(kit, kTitle, "ERROR: The report file cannot be opened", 0, 0);
        return 1;
    }
    const int status = run(kit, *active, report);
    ui::clear_screen(kit);
    if (status != 0) {
        report.discard(kit);
        return 1;
    }
    report.finish(kit);
    return 0;
}

} // namespace analyses::neighbor
