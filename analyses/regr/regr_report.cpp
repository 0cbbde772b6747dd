#include "analyses/regr/regr_report.h"

#include "services/report_header.h"

namespace analyses::regr {

namespace {

const std::string kRule = " " + std::string(74, '-') + "\n";
const std::string kAnovaRule = "      " + std::string(68, '-') + "\n";

void write_p(services::ReportSink& out, const LineRow& row)
{
    if (row.has_p)
        out.print("%9.3lf\n", row.p);
    else
        out.write("\n");
}

void write_moments(services::ReportSink& out, const RegrResult& r)
{
    out.write("   From     To   DF      X-BAR      Y-BAR      VAR.x      VAR.y       COVAR \n");
    out.write(kRule);
    for (const GroupRow& g : r.groups) {
        const LineRow& s = g.row;
        out.print("  %5d %6d%5d%11.2lf%11.2lf%11.2lf%11.2lf%12.2lf\n", g.from, g.to, s.df, s.mean_x, s.mean_y,
                  s.var_x, s.var_y, s.covar);
    }
    out.write(kRule);
    const LineRow& t = r.total;
    out.print("  Total       %5d%11.2lf%11.2lf%11.2lf%11.2lf%12.2lf\n", t.df, t.mean_x, t.mean_y, t.var_x, t.var_y,
              t.covar);
    out.print("  Within Gr   %5d                      %11.2lf%11.2lf%12.2lf\n", r.within.df, r.within.var_x,
              r.within.var_y, r.within.covar);
    out.print("  Between Gr  %5d                      %11.2lf%11.2lf%12.2lf\n\n\n", r.between.df, r.between.var_x,
              r.between.var_y, r.between.covar);
}

void write_lines(services::ReportSink& out, const RegrResult& r)
{
    out.write("   From     To   DF         r         a         b      s.b       t       P% \n");
    out.write(kRule);
    for (const GroupRow& g : r.groups) {
        const LineRow& s = g.row;
        out.print("  %5d %6d%5d%10.4lf%10.4lf%10.4lf%9.4lf%8.4lf", g.from, g.to, s.df, s.r, s.a, s.b, s.sb, s.t);
        write_p(out, s);
    }
    out.write(kRule);
    const LineRow& t = r.total;
    out.print("  Total       %5d%10.4lf%10.4lf%10.4lf%9.4lf%8.4lf", t.df, t.r, t.a, t.b, t.sb, t.t);
    write_p(out, t);
    const LineRow& w = r.within;
    out.print("  Within      %5d%10.4lf          %10.4lf%9.4lf%8.4lf", w.df, w.r, w.b, w.sb, w.t);
    write_p(out, w);
    const LineRow& b = r.between;
    out.print("  Between     %5d%10.4lf          %10.4lf%9.4lf%8.4lf", b.df, b.r, b.b, b.sb, b.t);
    write_p(out, b);
}

void write_f_line(services::ReportSink& out, const char* source, const AnovaLine& a)
{
    out.print("       %-20s%7d%11.3lf%12.3lf%8.2lf", source, a.df, a.ss, a.ms, a.f);
    if (a.has_p)
        out.print("%8.3lf\n", a.p);
    else
        out.write("\n");
}

void write_error_line(services::ReportSink& out, const AnovaLine& a)
{
    out.print("       %-20s%7d%11.3lf%12.3lf\n", "Error", a.df, a.ss, a.ms);
}

void write_anova(services::ReportSink& out, const RegrResult& r)
{
    out.write("\n\n\n\n             TEST FOR DIFFERENCES BETWEEN LEVEL REGRESSIONS\n");
    out.write("\n\n             A N A L Y S I S    O F    V A R I A N C E    T A B L E\n\n");
    out.write("                        Degrees of     Sum of        Mean     F\n");
    out.write("       Source              Freedom    Squares      Square   Value    Prob\n");
    out.write(kAnovaRule);
    write_f_line(out, "Differences", r.differences);
    write_f_line(out, "Differences in level", r.level);
    write_error_line(out, r.parallel_error);
    write_f_line(out, "Differences in angle", r.angle);
    write_error_line(out, r.separate_error);
    out.write(kAnovaRule);
    out.write("\n");
}

} // namespace

void write_regr_report(services::ReportSink& sink, const RegrReport& report)
{
    services::write_report_header(sink,
                                  {.data_file = "\n          Data file : %s%s%s\n",
                                   .title = "          Title : %s\n\n",
                                   .function = "          Function : REGR\n",
                                   .case_range = "          Data case no. %d to %d\n\n"},
                                  report.codes, report.data_file_name, report.title, report.first, report.last);
    sink.write("          REGRESSION\n");
    sink.print("          X-variable %3d  %s\n", report.x, report.x_name.c_str());
    sink.print("          Y-variable %3d  %s\n", report.y, report.y_name.c_str());
    sink.write("          Group variables");
    for (int g : report.groups) sink.print(" %3d", g);
    sink.write("\n\n\n");
    write_moments(sink, report.result);
    write_lines(sink, report.result);
    write_anova(sink, report.result);
    sink.write(report.codes.form_feed);
}

} // namespace analyses::regr
