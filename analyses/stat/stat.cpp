#include "analyses/stat/stat.h"

#include <new>
#include <vector>

#include "services/numeric_variables.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "analyses/stat/stat_compute.h"
#include "analyses/stat/stat_dialog.h"
#include "analyses/stat/stat_reading.h"
#include "analyses/stat/stat_report.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"

namespace analyses::stat {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";

StatReport build_report(ui::Kit& kit, const datafile::DataFile& df, const StatRequest& request,
                        const std::vector<stats::kernels::Moments>& moments)
{
    StatReport r;
    r.data_file_name = df.name();
    r.title = df.title();
    r.codes = services::configured_printer_codes();
    r.first = request.first;
    r.last = request.last;
    r.with_shape = request.with_shape;
    for (std::size_t i = 0; i < request.variables.size(); ++i) {
        StatVariable v;
        v.number = request.variables[i];
        datafile::VarInfo info;
        if (datafile::gettxt(df, v.number, info) == 0)
            v.description = info.description;
        else
            ui::errbox(kit, kErrorTitle, "ERROR : gettxt() failed", 0, 0);
        v.stats = compute_variable_stats(moments[i], request.with_shape);
        r.variables.push_back(std::move(v));
    }
    return r;
}

int run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field title = services::make_title_panel(
        {.name = "HED_STBD",
         .spaced_name = "S T A T",
         .purpose = {"    Compute number of observations, maximum and minimum values, sum, mean,  ",
                     "    standard deviation, skewness and kurtosis for the requested variables.  "}});
    services::show_title_panel(kit, title);
    ui::Field esc_box = services::make_hint_box("ESC_STBD", " Press <ESC> to return to the main program menu ", 20);
    services::OpenWindow esc_window(kit, esc_box);

    StatRequest request;
    if (ask_stat_variables(kit, df, request) != 0) return 1;
    std::vector<stats::kernels::Moments> moments;
    try {
        moments.resize(request.variables.size());
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kErrorTitle, "ERROR : Insufficient memory");
        return 1;
    }
    if (ask_stat_options(kit, df, request) != 0) return 1;

    ui::Progress progress(kit);
    progress.start();
    if (read_stat_data(kit, df, request, progress, moments) != 0) return 1;
    esc_window.close();

    ui::Report report;
    if (!report.open(kit)) return 1;
    const StatReport content = build_report(kit, df, request, moments);
    services::ReportFileSink sink(report);
    write_stat_report(sink, content);
    if (request.with_shape)
        for (const StatVariable& v : content.variables)
            if (!v.stats.has_shape)
                ui::msgbox(kit, "Press <ENTER> to continue",
                           ui::fmt("There are not enough valid cases for variable number %d", v.number), 0, 0);
    // The reading panel stays up while the report is written.
    progress.close();
    report.finish(kit);
    return 0;
}

} // namespace

int stat_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace analyses::stat
