#include "analyses/anova2/anova2.h"

#include <new>
#include <optional>
#include <vector>

#include "analyses/anova2/anova2_compute.h"
#include "analyses/anova2/anova2_dialog.h"
#include "analyses/anova2/anova2_panels.h"
#include "analyses/anova2/anova2_reading.h"
#include "analyses/anova2/anova2_report.h"
#include "analyses/anova2/store_means.h"
#include "datafile/missing_value.h"
#include "services/contrast_entry.h"
#include "services/panels.h"
#include "services/printer_codes.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"
#include "ui/text/text.h"

namespace analyses::anova2 {

namespace {

constexpr const char* kTitle = "ANOVA-2";
constexpr int kTitleSeconds = 6;
// The cell table of a x b levels: 4M cells (about 50 MB with its counts) is
// far beyond what 32767 cases can fill; a larger design is refused.
constexpr std::size_t kMaxCells = std::size_t{1} << 22;

void run_contrasts(ui::Kit& kit, services::ReportSink& out, const Anova2Request& q, const std::string& title,
                   const Anova2Result& r)
{
    for (;;) {
        services::ContrastEntry entry = services::new_contrast(q.b());
        if (services::ask_contrast(kit, kContrastPanel, q.lo2, entry) != 0) return;
        write_contrast(out, q.lo2, entry.coefficients, compute_contrast(r, entry.coefficients));
        if (ui::ask_yes_no(kit, title.c_str(), "Do you want to perform more orthogonal comparisons:") != 1) return;
    }
}

// The analysis messages, in the order the analysis meets them.
void show_analysis_notes(ui::Kit& kit, const Anova2Result& r)
{
    if (r.tukey == TukeyState::same_group2_means)
        ui::msgbox(kit, "Cannot do Tukey's Additivity Test:", "All levels of group variable 2 have the same mean.", 0,
                   0);
    else if (r.tukey == TukeyState::same_group1_means)
        ui::msgbox(kit, "Cannot do Tukey's Additivity Test:", "All levels of group variable 1 have the same mean.", 0,
                   0);
    if (!(r.mse > 0)) ui::message_error(kit, "Press <ENTER> to continue", "ERROR : No variability in one or more reps");
}

int run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field title = make_aov2_hdr();
    services::show_title_panel(kit, title, kTitleSeconds);
    ui::clear_screen(kit);

    Anova2Request q;
    if (ask_anova2_request(kit, df, q) != 0) return 1;

    const std::size_t a = static_cast<std::size_t>(q.a()), b = static_cast<std::size_t>(q.b());
    stats::kernels::TwoWayTable table;
    if (a * b > kMaxCells) {
        ui::message_error(kit, kTitle, "Cannot allocate enough memory for data");
        return 1;
    }
    try {
        table.reset(a, b);
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kTitle, "Cannot allocate enough memory for data");
        return 1;
    }
    if (q.save_means2 && df.ncases() + q.b() + 3 > datafile::kMaxCases) {
        ui::message_error(kit, kTitle,
                          ui::fmt("ERROR: The data file has no room for the %d cases of the means", q.b() + 3));
        return 1;
    }

    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink out(report);
    const services::PrinterCodes codes = services::configured_printer_codes();
    write_anova2_header(out, {.data_file_name = df.name(), .title = df.title(), .codes = codes}, q);

    StoredMeans stored;
    bool save = q.save_means2;
    if (save) {
        const services::StoreOutcome appended = stored.append(df, q.g2, q.lo2, q.b());
        if (!appended.ok()) {
            ui::errbox(kit, kTitle, ui::fmt("ERROR : %s() failed", appended.failed_call), 0, 0);
            save = false;
        }
    }

    for (std::size_t k = 0; k < q.responses.size(); ++k) {
        const int v = q.responses[k];
        if (k > 0) write_response_separator(out);
        {
            ui::Progress progress(kit, {.column = 29, .row = 9, .title = kTitle, .label = "  Case Number:",
                                        .width = 22, .counter_offset = 16});
            progress.start();
            if (read_response(kit, df, q, v, progress, table) != 0) {
                report.discard(kit);
                return 1;
            }
        }
        datafile::VarInfo info;
        datafile::gettxt(df, v, info);
        const std::string description = ui::trim_right(info.description);

        std::optional<Anova2Result> result;
        {
            ui::Field working = make_aov2_prn();
            services::OpenWindow shown(kit, working);
            result = analyse_table(table);
        }
        const Anova2Result& r = *result;
        if (!r.has_data) {
            write_no_data(out, v, description);
        } else {
            show_analysis_notes(kit, r);
            if (!r.estimates.empty()) write_estimates(out, q, r);
            write_analysis(out, q, v, description, r);
            ui::clear_screen(kit);
            const std::string question_title = ui::trim_right(ui::fmt("Variable %d: %s", v, description.c_str()), 65);
            if (ui::ask_yes_no(kit, question_title.c_str(),
                               "Do you want to perform single DF orthogonal comparisons (contrasts)?") == 1)
                run_contrasts(kit, out, q, question_title, r);
        }
        if (save) {
            std::vector<double> means(b, datafile::missing_value());
            if (r.has_data)
                for (std::size_t j = 0; j < b; ++j)
                    if (table.col_has_data(j)) means[j] = r.col_means[j];
            const services::StoreOutcome written = stored.store(df, v, means, r.cv, r.lsd);
            if (!written.ok()) {
                ui::errbox(kit, kTitle, ui::fmt("ERROR : %s() failed", written.failed_call), 0, 0);
                save = false;
            }
        }
    }
    write_anova2_end(out, codes);
    report.finish(kit);
    return 0;
}

} // namespace

int anova2_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace analyses::anova2
