#include "analyses/lp/lp.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>

#include "analyses/lp/lp_report.h"
#include "analyses/lp/lp_simplex.h"
#include "datafile/cp437.h"
#include "datafile/errors.h"
#include "datafile/missing_value.h"
#include "services/panels.h"
#include "services/printer_codes.h"
#include "services/report_file_sink.h"
#include "services/variable_fields.h"
#include "ui/dialogs/dialogs.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"

namespace analyses::lp {

namespace {

namespace role = ui::field_role;
constexpr const char* kBox = "Press <ENTER> to continue";

void fail(ui::Kit& kit, const std::string& text) { ui::message_error(kit, kBox, text); }

// The checks on the problem's size, before anything is read.
bool size_checked(ui::Kit& kit, const datafile::DataFile& df)
{
    if (df.nvars() < 1 || df.ncases() < 1) {
        fail(kit, "ERROR : Your data file has no variables or cases");
        return false;
    }
    const int rows = df.ncases() - 1, columns = df.nvars() - 2;
    if (rows < 1) {
        fail(kit, "ERROR : The problem in the data file has no rows");
        return false;
    }
    if (rows > kMaxRows) {
        fail(kit, ui::fmt("ERROR : The problem in the data file has %d rows.  Maximum = %d", rows, kMaxRows));
        return false;
    }
    if (columns < 1) {
        fail(kit, "ERROR : The problem in the data file has no columns");
        return false;
    }
    if (2 * rows + columns > kMaxAugmentedColumns) {
        fail(kit, ui::fmt("ERROR : The augmented problem has %d columns.  Maximum = %d", 2 * rows + columns,
                          kMaxAugmentedColumns));
        return false;
    }
    return true;
}

// 0 by row, 1 by column, -1 on Esc.
int ask_orientation(ui::Kit& kit, const datafile::DataFile& df, int rows, int columns)
{
    std::string text = "\n Current Problem : " + ui::base_name(df.dat_path());
    text += ui::fmt("\n Rows : %d", rows);
    text += ui::fmt("\n Columns : %d", columns);
    text += "\n Title : " + df.title().substr(0, 55);
    text += "\n\n  You may have the initial matrix printed  "
            "\n  upon completion of the analysis.         "
            "\n  Do you want to print the matrix by       "
            "\n  Row or Column? (default is Row)          ";
    ui::Field box = services::make_panel_box("LP_PROB", 5, 4, 70, 13, 1, text);
    box.set_title("~4~~A~ LP ~3~~");
    ui::Field choice = ui::make_field({.name = "LP_ROWCL", .column = 50, .row = 14, .width = 6, .level = 1,
                                       .flags = role::text_input, .colour = 1, .input_type = ui::input_type::choice,
                                       .prompt = "R/C: press SPACEBAR to change", .choices = "/A/Row/Column/",
                                       .text = "Row"});
    services::OpenWindow shown(kit, box);
    ui::show_field(kit, choice, ui::show_mode::redraw);
    for (;;) {
        const int key = ui::edit_field(kit, choice, ui::edit_input_colour);
        if (key == ui::key::esc) return -1;
        if (key == ui::key::enter || key == ui::key::enter_unchanged) break;
    }
    return choice.text().starts_with("R") ? 0 : 1;
}

// One value of the problem; a missing or text cell is a read error.
bool read_number(const datafile::DataFile& df, int n, double& out)
{
    datafile::VarValue v;
    if (datafile::getvar(df, n, v) != 0 || v.is_text() || v.number == datafile::missing_value()) return false;
    out = v.number;
    return true;
}

// The problem from the data file; false after the message was shown.
bool read_problem(ui::Kit& kit, datafile::DataFile& df, Problem& p)
{
    const int v = df.nvars();
    p.rows = df.ncases() - 1;
    p.columns = v - 2;
    p.a.assign(static_cast<std::size_t>(p.rows * p.columns), 0.0);
    ui::Progress progress(kit, {.column = 24, .row = 19, .title = "LP", .label = "  Reading Row Number :",
                                .width = 32, .counter_offset = 24});
    progress.start();
    const char* read_error = "ERROR : Data file error while reading data";
    for (int i = 0; i < p.rows; ++i) {
        progress.show(i + 1);
        if (datafile::getcase(df, i + 1) != 0) {
            fail(kit, read_error);
            return false;
        }
        for (int j = 0; j < p.columns; ++j)
            if (!read_number(df, j + 1, p.a[static_cast<std::size_t>(i * p.columns + j)])) {
                fail(kit, read_error);
                return false;
            }
        double code = 0, rhs = 0;
        if (!read_number(df, v - 1, code)) {
            fail(kit, read_error);
            return false;
        }
        const double whole = std::trunc(code);
        if (!(whole >= 1 && whole <= 3)) {
            const int shown = std::fabs(whole) < 32768 ? static_cast<int>(whole) : (whole < 0 ? -32768 : 32767);
            fail(kit, ui::fmt("ERROR : Restriction code %d is out of range.  Row %d", shown, i + 1));
            return false;
        }
        if (!read_number(df, v, rhs)) {
            fail(kit, read_error);
            return false;
        }
        if (rhs < 0) {
            fail(kit, ui::fmt("ERROR : Right hand side value, %g, is less than zero", rhs));
            return false;
        }
        p.code.push_back(static_cast<Code>(static_cast<int>(whole)));
        p.rhs.push_back(rhs);
    }
    if (datafile::getcase(df, p.rows + 1) != 0) {
        fail(kit, read_error);
        return false;
    }
    p.objective.assign(static_cast<std::size_t>(p.columns), 0.0);
    for (int j = 0; j < p.columns; ++j)
        if (!read_number(df, j + 1, p.objective[static_cast<std::size_t>(j)])) {
            fail(kit, read_error);
            return false;
        }
    return true;
}

bool write_side_file(std::FILE* f, const std::string& text)
{
    const std::string out = datafile::cp437_to_utf8(text);
    return std::fwrite(out.data(), 1, out.size(), f) == out.size() && std::fflush(f) == 0;
}

std::string failure_text(const Solution& s)
{
    switch (s.outcome) {
    case Outcome::iteration_limit: return "ERROR : The number of iterations has reached the maximum";
    case Outcome::bad_matrix: return "ERROR : Bad matrix";
    case Outcome::infeasible: return "ERROR : There are no feasible solutions";
    case Outcome::cycling: return ui::fmt("Cycling has occurred at ( %4d, %5d )", s.cycle_row_l, s.cycle_row_i);
    case Outcome::unbounded: return ui::fmt("Unbounded solution activity in column %5d", s.unbounded_column);
    case Outcome::optimal: break;
    }
    return "";
}

// The three report options; false on Esc. Enter, Right and Up go to the
// next field, Backspace and Left to the one before, both wrapping; Enter on
// the last accepts.
bool ask_choices(ui::Kit& kit, LpChoices& choices)
{
    ui::Field box = services::make_panel_box("LP_INFO", 12, 7, 56, 7, 1,
                                             "\n  An Optimal Solution has been found.                 "
                                             "\n  Would you like to :"
                                             "\n"
                                             "\n      Print Slacks and Shadow Prices"
                                             "\n      Print Non-Optimal Activities Information"
                                             "\n      Print Price Ranges");
    box.set_title("~4~~A~ Print Information ~3~~");
    std::array<ui::Field, 3> answers;
    for (int k = 0; k < 3; ++k)
        answers[static_cast<std::size_t>(k)] =
            ui::make_field({.name = k == 0 ? "LP_SHADW" : k == 1 ? "LP_NONOP" : "LP_RANGE", .column = 60,
                            .row = 11 + k, .width = 3, .level = 1, .flags = role::answer, .colour = 1,
                            .input_type = ui::input_type::yes_no, .text = "No "});
    services::OpenWindow shown(kit, box);
    for (ui::Field& f : answers) ui::show_field(kit, f, ui::show_mode::redraw);
    int at = 0;
    for (;;) {
        const int key = ui::edit_field(kit, answers[static_cast<std::size_t>(at)], ui::edit_input_colour);
        if (key == ui::key::esc) return false;
        if (key == ui::key::enter || key == ui::key::enter_unchanged || key == ui::key::right || key == ui::key::up) {
            if (at == 2 && key != ui::key::right && key != ui::key::up) break;
            at = (at + 1) % 3;
        } else if (key == ui::key::backspace || key == ui::key::left) {
            at = (at + 2) % 3;
        }
    }
    choices.shadow_prices = answers[0].text().starts_with("Y");
    choices.nonoptimal = answers[1].text().starts_with("Y");
    choices.price_ranges = answers[2].text().starts_with("Y");
    return true;
}

struct SideFile {
    std::FILE* f = nullptr;
    ~SideFile()
    {
        if (f != nullptr) std::fclose(f);
    }
};

} // namespace

int lp_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    datafile::DataFile& df = *active;
    ui::Field title = services::make_title_panel({.name = "LP_TITLE",
                                                  .column = 19,
                                                  .row = 7,
                                                  .width = 42,
                                                  .height = 9,
                                                  .spaced_name = " L . P . ",
                                                  .purpose = {"", "       Linear Programming Package", "",
                                                              "     For Problems up to size 50 x 50"}});
    services::show_title_panel(kit, title);
    if (!size_checked(kit, df)) return 1;
    const int rows = df.ncases() - 1, columns = df.nvars() - 2;
    const int orientation = ask_orientation(kit, df, rows, columns);
    if (orientation < 0) return 1;

