#include "analyses/corr/corr_report.h"

#include "services/report_header.h"

namespace analyses::corr {

namespace {

const std::string kRule = "\n " + std::string(78, '-') + "\n";

void write_variable(services::ReportSink& out, int number, const std::string& name, double mean, bool has_variance,
                    double variance)
{
    out.print("\n %s\n", name.c_str());
    out.print(" Variable %4d   Average = %10.2lf\n", number, mean);
    if (has_variance) out.print(" Variance = %11.2lf\n", variance);
}

void write_pair(services::ReportSink& out, const PairReport& p)
{
    const PairStats& s = p.stats;
    if (s.kind == PairStats::Kind::empty) {
        out.print("\n N = 0 for variables %4d %s and %4d %s\n", p.x, p.x_name.c_str(), p.y, p.y_name.c_str());
        return;
    }
    out.write(kRule);
    write_variable(out, p.x, p.x_name, s.mean_x, s.has_variance, s.var_x);
    write_variable(out, p.y, p.y_name, s.mean_y, s.has_variance, s.var_y);
    out.print("\n Number = %d\n", static_cast<int>(s.n));
    switch (s.kind) {
    case PairStats::Kind::empty:
    case PairStats::Kind::means:
        return;
    case PairStats::Kind::no_variation:
        out.write("\n Perfect Correlation\n");
        out.write("\n No variation in data\n");
        return;
    case PairStats::Kind::x_constant:
        out.write("\n No variation in data\n");
        return;
    case PairStats::Kind::full:
        break;
    }
    out.print("\n Covariance = %11.2lf    Correlation = %8.3lf\n", s.covariance, s.r);
    out.print("\n Intercept = %8.2lf    Slope = %8.3lf    Standard Error = %8.3lf\n", s.a, s.b, s.s);
    out.print("\n Student's T value = %9.3lf    Probability = %6.3lf\n\n", s.t, s.p);
}

} // namespace

void write_corr_report(services::ReportSink& sink, const CorrReport& report)
{
    services::write_report_header(sink,
                                  {.data_file = "\n          Data file : %s%s%s\n",
                                   .title = "          Title : %s\n\n",
                                   .function = "          Function : CORR\n",
                                   .case_range = "          Data case no. %d to %d\n\n"},
                                  report.codes, report.data_file_name, report.title, report.first, report.last);
    for (const PairReport& p : report.pairs) write_pair(sink, p);
    sink.write(kRule + "\n");
    sink.write(report.codes.form_feed);
}

} // namespace analyses::corr
