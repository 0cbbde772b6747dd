#include "analyses/latinsq/latinsq.h"

#include <new>
#include <optional>

#include "analyses/latinsq/latinsq_compute.h"
#include "analyses/latinsq/latinsq_dialog.h"
#include "analyses/latinsq/latinsq_panels.h"
#include "analyses/latinsq/latinsq_reading.h"
#include "analyses/latinsq/latinsq_report.h"
#include "services/panels.h"
#include "services/printer_codes.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"
#include "ui/text/text.h"

namespace analyses::latinsq {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";
constexpr int kMinCases = 16;

int run(ui::Kit& kit, datafile::DataFile& df)
{
    if (df.ncases() < kMinCases) {
        ui::message_error(kit, kErrorTitle, "Your data file must contain at least 16 cases");
        return 1;
    }
    ui::Field title = make_hed_labd();
    services::show_title_panel(kit, title);
    ui::Field esc_box = make_esc_labd();
    services::OpenWindow esc_window(kit, esc_box);

    LatinsqRequest q;
    if (ask_latinsq_request(kit, df, q) != 0) return 1;

    std::optional<LatinsqSums> sums;
    try {
        sums.emplace(q.t);
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kErrorTitle, "ERROR : Insufficient memory");
        return 1;
    }
    ui::Progress progress(kit, {.column = 27, .row = 12, .title = "LATINSQ"});
    progress.start();
    if (read_square(kit, df, q, progress, *sums) != 0) return 1;
    esc_window.close();

    datafile::VarInfo info;
    if (datafile::gettxt(df, q.dependent, info) != 0) ui::errbox(kit, kErrorTitle, "ERROR : gettxt() failed", 0, 0);
    const LatinsqResult r = analyse_square(*sums);
    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink out(report);
    write_latinsq_report(out,
                         {.data_file_name = df.name(), .title = df.title(),
                          .dependent_description = ui::trim_right(info.description),
                          .codes = services::configured_printer_codes()},
                         q, *sums, r);
    progress.close();
    report.finish(kit);
    return 0;
}

} // namespace

int latinsq_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace analyses::latinsq
