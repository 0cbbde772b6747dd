#include "analyses/ttest/ttest_report.h"

#include <cmath>

#include "services/report_header.h"
#include "ui/format/fmt.h"

namespace analyses::ttest {

void write_ttest_report(services::ReportSink& out, const TtestReport& rep)
{
    services::write_report_header(out,
                                  {.data_file = "     Data file:  %s%s%s\n",
                                   .title = "     Title:      %s\n",
                                   .function = "\n     Function: T-TEST\n\n\n"},
                                  rep.codes, rep.data_file_name, rep.title, 0, 0);
    const ReportSample& a = rep.s1;
    const ReportSample& b = rep.s2;
    const int da = a.decimals + 1, db = b.decimals + 1;
    out.write("   SAMPLE ONE:                           SAMPLE TWO:\n"
              "   ----------                            ----------\n");
    out.print("     Variable %-2d: %-23.23s  Variable %-2d: %-21.21s\n", a.variable, a.name.c_str(), b.variable,
              b.name.c_str());
    const std::string range1 = ui::fmt("Cases %d through %d", a.first, a.last);
    const std::string range2 = ui::fmt("Cases %d through %d", b.first, b.last);
    out.print("     %-36.36s  %s\n", range1.c_str(), range2.c_str());
    out.print("     Mean:            %10.*lf           Mean:            %10.*lf\n", da, a.summary.mean, db,
              b.summary.mean);
    out.print("     Variance:        %10.*lf           Variance:        %10.*lf\n", da, a.summary.variance, db,
              b.summary.variance);
    out.print("     Standard Deviation:%8.*lf           Standard Deviation:%8.*lf\n\n\n", da,
              std::sqrt(a.summary.variance), db, std::sqrt(b.summary.variance));

    const TtestResult& r = rep.result;
    out.write("   F-TEST FOR THE HYPOTHESIS \"VARIANCE 1 = VARIANCE 2\"\n"
              "   ---------------------------------------------------\n");
    out.print("     F Value: %31.4lf\n", r.f);
    out.print("     Numerator degrees of freedom:%6d\n", r.f_numerator_df);
    out.print("     Denominator degrees of freedom:%4d\n", r.f_denominator_df);
    out.print("     Probability: %27.4lf\n\n", r.pf);
    out.write(r.f_significant ? "     Result:  Significant F - Reject the Hypothesis\n\n\n"
                              : "     Result:  Non-Significant F - Accept the Hypothesis\n\n\n");

    const bool pooled = r.pooled(rep.paired);
    out.write("   T-TEST FOR THE HYPOTHESIS \"MEAN 1 = MEAN 2\"\n"
              "   -------------------------------------------\n");
    if (pooled) out.print("     Pooled s squared:%39.4lf\n", r.pooled_variance);
    out.print("     Variance of the difference between the means:%11.4lf\n", r.vd);
    out.print("     Standard Deviation of the difference:%19.4lf\n", std::sqrt(r.vd));
    out.print("     %9.9s%47.4lf\n", r.f_significant ? "t' Value:" : "t Value: ", r.t);
    if (pooled)
        out.print("     Degrees of freedom:%32d\n", r.dft);
    else
        out.print("     Effective degrees of freedom:%22d\n", r.dft);
    out.print("     Probability of %3s%38.4lf\n\n", r.f_significant ? "t':" : "t: ", r.pt);
    out.write(r.pt > rep.alpha ? "     Result:  Non-Significant t - Accept the Hypothesis\n"
                               : "     Result:  Significant t - Reject the Hypothesis\n");
    out.print("     Confidence limits for the difference of the means (for alpha=%4.2lf):\n"
              "                %.3lf plus or minus %.3lf    (%.3lf through %.3lf)\n\n\n",
              rep.alpha, r.difference, r.half_width, r.difference - r.half_width, r.difference + r.half_width);
}

} // namespace analyses::ttest
