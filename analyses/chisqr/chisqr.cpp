#include "analyses/chisqr/chisqr.h"

#include <cmath>
#include <limits>
#include <new>

#include "analyses/chisqr/chisqr_compute.h"
#include "analyses/chisqr/chisqr_panels.h"
#include "analyses/chisqr/chisqr_report.h"
#include "datafile/missing_value.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"
#include "ui/select/getlist.h"
#include "ui/text/field_numbers.h"

namespace analyses::chisqr {

namespace {

namespace flag = ui::field_flag;

constexpr const char* kTitle = "CHISQR";

struct Parameters {
    bool from_disk = true;
    int rows = 0, columns = 0;  // R0, C0
    int first_case = 0, variable = 0;
    std::vector<int> row_items, col_items;  // R and C are their counts
};

// The input form until its lists read; 1 when the user left with Esc.
int ask_parameters(ui::Kit& kit, ParameterPanel& panel, Parameters& p)
{
    for (;;) {
        if (ui::form_run(kit, panel.form()) != 0) return 1;
        p.from_disk = panel.from_disk();
        p.rows = panel.rows();
        p.columns = panel.columns();
        p.first_case = panel.first_case();
        p.variable = panel.variable();
        ui::ListRequest rows;
        rows.capacity = rows.high = p.rows;
        if (ui::getlist(kit, nullptr, rows, panel.row_list().c_str()) != 0) {
            ui::message_error(kit, "Input Panel ERROR", "Error reading Rows to Use.  Please reenter.");
            p.row_items.clear();
            continue;
        }
        ui::ListRequest cols;
        cols.capacity = cols.high = p.columns;
        if (ui::getlist(kit, nullptr, cols, panel.column_list().c_str()) != 0) {
            ui::message_error(kit, "Input Panel ERROR", "Error reading Columns to Use.  Please reenter.");
            p.row_items.clear();
            p.col_items.clear();
            continue;
        }
        p.row_items = rows.items;
        p.col_items = cols.items;
        return 0;
    }
}

// 0 with the table filled, 1 when a read failed or the user gave up.
int read_disk_table(ui::Kit& kit, datafile::DataFile& df, const Parameters& p, Table& t)
{
    ui::Progress progress(kit, {.column = 27, .row = 5, .title = kTitle});
    progress.start();
    for (std::size_t i = 0; i < t.row_items.size(); ++i) {
        const int r = t.row_items[i];
        progress.show(r);
        for (std::size_t j = 0; j < t.col_items.size(); ++j) {
            const long long c = static_cast<long long>(r - 1) * p.columns + (p.first_case - 1) + t.col_items[j];
            if (c > df.ncases() || datafile::getcase(df, static_cast<int>(c)) != 0) {
                ui::errbox(kit, kTitle, ui::fmt("ERROR : Unable to read %lld case", c), 0, 0);
                return 1;
            }
            datafile::VarValue v;
            if (datafile::getvar(df, p.variable, v) != 0) {
                ui::errbox(kit, kTitle, ui::fmt("ERROR : Unable to read %lld case", c), 0, 0);
                return 1;
            }
            if (v.is_text() || v.number == datafile::missing_value()) {
                ui::message_error(kit, kTitle, ui::fmt("ERROR : Missing values in data case %lld", c));
                return 1;
            }
            const double whole = std::trunc(static_cast<double>(v.number));
            // A count must fit the table's 32-bit cells.
            if (std::fabs(whole) > std::numeric_limits<std::int32_t>::max()) {
                ui::message_error(kit, kTitle, ui::fmt("ERROR : Value too large for a count in data case %lld", c));
                return 1;
            }
            std::int32_t k = static_cast<std::int32_t>(whole);
            if (k == 0) {
                ui::message_error(kit, kTitle, "ERROR : For all numbers x; \xB3int(x)\xB3 > 0, must hold true");
                const std::string question =
                    ui::fmt("Would you like to substitute the value %0.5e for 1:", static_cast<double>(v.number));
                if (ui::ask_yes_no(kit, kTitle, question) != 1) return 1;
                k = 1;
            }
            t.counts[i * t.col_items.size() + j] = k;
        }
    }
    return 0;
}

int read_keyboard_table(ui::Kit& kit, Table& t)
{
    ui::Field box = ui::make_field({.name = "OBS_BORD", .column = 18, .row = 10, .width = 44, .height = 5,
                                    .level = 2, .flags = flag::border, .colour = 0,
                                    .title = "~4~~A~ Keyboard Input of Observations ~3~~",
                                    .text = "\n  Enter your observed value (1 - 1000) for  \n"
                                            "\n      Row(    )   Column(    ) :            \n"});
    ui::Field row = ui::make_field({.name = "OBS_ROW", .column = 28, .row = 13, .width = 5, .level = 2, .colour = 0});
    ui::Field col = ui::make_field({.name = "OBS_COL", .column = 43, .row = 13, .width = 5, .level = 2, .colour = 0});
    ui::Field value = ui::make_field({.name = "OBS_VALU", .column = 51, .row = 13, .width = 4, .level = 2,
                                      .flags = flag::input | flag::show_edit | flag::stay_at_end |
                                               flag::replace_first | flag::ranged,
                                      .colour = 1, .range = "//0/9999/"});
    services::OpenWindow window(kit, box);
    for (int i = 0; i < t.rows(); ++i)
        for (int j = 0; j < t.cols(); ++j) {
            row.set_text(ui::fmt("%4d)", i + 1));
            col.set_text(ui::fmt("%4d)", j + 1));
            ui::show_field(kit, row, ui::show_mode::redraw);
            ui::show_field(kit, col, ui::show_mode::redraw);
            value.set_text("");
            for (;;) {
                const int code = ui::edit_field(kit, value, ui::edit_input_colour);
                if (code == ui::key::esc) return 1;
                if (code == 0 || code == ui::key::enter || code == ui::key::enter_unchanged) break;
            }
            t.counts[static_cast<std::size_t>(i * t.cols() + j)] = ui::read_whole(value.text());
        }
    return 0;
}

void run(ui::Kit& kit, datafile::DataFile* df, const Parameters& p)
{
    Table table;
    table.row_items = p.row_items;
    table.col_items = p.col_items;
    table.yates = table.rows() <= 2 && table.cols() <= 2;
    if (table.yates) ui::msgbox(kit, kTitle, "Yates' correction will be applied to Chi-Square value", 0, 0);
    try {
        table.counts.assign(table.row_items.size() * table.col_items.size(), 0);
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kTitle, "ERROR : Insufficient memory");
        return;
    }
    const int filled = p.from_disk ? read_disk_table(kit, *df, p, table) : read_keyboard_table(kit, table);
    if (filled != 0) return;
    const Result result = compute_chisqr(table);

