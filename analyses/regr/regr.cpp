#include "analyses/regr/regr.h"

#include <new>
#include <vector>

#include "analyses/regr/regr_compute.h"
#include "analyses/regr/regr_dialog.h"
#include "analyses/regr/regr_reading.h"
#include "analyses/regr/regr_report.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "services/variable_fields.h"
#include "ui/dialogs/dialogs.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"

namespace analyses::regr {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";

const std::vector<std::string> kSortedLines{
    "",
    " Your data file must be sorted on the GROUP variables. ",
    " You may do this using the SORT program of VERDA. ",
    " If your data is not sorted you may exit now by pressing <ESC>. ",
    " If you don't press <ESC> the program will continue. ",
    " If you wish to continue with the program press <ENTER>. ",
    "",
};

int run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field title = services::make_title_panel(
        {.name = "HED_RGBD",
         .row = 6,
         .height = 15,
         .spaced_name = "R E G R",
         .purpose = {"  Purpose:", "    Compute regressions for one pair of variables (X, Y) within and",
                     "    between groups of data and test for the difference between the",
                     "    regression coefficients."}});
    services::show_title_panel(kit, title);
    if (ui::notice_box(kit, nullptr, kSortedLines, 0, 0, ui::msgbox_style()) == -1) return 1;
    ui::Field esc_box = services::make_hint_box("ESC_RGBD", " Press <ESC> to return to the main program menu ", 20);
    esc_box.set_title("~4~~A~ REGR ~3~~");
    services::OpenWindow esc_window(kit, esc_box);

    RegrRequest request;
    int group_count = 0;
    if (ask_variables(kit, df, request, group_count) != 0) return 1;
    std::vector<CaseGroup> groups;
    try {
        // A group holds at least one case.
        groups.reserve(static_cast<std::size_t>(df.ncases()) + 1);
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kErrorTitle, "ERROR : Insufficient memory");
        return 1;
    }
    if (ask_groups(kit, df, group_count, request) != 0) return 1;

    ui::Progress progress(kit);
    progress.start();
    if (read_regr_data(kit, df, request, progress, groups) != 0) return 1;
    esc_window.close();

    RegrReport content{.codes = services::configured_printer_codes(),
                       .data_file_name = df.name(),
                       .title = df.title(),
                       .first = request.first,
                       .last = request.last,
                       .x = request.x,
                       .y = request.y,
                       .x_name = services::variable_description(kit, df, request.x),
                       .y_name = services::variable_description(kit, df, request.y),
                       .groups = request.groups,
                       .result = compute_regr(groups)};
    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink sink(report);
    write_regr_report(sink, content);
    progress.close();
    report.finish(kit);
    return 0;
}

} // namespace

int regr_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace analyses::regr
