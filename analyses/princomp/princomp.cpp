#include "analyses/princomp/princomp.h"

#include <cstddef>
#include <vector>

#include "analyses/princomp/princomp_compute.h"
#include "analyses/princomp/princomp_report.h"
#include "datafile/missing_value.h"
#include "datafile/selection.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/kit/kept_fields.h"
#include "ui/output/report.h"
#include "ui/select/choose_variables.h"
#include "ui/select/get_case_range.h"
#include "ui/text/field_numbers.h"

namespace analyses::princomp {

namespace {

namespace flag = ui::field_flag;
namespace role = ui::field_role;

constexpr const char* kTitle = "PRINCOMP";
// The data and matrix blocks were sized in 16 bits; larger runs are refused
// with the memory messages rather than allocated short.
constexpr std::size_t kBlockLimit = 65535;

struct Values {
    bool from_disk = true;
    MatrixType type = MatrixType::correlation;
    std::vector<int> numbers;  // as printed
    int n = 0;
    std::vector<double> x;     // n x V
};

bool fits(ui::Kit& kit, std::size_t bytes, const char* what)
{
    if (bytes <= kBlockLimit) return true;
    ui::message_error(kit, kTitle, std::string("ERROR : Insufficient memory for ") + what);
    return false;
}

// The input form: 0 with type and source, 1 on Esc. Its choices carry over
// to the next run.
int ask_input(ui::Kit& kit, Values& v)
{
    ui::Field frame = ui::make_field({.name = "PC_INPUT", .column = 1, .row = 5, .width = 71, .height = 5,
                                      .level = 1, .flags = role::panel, .colour = 0,
                                      .title = "~4~~A~ PRINCOMP Input Panel ~3~~",
                                      .text = "\n  Type of Analysis :\n\n  Source of Values :\n"});
    ui::Field index = ui::make_field(
        {.name = "PC_INDEX", .column = 22, .row = 6, .width = 48, .level = 1, .flags = role::text_input,
         .colour = 1, .input_type = ui::input_type::choice, .prompt = "Type of output to provide from the analysis",
         .choices = "/A/Deviation Sum of Squares & Cross-Products Matrix/Dispersion Matrix/Correlation Matrix/",
         .text = "Deviation Sum of Squares & Cross-Products Matrix"});
    ui::Field source = ui::make_field({.name = "PC_SOURC", .column = 22, .row = 8, .width = 8, .level = 1,
                                       .flags = role::text_input, .colour = 1,
                                       .input_type = ui::input_type::choice,
                                       .prompt = "Press [SPACEBAR] to make selection.",
                                       .choices = "/A/Disk/Keyboard/", .text = "Disk"});
    ui::restore_kept(kit, {&index, &source});
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&index}, {&source}};
    ui::form_open(kit, form, nullptr, 6, 0);
    const int status = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (status != 0) return 1;
    ui::keep(kit, {&index, &source});
    v.type = static_cast<MatrixType>(ui::parse_choices(*index.choices()).current + 1);
    v.from_disk = !source.text().empty() && source.text()[0] == 'D';
    return 0;
}

int read_disk(ui::Kit& kit, datafile::DataFile& df, Values& v)
{
    int first = 0, last = 0;
    if (ui::get_case_range(kit, &df, first, last) != 0) return 1;
    std::vector<int> vars;
    for (;;) {
        ui::ListRequest list;
        list.capacity = df.nvars();
        if (ui::choose_variables(kit, &df, list) != 0) return 1;
        vars = list.items;
        ui::free_list(list);
        int text = 0;
        for (int n : vars) {
            datafile::VarInfo info;
            if (datafile::gettxt(df, n, info) != 0 || info.is_text()) {
                text = n;
                break;
            }
        }
        if (text == 0) break;
        ui::message_error(kit, kTitle, ui::fmt("ERROR : Number %d is a TEXT variable", text));
    }
    const std::size_t width = vars.size();
    if (!fits(kit, static_cast<std::size_t>(last - first + 1) * width * 4, "dat")) return 1;
    v.numbers = vars;
    for (int c = first; c <= last; ++c) {
        if (datafile::getcase(df, c) != 0) {
            ui::errbox(kit, "File read ERROR", "Getcase while getting values.", 1, 0);
            return 1;
        }
        if (datafile::case_selected() == 0) continue;
        for (int n : vars) {
            datafile::VarValue value;
            // The missing-value number would enter the sums as a value.
            if (datafile::getvar(df, n, value) != 0 || value.number == datafile::missing_value()) {
                ui::message_error(kit, kTitle, ui::fmt("ERROR : Missing values in data case %d", c));
                return 1;
            }
            v.x.push_back(value.number);
        }
        ++v.n;
    }
    return 0;
}

ui::Field count_field(const char* name, int row, const char* prompt, const char* range)
{
    return ui::make_field({.name = name, .column = 33, .row = row, .width = 4, .level = 1,
                           .flags = static_cast<std::uint16_t>(range ? role::number_input : role::text_input | flag::replace_first),
                           .colour = 1, .prompt = prompt, .range = range, .text = "1"});
}

