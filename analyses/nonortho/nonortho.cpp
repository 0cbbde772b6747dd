#include "analyses/nonortho/nonortho.h"

#include <new>

#include "analyses/nonortho/nonortho_compute.h"
#include "analyses/nonortho/nonortho_dialog.h"
#include "analyses/nonortho/nonortho_reading.h"
#include "analyses/nonortho/nonortho_report.h"
#include "datafile/missing_value.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "services/store_values.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"

namespace analyses::nonortho {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";
// Cells of all responses together (each of 32 bytes): 128 MiB at most.
constexpr std::size_t kMaxCells = std::size_t{4} << 20;

std::string description_of(ui::Kit& kit, const datafile::DataFile& df, int n, std::string& last)
{
    datafile::VarInfo info;
    if (datafile::gettxt(df, n, info) == 0)
        last = info.description;
    else
        ui::errbox(kit, kErrorTitle, "ERROR : gettxt() failed", 0, 0);
    return last;
}

// One appended case per level of the second grouping: the level and each
// response's corrected mean (missing for a level without data).
services::StoreOutcome store_means(datafile::DataFile& df, const NonorthoRequest& request,
                                   const std::vector<std::vector<std::optional<double>>>& means)
{
    const int first = df.ncases() + 1;
    const int last = first + static_cast<int>(request.columns()) - 1;
    return services::store_values(df, first, last, [&](services::CaseValues& c) {
        const std::size_t j = static_cast<std::size_t>(c.case_number() - first);
        c.set(request.second_group.variable, request.second_group.lo + static_cast<int>(j));
        for (std::size_t g = 0; g < request.responses.size(); ++g)
            c.set(request.responses[g], means[g][j] ? *means[g][j] : datafile::missing_value());
        return services::CaseAction::write;
    });
}

int run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field title = services::make_title_panel(
        {.name = "HED_NOBD",
         .height = 14,
         .spaced_name = "N O N O R T H O",
         .purpose = {"Compute the frequency, sum, and means for one or more variables in a",
                     "two-way table.  For non-orthogonal tables, corrected averages in both",
                     "directions can be computed, together with an analysis of variance,",
                     "giving corrected mean squares for both groupings, interactions and", "'within cells'."}});
    services::show_title_panel(kit, title);
    ui::Field esc_box = services::make_hint_box("ESC_NOBD", " Press <ESC> to return to the main program menu ", 20);
    esc_box.set_title("~4~~A~ NONORTHO ~3~~");
    services::OpenWindow esc_window(kit, esc_box);

    NonorthoRequest request;
    if (ask_groupings_and_responses(kit, df, request) != 0) return 1;
    const std::size_t ab = request.rows() * request.columns();
    Cells cells;
    try {
        if (ab * request.responses.size() > kMaxCells) throw std::bad_alloc();
        cells.assign(request.responses.size(), std::vector<stats::kernels::CellSums>(ab));
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kErrorTitle, "ERROR : Insufficient memory");
        return 1;
    }
    if (ask_range_and_options(kit, df, request) != 0) return 1;

    ui::Progress progress(kit, {.title = "NONORTHO"});
    progress.start();
    if (read_nonortho_data(kit, df, request, progress, cells) != 0) return 1;
    esc_window.close();
    progress.close();

    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink out(report);
    const NonorthoHeader header{.codes = services::configured_printer_codes(),
                                .data_file_name = df.name(),
                                .title = df.title(),
                                .first = request.first,
                                .last = request.last,
                                .first_group = request.first_group,
                                .second_group = request.second_group};
    write_nonortho_header(out, header);
    std::vector<std::vector<std::optional<double>>> means(request.responses.size());
    std::string last_description;
    for (std::size_t g = 0; g < request.responses.size(); ++g) {
        const int v = request.responses[g];
        const NonorthoResult r = analyse_nonortho(cells[g], request.rows(), request.columns());
        write_response(out, header, request.options, v, description_of(kit, df, v, last_description), cells[g], r);
        means[g].resize(request.columns());
        for (std::size_t j = 0; j < request.columns(); ++j)
            if (r.col_n[j] > 0) means[g][j] = r.beta[j] + r.mean;
    }
    std::optional<int> stored;
    if (request.options.store) {
        if (static_cast<long>(request.columns()) > datafile::kMaxCases - df.ncases()) {
            ui::message_error(kit, kErrorTitle,
                              ui::fmt("ERROR : No room in the data file for %d more cases",
                                      static_cast<int>(request.columns())));
        } else {
            const services::StoreOutcome s = store_means(df, request, means);
            if (!s.ok())
                ui::errbox(kit, kErrorTitle, ui::fmt("ERROR : %s() failed on case %d", s.failed_call, s.failed_at), 0,
                           0);
            stored = s.written;
        }
    }
    write_nonortho_end(out, header.codes, stored);
    report.finish(kit);
    return 0;
}

} // namespace

int nonortho_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace analyses::nonortho