    ui::Report report;
    if (!report.open(kit)) return;
    services::ReportFileSink sink(report);
    write_chisqr_report(sink, {.from_disk = p.from_disk,
                               .data_file_name = p.from_disk ? df->name() : std::string(),
                               .title = p.from_disk ? df->title() : std::string(),
                               .first_case = p.first_case,
                               .codes = services::configured_printer_codes(),
                               .table = &table,
                               .result = &result});
    if (result.zero_expected) {
        ui::message_error(kit, kTitle, "ERROR : Contribution to chi-square is zero");
    } else if (result.tail.error == Tail::Error::power) {
        ui::message_error(kit, kTitle, "pow() : ERANGE or EDOM are occuring during processing");
    } else if (result.tail.error == Tail::Error::division_by_zero) {
        ui::message_error(kit, kTitle, "ERROR : Division by zero");
    } else {
        if (result.many_low) ui::msgbox(kit, kTitle, kLowCellsWarning, 0, 0);
        if (result.df <= 2) ui::msgbox(kit, kTitle, "WARNING : You have a 'low' number of degrees of freedom", 0, 0);
    }
    report.finish(kit);
}

} // namespace

int chisqr_entry(ui::Kit& kit, datafile::DataFile* active)
{
    ui::Field title = services::make_title_panel({.name = "CH_TITLE",
                                                  .column = 12,
                                                  .row = 7,
                                                  .width = 57,
                                                  .height = 12,
                                                  .spaced_name = " C H I S Q R ",
                                                  .purpose = {"   Purpose:", "",
                                                              "        Computes chi-square for data in n x m",
                                                              "        contingency tables."}});
    title.set_title("~4~~A~ CHISQR ~3~~");
    services::show_title_panel(kit, title);

    ParameterPanel panel(active);
    ui::form_open(kit, panel.form(), nullptr, panel.frame().row, panel.frame().column);
    ChisqrMenu menu;
    Parameters p;
    int highlight = ChisqrMenu::parameters;
    for (;;) {
        const int item = ui::pick_menu(kit, menu.menu(), highlight, 0);
        if (item == ChisqrMenu::parameters) {
            ask_parameters(kit, panel, p);
            highlight = ChisqrMenu::chisqr;
        } else if (item == ChisqrMenu::chisqr) {
            const bool complete = !p.row_items.empty() && !p.col_items.empty() &&
                                  (!p.from_disk || (p.first_case > 0 && p.variable > 0 && active != nullptr));
            if (!complete) {
                ui::msgbox(kit, kTitle, " Input parameters are not complete or correct ", 0, 0);
                highlight = ChisqrMenu::chisqr;
                continue;
            }
            run(kit, active, p);
            highlight = ChisqrMenu::quit;
        } else {
            break;
        }
    }
    ui::form_close(kit, panel.form());
    return 1;
}

} // namespace analyses::chisqr