int read_keyboard(ui::Kit& kit, Values& v)
{
    ui::Field frame = ui::make_field({.name = "PC_CINPT", .column = 1, .row = 12, .width = 38, .height = 5,
                                      .level = 1, .flags = role::panel, .colour = 0,
                                      .title = "~4~~A~ PRINCOMP ~3~~",
                                      .text = "\n  Number of Cases of Data     :\n\n  Number of Variables per Case:\n"});
    ui::Field ncase = count_field("PC_NCASE", 13, "Number of Cases to read from keyboard", nullptr);
    ui::Field nvars = count_field("PC_NVARS", 15, "Number of Variables per case while reading from keyboard", "//1//");
    ui::Field value = ui::make_field({.name = "PC_KVAL", .column = 30, .row = 20, .width = 11, .level = 1,
                                      .flags = role::text_input | flag::replace_first | flag::two_decimals,
                                      .colour = 1, .text = "0.00"});
    ui::restore_kept(kit, {&ncase, &nvars, &value});
    ui::Form counts;
    counts.frame = &frame;
    counts.entries = {{&ncase}, {&nvars}};
    ui::form_open(kit, counts, nullptr, 0, 0);
    int n = 0, width = 0;
    for (;;) {
        if (ui::form_run(kit, counts) != 0) {
            ui::form_close(kit, counts);
            return 1;
        }
        n = ui::read_whole(ncase.text());
        width = ui::read_whole(nvars.text());
        if (n >= 1) break;
        ui::message_error(kit, kTitle, "ERROR : The number of cases must be at least 1");
    }
    ui::form_close(kit, counts);
    ui::keep(kit, {&ncase, &nvars});
    if (!fits(kit, static_cast<std::size_t>(n) * static_cast<std::size_t>(width) * 4, "dat")) return 1;

    ui::Field box = ui::make_field({.name = "PC_KEYBD", .column = 1, .row = 19, .width = 42, .height = 3,
                                    .level = 1, .flags = role::panel, .colour = 0,
                                    .title = "~4~~A~ Input Values ~3~~",
                                    .text = "\n Case:     , Variable:     :\n"});
    ui::Field ocase = ui::make_field({.name = "PC_OCASE", .column = 8, .row = 20, .width = 4, .level = 1,
                                      .flags = role::text, .colour = 4});
    ui::Field ovar = ui::make_field({.name = "PC_OVAR", .column = 23, .row = 20, .width = 4, .level = 1,
                                     .flags = role::text, .colour = 4});
    ui::Form values;
    values.frame = &box;
    values.entries = {{&ocase}, {&ovar}, {&value}};
    ui::form_open(kit, values, nullptr, 0, 0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= width; ++j) {
            ocase.set_text(ui::fmt("%-4d", i));
            ovar.set_text(ui::fmt("%-3d", j));
            ui::show_field(kit, ocase, ui::show_mode::redraw);
            ui::show_field(kit, ovar, ui::show_mode::redraw);
            if (ui::form_run(kit, values) != 0) {
                ui::form_close(kit, values);
                ui::keep(kit, {&value});
                return 1;
            }
            v.x.push_back(static_cast<float>(ui::read_real(value.text())));
        }
    ui::form_close(kit, values);
    ui::keep(kit, {&value});
    v.n = n;
    for (int j = 1; j <= width; ++j) v.numbers.push_back(j);
    return 0;
}

} // namespace

int princomp_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    datafile::DataFile& df = *active;
    ui::Field title = services::make_title_panel({.name = "PC_TITLE",
                                                  .column = 14,
                                                  .row = 5,
                                                  .width = 53,
                                                  .height = 12,
                                                  .spaced_name = " P R I N C O M P ",
                                                  .purpose = {"", "         Purpose:", "",
                                                              "         Analyzes the structure of a single set",
                                                              "         of interrelated, but independent vars."}});
    title.set_row_text(2, "              Principle Component Analysis");
    services::show_title_panel(kit, title);

    Values v;
    if (ask_input(kit, v) != 0) return 1;
    if ((v.from_disk ? read_disk(kit, df, v) : read_keyboard(kit, v)) != 0) return 1;
    const int width = static_cast<int>(v.numbers.size());
    if (v.n == 0) {
        ui::message_error(kit, kTitle, "ERROR : No cases to analyse");
        return 1;
    }
    if (v.n == 1 && v.type != MatrixType::deviations) {
        ui::message_error(kit, kTitle, "ERROR : This matrix needs at least 2 cases");
        return 1;
    }
    if (!fits(kit, static_cast<std::size_t>(width) * static_cast<std::size_t>(width) * 4, "arrays")) return 1;

    ui::Report report;
    if (!report.open(kit)) return 1;
    const std::vector<double> a = association_matrix(v.x, v.n, width, v.type);
    double trace = 0;
    for (int i = 0; i < width; ++i) trace += a[static_cast<std::size_t>(i * width + i)];
    const double determinant = pivoted_determinant(a, width);
    const Components c = principal_components(a, width, v.n);
    if (c.failed_component != 0) {
        ui::beep(kit);
        ui::msgbox(kit, "Vector Error",
                   ui::fmt("vector %d with maximum element less than 0.00005", c.failed_component), 0, 0);
    }
    if (c.count == 0) {
        report.discard(kit);
        return 1;
    }
    const std::vector<int> order = descending_order(c, width);
    const std::vector<double> s = scores(v.x, v.n, width, c);
    services::ReportFileSink sink(report);
    write_princomp_report(sink, {.from_disk = v.from_disk,
                                 .data_file_name = df.name(),
                                 .title = df.title(),
                                 .codes = services::configured_printer_codes(),
                                 .type = v.type,
                                 .numbers = v.numbers,
                                 .n = v.n,
                                 .matrix = &a,
                                 .trace = trace,
                                 .determinant = determinant,
                                 .components = &c,
                                 .order = &order,
                                 .scores = &s});
    report.finish(kit);
    return 0;
}

} // namespace analyses::princomp
