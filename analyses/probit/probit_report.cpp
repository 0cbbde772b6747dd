#include "analyses/probit/probit_report.h"

#include "services/report_header.h"

namespace analyses::probit {

void write_probit_report(services::ReportSink& out, const ProbitReport& rep)
{
    services::write_report_header(out,
                                  {.data_file = "\n\n          Data file : %s%s%s\n",
                                   .title = "          Title : %s\n\n\n",
                                   .function = "          Function : PROBIT\n",
                                   .case_range = "          Data case no. %d to %d\n"},
                                  rep.codes, rep.data_file_name, rep.title, rep.first, rep.last);
    const ProbitResult& r = rep.result;
    out.write("\n\n                  P R O B I T     A N A L Y S I S\n");
    out.write("                 -----------------------------------\n\n");
    out.print("                  Slope (b) =            %10.7lf\n", r.slope);
    out.print("                  Intercept (a) =        %10.7lf\n", r.intercept);
    out.print("                  Variance of Slope =    %10.7lf\n", r.slope_variance);
    out.print("                  Chi-square* =          %10.7lf\n", r.chi_square);
    out.print("                  Probability =          %10.7lf\n", r.probability);
    out.print("                  DF =                   %10d\n", r.df);
    out.print("                  Log ED50 =             %10.7lf\n", r.log_ed50);
    out.print("                  Variance of log ED50 = %15.7e\n", r.log_ed50_variance);
    out.print("                  ED50 =                 %10.7lf\n", r.ed50);
    out.write("\n                 -----------------------------------\n\n");
    out.write("                 *This is an approximation.\n");
    out.write(rep.codes.form_feed);
}

} // namespace analyses::probit
