#include "analyses/corr/corr.h"

#include <new>
#include <vector>

#include "analyses/corr/corr_compute.h"
#include "analyses/corr/corr_dialog.h"
#include "analyses/corr/corr_reading.h"
#include "analyses/corr/corr_report.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "services/variable_fields.h"
#include "ui/dialogs/dialogs.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"

namespace analyses::corr {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";

int run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field title = services::make_title_panel({.name = "HED_CRBD",
                                                  .height = 10,
                                                  .spaced_name = "C O R R",
                                                  .purpose = {"  Purpose:", "    Compute simple correlations and regressions."}});
    services::show_title_panel(kit, title);
    ui::Field esc_box = services::make_hint_box("ESC_CRBD", " Press <ESC> to return to the main program menu ", 20);
    esc_box.set_title("~4~~A~ CORR ~3~~");
    services::OpenWindow esc_window(kit, esc_box);

    int count = 0;
    if (ask_pair_count(kit, df, count) != 0) return 1;
    CorrRequest request;
    std::vector<stats::kernels::PairSums> sums;
    try {
        request.pairs.resize(static_cast<std::size_t>(count));
        sums.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kErrorTitle, "ERROR : Insufficient memory");
        return 1;
    }
    if (ask_pairs(kit, df, request) != 0) return 1;

    ui::Progress progress(kit, {.column = 27, .row = 12});
    progress.start();
    if (read_corr_data(kit, df, request, progress, sums) != 0) return 1;

    CorrReport content{.codes = services::configured_printer_codes(), .data_file_name = df.name(), .title = df.title(), .first = request.first,
                       .last = request.last, .pairs = {}};
    for (std::size_t q = 0; q < sums.size(); ++q) {
        const VariablePair& p = request.pairs[q];
        content.pairs.push_back({.x = p.x, .y = p.y, .x_name = services::variable_description(kit, df, p.x),
                                 .y_name = services::variable_description(kit, df, p.y), .stats = compute_pair(sums[q])});
    }
    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink sink(report);
    write_corr_report(sink, content);
    progress.close();
    esc_window.close();
    report.finish(kit);
    return 0;
}

} // namespace

int corr_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace analyses::corr
