#include "analyses/ttest/ttest.h"

#include "analyses/ttest/ttest_compute.h"
#include "analyses/ttest/ttest_dialog.h"
#include "analyses/ttest/ttest_reading.h"
#include "analyses/ttest/ttest_report.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/output/report.h"

namespace analyses::ttest {

namespace {

constexpr const char* kTitle = "T-TEST";

const char* failure_text(TtestFailure f)
{
    switch (f) {
    case TtestFailure::sample1_zero_variance: return "ERROR: Sample 1 has a variance of zero.";
    case TtestFailure::sample2_zero_variance: return "ERROR: Sample 2 has a variance of zero.";
    case TtestFailure::differences_zero_variance: return "ERROR: The paired differences have a variance of zero.";
    case TtestFailure::none: break;
    }
    return "";
}

SampleSummary summary_of(const stats::kernels::Moments& m)
{
    return {.n = static_cast<int>(m.count()), .mean = m.mean(), .variance = m.variance()};
}

ReportSample report_sample(const SampleRequest& r, const stats::kernels::Moments& m)
{
    return {.variable = r.variable, .name = r.name, .first = r.first, .last = r.last, .decimals = r.decimals,
            .summary = summary_of(m)};
}

int run(ui::Kit& kit, datafile::DataFile& df, ui::Report& report)
{
    TtestRequest request;
    if (ask_samples(kit, df, request) != 0) return 1;
    if (ask_alpha(kit, request) != 0) return 1;
    TtestData data;
    if (read_samples(kit, df, request, data) != 0) return 1;

    TtestInput input{.s1 = summary_of(data.sample[0]), .s2 = summary_of(data.sample[1]),
                     .difference_variance = data.differences.variance(), .alpha = request.alpha};
    if (input.s1.n == input.s2.n) {
        const int answer = ui::ask_yes_no(kit, kTitle, "Are these paired observations?");
        if (answer < 0) return 1;
        input.paired = answer == 1;
    }
    ui::Field wait = ui::make_field({.name = "TT_WAIT", .column = 24, .row = 10, .width = 33, .height = 5,
                                     .level = 2,
                                     .flags = ui::field_flag::display | ui::field_flag::border |
                                              ui::field_flag::kit_0200 | ui::field_flag::show_edit,
                                     .colour = 0, .title = "~4~~A~~3~~",
                                     .text = "\n  Please wait while I calculate  \n"
                                             "  the t-test and generate your   \n"
                                             "            output.              \n"});
    services::OpenWindow wait_window(kit, wait);
    const TtestResult result = compute_ttest(input);
    if (result.failure != TtestFailure::none) {
        wait_window.close();
        ui::message_error(kit, kTitle, failure_text(result.failure));
        return 1;
    }
    services::ReportFileSink sink(report);
    write_ttest_report(sink, {.data_file_name = df.name(),
                              .title = df.title(),
                              .s1 = report_sample(request.s[0], data.sample[0]),
                              .s2 = report_sample(request.s[1], data.sample[1]),
                              .paired = input.paired,
                              .alpha = request.alpha,
                              .result = result,
                              .codes = services::configured_printer_codes()});
    wait_window.close();
    return 0;
}

} // namespace

int ttest_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    ui::Field title = services::make_title_panel({.name = "TT_TITLE",
                                                  .column = 21,
                                                  .row = 7,
                                                  .width = 39,
                                                  .height = 9,
                                                  .spaced_name = " T - T E S T ",
                                                  .purpose = {"  Perform a t-test analysis to see if  ",
                                                              "   there is a significant difference   ",
                                                              "      in the means of two samples.     "}});
    services::show_title_panel(kit, title);
    ui::Report report;
    if (!report.open(kit)) return 1;
    if (run(kit, *active, report) != 0) {
        report.discard(kit);
        return 1;
    }
    report.finish(kit);
    return 0;
}

} // namespace analyses::ttest
