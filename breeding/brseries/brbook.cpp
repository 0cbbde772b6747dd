#include <vector>

#include "breeding/brseries/brbook_layout.h"
#include "breeding/brseries/brbook_numbering.h"
#include "breeding/brseries/brlist_file.h"
#include "breeding/brseries/brseries.h"
#include "datafile/missing_value.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace breeding::brseries {

namespace {

namespace role = ui::field_role;

constexpr int kLastPlot = 32766;

int input_error(ui::Kit& kit, const char* text) { return ui::message_error(kit, "Input ERROR", text); }

ui::Field input(const char* name, int row, int width, const char* text, bool number)
{
    ui::Field f = ui::make_field({.name = name, .column = 24, .row = row, .width = width, .level = 1,
                                  .flags = number ? role::number_input : role::text_input, .colour = 1,
                                  .extension = true});
    f.set_text(text);
    return f;
}

} // namespace

int brbook_run(ui::Kit& kit, datafile::DataFile& df)
{
    std::vector<Entry> entries;
    std::vector<int> plots;
    long long total = 0;
    for (int c = 1; c <= df.ncases(); ++c) {
        if (datafile::getcase(df, c) != 0) {
            ui::errbox(kit, "File read ERROR", "Getcase while reading in BRLIST cases", 0, 0);
            entries.push_back({});
        } else {
            entries.push_back(read_entry(df));
        }
        plots.push_back(entries.back().plots);
        total += entries.back().plots;
    }
    if (total > kLastPlot) {
        input_error(kit, "Low plot # plus checks plus plots exceeds 32766");
        return 1;
    }
    ui::Field frame = ui::make_field({.name = "BR_BOOK", .column = 2, .row = 5, .width = 76, .height = 13,
                                      .level = 1, .flags = role::panel, .colour = 0, .title = "~4~~A~ BRBOOK ~3~~"});
    const char* labels[6] = {" Lowest Plot Number :", " Plots per Page   :", " Check Variety Cycle:",
                             " Check Variety Name :", " Book Format      :", " Horiz Blank Lines:"};
    for (int i = 0; i < 6; ++i) frame.set_row_text(1 + 2 * i, labels[i]);
    ui::Field low = input("BR_BLOW", 6, 5, "101", true);
    ui::Field per_page = input("BR_BPAGE", 8, 5, "28", true);
    ui::Field cycle = input("BR_BCYCL", 10, 5, "0", true);
    ui::Field check = input("BR_BCHK", 12, 14, "", false);
    ui::Field format = ui::make_field({.name = "BR_BFORM", .column = 24, .row = 14, .width = 13, .level = 1,
                                       .flags = role::text_input, .colour = 1, .input_type = ui::input_type::choice,
                                       .choices = "/B/132 Col 1-pg/80 Col 1-pg/80 Col 2-pg/", .text = "80 Col 1-pg"});
    ui::Field blank = ui::make_field({.name = "BR_BBLNK", .column = 24, .row = 16, .width = 3, .level = 1,
                                      .flags = role::text_input, .colour = 1, .input_type = ui::input_type::choice,
                                      .choices = "/B/Yes/No/", .text = "No"});
    per_page.set_prompt("Maximum Plots per Page = 28 w/ Blank Lines, or = 56 w/o Blank Lines");
    ui::set_field_range(low, 0, static_cast<int>(kLastPlot - total));
    ui::set_field_range(per_page, 1, 56);
    ui::set_field_range(cycle, 0, kLastPlot);
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&low}, {&per_page}, {&cycle}, {&check}, {&format}, {&blank}};
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    BookSettings s;
    int lowest = 0, c = 0;
    for (;;) {
        if (ui::form_run(kit, form) != 0) {
            ui::form_close(kit, form);
            return 1;
        }
        lowest = ui::read_whole(low.text());
        c = ui::read_whole(cycle.text());
        s.plots_per_page = ui::read_whole(per_page.text());
        s.blank_lines = !blank.text().empty() && blank.text()[0] == 'Y';
        const int per_line = s.blank_lines ? 2 : 1;
        if (s.plots_per_page > 56 / per_line) {
            input_error(kit, "# of plots per page exceeds page limit");
            continue;
        }
        // Every plot would be a check: the numbering would never end.
        if (c == 1) {
            input_error(kit, "A check variety cycle of 1 leaves no plot for the entries");
            continue;
        }
        const long long k = c >= 2 ? static_cast<long long>(static_cast<double>(c) / (c - 1) + 0.95) : 1;
        if (k * total + lowest > kLastPlot || last_plot_number(plots, lowest, c) > kLastPlot) {
            input_error(kit, "Low plot # plus checks plus plots exceeds 32766");
            continue;
        }
        break;
    }
    ui::form_close(kit, form);
    s.check_name = ui::trim_right(check.text());
    const std::string f = ui::trim_right(format.text());
    s.format = f.rfind("132", 0) == 0 ? BookFormat::wide_132 : f == "80 Col 2-pg" ? BookFormat::two_page_80
                                                                                  : BookFormat::one_page_80;
    s.file_name = ui::base_name(df.name()).substr(0, 6);
    s.title = df.title();

    const Numbering numbering = number_plots(plots, lowest, c);
    const float missing = datafile::missing_value();
    for (int i = 0; i < df.ncases(); ++i) {
        if (datafile::getcase(df, i + 1) != 0) continue;
        const bool none = plots[static_cast<std::size_t>(i)] == 0;  // an entry without plots keeps no range
        datafile::putvar(df, var::lowest,
                         datafile::VarValue::of_number(none ? missing : static_cast<float>(numbering.first[static_cast<std::size_t>(i)])));
        datafile::putvar(df, var::highest,
                         datafile::VarValue::of_number(none ? missing : static_cast<float>(numbering.last[static_cast<std::size_t>(i)])));
        if (datafile::putcase(df, i + 1) != 0) ui::errbox(kit, "File write ERROR", "Putcase while store var 4n5", 0, 0);
    }
    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink sink(report);
    write_book(sink, services::configured_printer_codes(), s, entries, numbering);
    report.finish(kit);
    return 0;
}

} // namespace breeding::brseries
