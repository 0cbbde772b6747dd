#include "analyses/stat/stat_report.h"

#include "services/report_header.h"

namespace analyses::stat {

namespace {

constexpr const char* kRule = "         --------------------------------------------------------\n";
constexpr const char* kShapeRule =
    "   -------------------------------------------------------------------------\n";

void write_counts_table(services::ReportSink& out, const StatReport& r)
{
    out.write("\n\n          Variable   No. of\n");
    out.write("           Number     Cases     Minimum     Maximum          Sum\n");
    out.write(kRule);
    for (const StatVariable& v : r.variables) {
        const VariableStats& s = v.stats;
        out.print("\n           %s\n", v.description.c_str());
        out.print("           %4d %10d ", v.number, static_cast<int>(s.n));
        if (s.n == 0)
            out.print("                         %12.3lf\n", s.sum);
        else
            out.print("%12.3lf %11.3lf %12.3lf\n", s.minimum, s.maximum, s.sum);
    }
    out.write("\n");
    out.write(kRule);
    out.write("\n");
}

void write_moments_table(services::ReportSink& out, const StatReport& r)
{
    out.write("\n          Variable                          Standard    Standard\n");
    out.write("           Number     Mean      Variance    Deviation   Error\n");
    out.write(kRule);
    for (const StatVariable& v : r.variables) {
        const VariableStats& s = v.stats;
        out.print("\n           %4d %10.3lf %13.3lf %12.3lf %10.3lf\n", v.number, s.mean, s.variance, s.sd, s.se);
    }
    out.write("\n");
    out.write(kRule);
    out.write("\n");
}

void write_shape_table(services::ReportSink& out, const StatReport& r)
{
    out.write("\n    Variable\n");
    out.write("     Number     Skewness     T-val     Prob     Kurtosis     T-val     Prob\n");
    out.write(kShapeRule);
    for (const StatVariable& v : r.variables) {
        const VariableStats& s = v.stats;
        if (!s.has_shape) continue;
        out.print("\n     %4d %14.4lf %9.4lf %8.4lf %12.4lf %9.4lf %8.4lf\n", v.number, s.skewness, s.skewness_t,
                  s.skewness_prob, s.kurtosis, s.kurtosis_t, s.kurtosis_prob);
    }
    out.write("\n");
    out.write(kShapeRule);
    out.write("\n");
}

} // namespace

void write_stat_report(services::ReportSink& sink, const StatReport& report)
{
    services::write_report_header(sink,
                                {.data_file = "\n          Data file : %s%s%s\n",
                                 .title = "          Title : %s\n\n",
                                 .function = "          Function : STAT\n",
                                 .case_range = "          Data case no. %d to %d\n"},
                                report.codes, report.data_file_name, report.title, report.first, report.last);
    write_counts_table(sink, report);
    write_moments_table(sink, report);
    if (report.with_shape) write_shape_table(sink, report);
    sink.write(report.codes.form_feed);
}

} // namespace analyses::stat
