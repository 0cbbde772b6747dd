#include "datamgmt/prlist/prlist.h"

#include <algorithm>
#include <string>
#include <vector>

#include "datafile/missing_value.h"
#include "datamgmt/prlist/prlist_layout.h"
#include "datamgmt/prlist/prlist_report.h"
#include "services/case_pass.h"
#include "services/panels.h"
#include "services/printer_codes.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"
#include "ui/select/get_case_range.h"
#include "ui/select/getlist.h"

namespace datamgmt::prlist {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";
constexpr const char* kGettxtFailed = "ERROR : gettxt() failed";

struct Answers {
    bool left_justify = false, wide_paper = false, pagination = false, descriptions = false;
};

// The four questions; false when the user left with <ESC>.
bool ask_questions(ui::Kit& kit, Answers& a)
{
    const std::pair<const char*, bool*> questions[] = {
        {"Do you want your text variables left justified :", &a.left_justify},
        {"Are you using wide paper in your printer :", &a.wide_paper},
        {"Do you want pagination :", &a.pagination},
        {"Do you want to print the variable descriptions :", &a.descriptions},
    };
    for (const auto& [question, answer] : questions) {
        const int r = ui::ask_yes_no(kit, "PRLIST", question);
        if (r < 0) return false;
        *answer = r == 1;
    }
    return true;
}

// The cells of the case in the buffer, one for each column.
void case_cells(ui::Kit& kit, const datafile::DataFile& df, const Layout& layout, float missing,
                std::vector<std::string>& cells)
{
    cells.clear();
    datafile::VarValue value;
    for (const Column& c : layout.columns) {
        if (datafile::getvar(df, c.number, value) != 0) {
            ui::errbox(kit, kErrorTitle, kGettxtFailed, 0, 0);
            continue;
        }
        cells.push_back(value.is_text() ? format_text(c, value.text) : format_number(c, value.number, missing));
    }
}

int run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field title = services::make_title_panel(
        {.name = "HED_PLBD",
         .column = 3,
         .row = 7,
         .width = 75,
         .height = 11,
         .spaced_name = "P R L I S T",
         .purpose = {"Purpose:",
                     "    To print a listing of the data file on the screen or printer,",
                     "    or to store the data in a disk file."}});
    services::show_title_panel(kit, title);
    ui::Field esc_box = services::make_hint_box("ESC_PLBD", " Press <ESC> to return to the main program menu ", 20);
    services::OpenWindow esc_window(kit, esc_box);

    ListingHead head;
    if (ui::get_case_range(kit, &df, head.first, head.last) != 0) return 1;

    ui::ListRequest request;
    {
        ui::Field hint = services::make_hint_box("VAR_PLBD", " Enter the variables to be printed in this output ", 20);
        services::OpenWindow hint_window(kit, hint);
        // Columns are laid out for at most 50 variables: the prompt takes no more.
        request.capacity = std::min(2 * df.nvars(), kMaxVariables);
        request.low = 1;
        request.high = df.nvars();
        request.title = ui::fmt("Enter the variables (1 -%3d) to be printed :", df.nvars());
        if (ui::getlist(kit, &df, request) != 0) return 1;
    }

    Answers answers;
    if (!ask_questions(kit, answers)) return 1;
    const services::PrinterCodes codes = services::configured_printer_codes();
    const int max_width = maximum_width(answers.wide_paper, codes.compressed_on, codes.enlarged_on);

    std::vector<datafile::VarInfo> chosen;
    for (int v : request.items) {
        datafile::VarInfo info;
        if (datafile::gettxt(df, v, info) != 0) {
            ui::errbox(kit, kErrorTitle, kGettxtFailed, 0, 0);
            continue;
        }
        chosen.push_back(std::move(info));
    }
    const Layout layout = lay_out_columns(chosen, answers.left_justify, max_width);
    if (layout.wide)
        ui::msgbox(kit, kErrorTitle, "If you view the output on the screen you will only see the first 80 columns",
                   0, 0);
    if (layout.cut) ui::message_error(kit, kErrorTitle, "ERROR : Not enough room for all variables");
    chosen.resize(layout.columns.size());

    esc_window.close();
    ui::Progress progress(kit);
    progress.start();
    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink sink(report);
    head.data_file_name = df.name();
    head.title = df.title();
    head.descriptions = answers.descriptions;
    head.pagination = answers.pagination;
    head.variables = std::move(chosen);
    head.codes = codes;
    ListingWriter writer(sink, layout, head);
    writer.begin();

    const float missing = datafile::missing_value();
    std::vector<std::string> cells;
    const services::CasePass pass = services::read_cases(
        df, head.first, head.last, progress, services::ProgressEvery::tenth_and_last, [&](int c) {
            case_cells(kit, df, layout, missing, cells);
            writer.case_line(c, cells);
            return true;
        });
    if (pass.status != 0) {
        ui::errbox(kit, kErrorTitle, ui::fmt("ERROR : Unable to read %d case", pass.failed_case), 0, 0);
        progress.close();
        report.discard(kit);
        return 1;
    }
    writer.end();
    progress.close();
    report.finish(kit);
    return 0;
}

} // namespace

int prlist_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace datamgmt::prlist
