#include "analyses/mean/mean.h"

#include <new>

#include "analyses/mean/mean_compute.h"
#include "analyses/mean/mean_dialog.h"
#include "analyses/mean/mean_reading.h"
#include "analyses/mean/mean_report.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "services/store_values.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"

namespace analyses::mean {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";

// One new case per row: the group value and each variable's mean (a
// variable without values stays missing).
services::StoreOutcome store_rows(datafile::DataFile& df, const MeanRequest& request,
                                  const std::vector<MeanRow>& rows)
{
    const int first = df.ncases() + 1;
    const int last = first + static_cast<int>(rows.size()) - 1;
    return services::store_values(df, first, last, [&](services::CaseValues& c) {
        const MeanRow& row = rows[static_cast<std::size_t>(c.case_number() - first)];
        c.set(request.group, row.group_value);
        for (std::size_t k = 0; k < row.means.size(); ++k)
            if (row.means[k]) c.set(request.dependents[k], *row.means[k]);
        return services::CaseAction::write;
    });
}

int run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field title = services::make_title_panel({.name = "HED_MEBD",
                                                  .height = 10,
                                                  .spaced_name = "M E A N",
                                                  .purpose = {"Compute means and do scaling."}});
    services::show_title_panel(kit, title);
    ui::Field esc_box = services::make_hint_box("ESC_MEBD", " Press <ESC> to return to the main program menu ", 20);
    services::OpenWindow esc_window(kit, esc_box);

    MeanRequest request;
    if (ask_group_and_dependents(kit, df, request) != 0) return 1;
    MeanTables tables;
    try {
        tables = MeanTables(request.groups(), request.dependents.size());
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kErrorTitle, "ERROR : Insufficient memory");
        return 1;
    }
    if (ask_range_and_scaling(kit, df, request) != 0) return 1;

    ui::Progress progress(kit, {.title = "MEAN"});
    progress.start();
    if (read_mean_data(kit, df, request, progress, tables) != 0) return 1;
    esc_window.close();

    std::vector<MeanRow> rows = mean_rows(tables, request.lo, request.factors);
    // The rows are the new cases: without room for all of them nothing is
    // appended and there is nothing to report.
    if (static_cast<long>(rows.size()) > datafile::kMaxCases - df.ncases()) {
        ui::message_error(kit, kErrorTitle,
                          ui::fmt("ERROR : No room in the data file for %d more cases", static_cast<int>(rows.size())));
        return 1;
    }
    ui::Report report;
    if (!report.open(kit)) return 1;
    const int first_new = df.ncases() + 1;
    const services::StoreOutcome stored = store_rows(df, request, rows);
    if (!stored.ok()) {
        ui::errbox(kit, kErrorTitle, ui::fmt("ERROR : %s() failed on case %d", stored.failed_call, stored.failed_at), 0,
                   0);
        rows.resize(static_cast<std::size_t>(stored.written));
    }
    services::ReportFileSink sink(report);
    write_mean_report(sink, {.codes = services::configured_printer_codes(),
                             .data_file_name = df.name(),
                             .title = df.title(),
                             .first = request.first,
                             .last = request.last,
                             .group = request.group,
                             .dependents = request.dependents,
                             .rows = rows,
                             .first_new_case = first_new});
    progress.close();
    report.finish(kit);
    return 0;
}

} // namespace

int mean_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace analyses::mean
