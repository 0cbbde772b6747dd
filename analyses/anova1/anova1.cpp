#include "analyses/anova1/anova1.h"

#include <new>
#include <vector>

#include "analyses/anova1/anova1_compute.h"
#include "analyses/anova1/anova1_dialog.h"
#include "analyses/anova1/anova1_panels.h"
#include "analyses/anova1/anova1_reading.h"
#include "analyses/anova1/anova1_report.h"
#include "analyses/anova1/contrast_dialog.h"
#include "analyses/anova1/store_means.h"
#include "services/numeric_variables.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "datafile/missing_value.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"
#include "ui/text/text.h"

namespace analyses::anova1 {

namespace {

constexpr const char* kTitle = "ANOVA-1";
constexpr std::size_t kTitleDescription = 40;
constexpr std::size_t kMaxCells = 8190;  // treatments x dependent variables

// Contrasts of one dependent variable, as many as the user asks for.
void run_contrasts(ui::Kit& kit, services::ReportSink& out, const Anova1Request& request,
                   const std::vector<stats::kernels::CellSums>& cells, const Anova1Result& r)
{
    for (;;) {
        ContrastEntry entry = new_contrast(request.treatments());
        ContrastResult c;
        for (;;) {
            if (ask_contrast(kit, request.lo, entry) != 0) return;
            c = compute_contrast(cells, entry.coefficients, r.mse, r.table.df_within);
            if (c.status == ContrastResult::Status::ok) break;
            // A treatment without observations has no mean to compare.
            ui::message_error(kit, kTitle, "Error: Number of observations is zero!");
        }
        write_contrast(out, request.lo, entry.coefficients, c);
        if (ui::ask_yes_no(kit, kTitle, "Do you want to perform more orthogonal comparisons") != 1) return;
    }
}

int run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field title = make_hed_bord();
    services::show_title_panel(kit, title);
    ui::Field esc_box = make_esc_bord();
    services::OpenWindow esc_window(kit, esc_box);

    Anova1Request request;
    if (ask_anova1_request(kit, df, request) != 0) return 1;
    const std::size_t t = static_cast<std::size_t>(request.treatments());
    const std::size_t nv = request.dependents.size();

    std::vector<std::vector<double>> means;
    bool store = request.store_means;
    if (store) {
        try {
            means.assign(nv, std::vector<double>(t, datafile::missing_value()));
        } catch (const std::bad_alloc&) {
            // Not storing is the safe way on; the analysis itself goes on.
            ui::message_error(kit, kTitle, "ERROR: Out of memory.");
            store = false;
        }
    }
    Cells cells;
    // Each cell table holds at most 8,190 entries (a block of 65,520 bytes);
    // a larger design is refused before anything is read.
    if (t * nv > kMaxCells) {
        ui::message_error(kit, kTitle, "ERROR: Insufficient memory");
        return 1;
    }
    try {
        cells.assign(nv, std::vector<stats::kernels::CellSums>(t));
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kTitle, "ERROR: Insufficient memory");
        return 1;
    }

    ui::Progress progress(kit);
    progress.start();
    if (read_anova1_data(kit, df, request, progress, cells) != 0) return 1;
    progress.close();
    esc_window.close();

    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink out(report);
    const services::PrinterCodes codes = services::configured_printer_codes();
    write_anova1_header(out, {.data_file_name = df.name(), .title = df.title(), .first = request.first,
                              .last = request.last, .group = request.group,
                              .group_description = request.group_description, .lo = request.lo,
                              .hi = request.hi, .codes = codes});
    for (std::size_t i = 0; i < nv; ++i) {
        const int v = request.dependents[i];
        const Anova1Result r = analyse_variable(cells[i], request.lo);
        if (r.status != Anova1Result::Status::ok) {
            const char* format = r.status == Anova1Result::Status::no_data ? "No data for variable %d"
                                                                           : "Only one level with data for variable %d";
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
            ui::message_error(kit, kTitle, ui::fmt(format, v));
#pragma GCC diagnostic pop
            report.discard(kit);
            return 1;
        }
        datafile::VarInfo info;
        datafile::gettxt(df, v, info);
        const std::string description = ui::trim_right(info.description, kTitleDescription);
        write_variable_section(out, i == 0, v, description, request.group, r);
        if (store)
            for (std::size_t j = 0; j < t; ++j)
                if (cells[i][j].count() > 0) means[i][j] = cells[i][j].mean();
        const std::string question_title = ui::fmt("Variable %d: %s", v, description.c_str());
        if (ui::ask_yes_no(kit, question_title.c_str(),
                           "Do you want to perform single DF orthogonal comparisons (contrasts):") == 1)
            run_contrasts(kit, out, request, cells[i], r);
    }
    if (store && !store_means(df, request.group, request.lo, request.dependents, means).ok())
        ui::errbox(kit, kTitle, "ERROR: The means could not be stored", 0, 0);
    write_anova1_end(out, codes);
    report.finish(kit);
    return 0;
}

} // namespace

int anova1_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace analyses::anova1
