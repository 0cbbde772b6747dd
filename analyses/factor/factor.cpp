#include "analyses/factor/factor.h"

#include "analyses/factor/design_menu.h"
#include "analyses/factor/factor_compute.h"
#include "analyses/factor/factor_dialog.h"
#include "analyses/factor/factor_panels.h"
#include "analyses/factor/factor_reading.h"
#include "analyses/factor/factor_report.h"
#include "analyses/factor/store_means.h"
#include "services/panels.h"
#include "services/printer_codes.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"

namespace analyses::factor {

namespace {

constexpr const char* kTitle = "FACTOR";
constexpr long kMaxCases = 32767;

std::vector<int> levels_of(const FactorRequest& q)
{
    std::vector<int> levels;
    for (const FactorVariable& f : q.factors) levels.push_back(f.levels());
    return levels;
}

int run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::clear_screen(kit);
    ui::Field title = make_factitle();
    services::show_title_panel(kit, title);
    ui::Report report;
    if (!report.open(kit)) return 1;

    FactorRequest request;
    const int covariance = ui::ask_yes_no(kit, kTitle, "Would you like to do covariance analysis?");
    if (covariance < 0) return 1;
    request.covariance = covariance == 1;
    if (choose_design(kit, request.model) != 0) return 1;
    if (ask_factor_variables(kit, df, request) != 0) return 1;

    const services::PrinterCodes codes = services::configured_printer_codes();
    services::ReportFileSink out(report);
    write_factor_header(out, request, codes, df.name(), df.title());
    CellArrays cells;
    if (read_factor_data(kit, df, request, cells) != 0) return 1;
    if (request.covariance && !covariate_complete(cells.x)) {
        ui::message_error(kit, kTitle, "ERROR: You are not allowed to have missing values in your covariate");
        return 1;
    }
    ui::clear_screen(kit);
    ui::Field wait = make_waitmsg();
    services::OpenWindow wait_window(kit, wait);

    bool store = request.store;
    const int first_stored = df.ncases() + 1;
    if (store && df.ncases() + stored_case_count(request) > kMaxCases) {
        ui::message_error(kit, kTitle,
                          ui::fmt("ERROR: The means need %ld cases; the file would pass 32767. Nothing is stored.",
                                  stored_case_count(request)));
        store = false;
    }
    const std::vector<int> levels = levels_of(request);
    for (std::size_t r = 0; r < request.responses.size(); ++r) {
        int missing = 0;
        if (estimate_missing(kit, request, r, cells.y[r], missing) != 0) return 1;
        const FactorResult result = analyse_factorial(
            {.model = &request.model, .levels = levels, .y = cells.y[r], .x = cells.x, .missing = missing});
        if (result.status == FactorResult::Status::covariate_without_variation) {
            ui::message_error(kit, kTitle, "ERROR: Your covariate does not vary within an error term!");
            return 1;
        }
        if (store) {
            const services::StoreOutcome stored = store_factor_means(df, request, r, result, first_stored);
            if (!stored.ok()) {
                ui::errbox(kit, kTitle, ui::fmt("ERROR : %s() failed", stored.failed_call ? stored.failed_call : "store"),
                           0, 0);
                store = false;
            }
        }
        write_response_section(out, request, r, result);
    }
    write_factor_end(out, codes);
    wait_window.close();
    ui::clear_screen(kit);
    report.finish(kit);
    return 0;
}

} // namespace

int factor_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace analyses::factor
