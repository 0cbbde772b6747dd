#include "design/explabel/explabel.h"

#include <optional>
#include <string>

#include "design/expplan/expplan_file.h"
#include "design/explabel/explabel_layout.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/output/output.h"
#include "ui/output/report.h"
#include "ui/select/get_case_range.h"
#include "ui/text/field_numbers.h"

namespace design::explabel {

namespace {

ui::Field make_el_input(int factors)
{
    return ui::make_field({.name = "EL_INPUT", .column = 2, .row = 5, .width = 34, .height = 7, .level = 3,
                           .flags = ui::field_role::panel, .colour = 0,
                           .title = ui::fmt("~4~~A~ EXPLABEL (%3d factors in file) ~3~~", factors).c_str(),
                           .text = "\n  Case Range:                     "
                                   "\n\n  Labels Across:                  "
                                   "\n\n  Print Label Pattern:            "});
}

ui::Field make_el_tcase()
{
    return ui::make_field({.name = "EL_TCASE", .column = 16, .row = 6, .width = 11, .height = 1, .level = 4,
                           .flags = ui::field_role::text_input, .colour = 1,
                           .prompt = "The first and last case to label", .text = "     -     "});
}

ui::Field make_el_labls()
{
    return ui::make_field({.name = "EL_LABLS", .column = 19, .row = 8, .width = 3, .height = 1, .level = 4,
                           .flags = ui::field_role::number_input, .colour = 1,
                           .prompt = "Number of Labels to print across the page (1 - 5)", .range = "~~1~5~",
                           .text = "1  ", .extension = true});
}

ui::Field make_answer(const char* name, int column, int row, const char* prompt)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = 4, .height = 1, .level = 4,
                           .flags = ui::field_role::answer, .colour = 1, .input_type = ui::input_type::yes_no,
                           .prompt = prompt, .text = "Y/N "});
}

ui::Field make_el_align()
{
    return ui::make_field({.name = "EL_ALIGN", .column = 1, .row = 5, .width = 46, .height = 7, .level = 3,
                           .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~ Label Alignment ~3~~",
                           .text = "\n Please correct label alignment by adjusting  "
                                   "\n the paper in the printer. When done, enter   "
                                   "\n YES to continue or NO to print another       "
                                   "\n alignment pattern.                           "});
}

struct Request {
    int first = 0, last = 0, across = 1;
    bool pattern = false;
};

bool ask_labels(ui::Kit& kit, const datafile::DataFile& df, int factors, Request& r)
{
    ui::Field frame = make_el_input(factors);
    ui::Field range = make_el_tcase(), across = make_el_labls();
    ui::Field pattern = make_answer("EL_ALS", 25, 10, "Print the alignment pattern first");
    // The range comes from the prompt's own results: the field shows them.
    auto ask_range = [&](ui::Kit& k, ui::Field& f) {
        int first = 0, last = 0;
        if (ui::get_case_range(k, &df, first, last) == 0) {
            r.first = first;
            r.last = last;
            f.set_text(ui::fmt("%4d - %-4d", first, last));
            ui::show_field(k, f, ui::show_mode::redraw);
        }
        return 0;
    };
    auto range_help = [&df](ui::Kit& k, ui::Field&) {
        ui::notice_box(k, "~4~~A~ Case Range ~3~~", {"", ui::fmt(" The Data file contains %d cases. ", df.ncases()), ""},
                       0, 0, ui::msgbox_style());
        return 0;
    };
    ui::Form form{&frame, "1", {{&range, ask_range, range_help}, {&across}, {&pattern}}};
    ui::form_open(kit, form, nullptr, 8, 0);
    bool accepted = false;
    while (ui::form_run(kit, form) == 0) {
        if (r.first != 0 && r.last != 0) {
            accepted = true;
            break;
        }
    }
    ui::form_close(kit, form);
    r.across = ui::read_whole(across.text());
    r.pattern = !pattern.text().empty() && pattern.text()[0] == 'Y';
    return accepted;
}

// Prints the pattern until the user answers other than No; false for Esc.
bool align(ui::Kit& kit, int across)
{
    const std::array<std::string, 5> lines = ui::label_test_lines(across);
    ui::Field frame = make_el_align();
    ui::Field answer = make_answer("EL_PRLBL", 40, 9, "Y: the labels sit right; N: print the pattern again");
    ui::Form form{&frame, "0", {{&answer}}};
    ui::form_open(kit, form, nullptr, 6, 0);
    bool go_on = false;
    for (;;) {
        ui::print_label_test(kit, lines);
        if (ui::form_run(kit, form) != 0) break;
        if (answer.text().empty() || answer.text()[0] != 'N') {
            go_on = true;
            break;
        }
    }
    ui::form_close(kit, form);
    return go_on;
}

} // namespace

int explabel_run(ui::Kit& kit, datafile::DataFile& df)
{
    const int factors = expplan::factor_columns(df.nvars());
    Request r;
    if (!ask_labels(kit, df, factors, r)) return 0;
    if (r.pattern && !align(kit, r.across)) return 0;
    ui::Report report;
    if (!report.open(kit)) return 0;
    services::ReportFileSink sink(report);
    const std::string experiment = ui::base_name(df.name());
    write_labels(sink, r.across, experiment, r.last - r.first + 1,
                 [&](int i) { return expplan::read_plot(kit, df, r.first + i, factors); });
    report.finish(kit);
    return 0;
}

} // namespace design::explabel
