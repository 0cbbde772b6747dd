#include "analyses/latinsq/latinsq_report.h"

#include "services/report_header.h"

namespace analyses::latinsq {

namespace {

void source_row(services::ReportSink& out, const char* name, const SourceLine& l, bool has_f)
{
    // Without an error mean square there is no F: the row takes the Error row's form.
    if (has_f)
        out.print("             %-11s%7d%11.2lf%9.3lf%8.2lf%8.3lf\n", name, l.df, l.ss, l.ms, l.f, l.p);
    else
        out.print("             %-11s%7d%11.2lf%9.3lf\n", name, l.df, l.ss, l.ms);
}

} // namespace

void write_latinsq_report(services::ReportSink& out, const LatinsqHeader& h, const LatinsqRequest& q,
                          const LatinsqSums& s, const LatinsqResult& r)
{
    services::write_report_header(out,
                                  {.data_file = "\n\n          Data file : %s%s%s\n",
                                   .title = "          Title : %s\n\n\n",
                                   .function = "          Function : LATINSQ\n",
                                   .case_range = "          Data case no. %d to %d\n"},
                                  h.codes, h.data_file_name, h.title, q.first, q.last());
    out.print("          Variable %d : %s\n", q.dependent, h.dependent_description.c_str());
    out.write("\n\n\n\n       L A T I N   S Q U A R E   A N A L Y S I S   O F   V A R I A N C E\n");
    out.write("      " + std::string(67, '-') + "\n\n");
    out.write("       -----Treatment------   --------Row---------   -------Column-------\n");
    out.write("           Mean     Total         Mean     Total         Mean     Total  \n");
    const double t = q.t;
    for (int i = 0; i < q.t; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double tt = s.treatments[k].total(), rt = s.rows[k].total(), ct = s.columns[k].total();
        out.print("%15.3lf%10.2lf%13.3lf%10.2lf%13.3lf%10.2lf\n", tt / t, tt, rt / t, rt, ct / t, ct);
    }
    out.print("\n\n             Grand Total = %10.2lf      Grand Mean = %11.3lf\n", r.grand_total, r.grand_mean);
    out.print("\n             Coefficient of variation = %7.2lf%%\n", r.cv);
    out.print("\n             S_ = %10.3lf       S_ = %10.3lf\n", r.s_x, r.s_d);
    out.write("              x                     d\n");
    out.write("\n\n             A N A L Y S I S    O F    V A R I A N C E    T A B L E\n\n");
    out.write("                     Degrees of     Sum of    Mean      F\n");
    out.write("             Source     Freedom    Squares   Square   Value    Prob\n");
    const std::string dashes = std::string(12, ' ') + std::string(56, '-') + "\n";
    out.write(dashes);
    source_row(out, "Rows", r.rows, r.has_f);
    source_row(out, "Columns", r.columns, r.has_f);
    source_row(out, "Treatments", r.treatments, r.has_f);
    source_row(out, "Error", r.error, false);
    out.write(dashes);
    out.print("             %-11s%7d%11.2lf\n\n", "Total", r.df_total, r.ss_total);
    out.write(h.codes.form_feed);
}

} // namespace analyses::latinsq