    ui::Report report;
    if (!report.open(kit)) return 1;
    const std::string side_name = ui::side_file_name(df.dat_path(), ".OUT");
    SideFile side;
    side.f = std::fopen(side_name.c_str(), "w");
    if (side.f == nullptr) {
        datafile::set_error_number(errno);
        ui::errbox(kit, kBox, "", 0, 0);
        report.discard(kit);
        return 1;
    }
    Problem p;
    if (!read_problem(kit, df, p)) {
        report.discard(kit);
        return 1;
    }
    const LpHeader header{.data_file_name = df.name(), .title = df.title(),
                          .codes = services::configured_printer_codes()};
    services::StringSink listing;
    write_initial_matrix(listing, header, p, orientation == 0);
    if (!write_side_file(side.f, listing.text())) {
        datafile::set_error_number(errno);
        ui::errbox(kit, kBox, ui::fmt("ERROR : Cannot write %s", ui::base_name(side_name).c_str()), 0, 0);
        report.discard(kit);
        return 1;
    }

    Solution s;
    {
        ui::Progress progress(kit, {.column = 24, .row = 19, .title = "LP", .label = "  L.P. Solve Iteration :",
                                    .width = 32, .counter_offset = 26});
        progress.start();
        s = solve(build_tableau(p), [&progress](int k) { progress.show(k); });
    }
    if (s.outcome != Outcome::optimal) {
        fail(kit, failure_text(s));
        fail(kit, "ERROR : Bad solution process");
        fail(kit, "ERROR : No results were produced");
        report.discard(kit);
        return 1;
    }
    LpChoices choices;
    if (!ask_choices(kit, choices)) {
        report.discard(kit);
        return 1;
    }
    services::ReportFileSink sink(report);
    write_lp_report(sink, header, p, s, choices);
    report.finish(kit);
    const bool closed = std::fclose(side.f) == 0;
    side.f = nullptr;
    if (!closed) {
        datafile::set_error_number(errno);
        ui::errbox(kit, kBox, ui::fmt("ERROR : Cannot write %s", ui::base_name(side_name).c_str()), 0, 0);
        return 1;
    }
    ui::msgbox(kit, "LP", "To make an adjusted run use SEDIT to edit your file and then use LP again", 0, 0);
    return 0;
}

} // namespace analyses::lp
