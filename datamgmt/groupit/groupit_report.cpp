#include "datamgmt/groupit/groupit_report.h"

#include "services/report_header.h"

namespace datamgmt::groupit {

void write_groupit_report(services::ReportSink& sink, const GroupitReport& r, const GroupTable& table)
{
    services::write_report_header(sink,
                                  {.data_file = "\n\n          Data file : %s%s%s\n",
                                   .title = "          Title : %s\n\n\n",
                                   .function = "          Function : GROUPIT\n",
                                   .case_range = "          Data case no. %d to %d\n\n"},
                                  r.codes, r.data_file_name, r.title, r.first, r.last);
    sink.print("\n          Variable %2d      Variable %2d\n", r.quantitative, r.group);
    sink.write("           High Limit        Group            Freq\n");
    sink.write("          -----------------------------------------\n");
    for (int g = 1; g <= table.groups(); ++g)
        sink.print("         %12.3lf           %2d            %4d\n", table.limit(g), g, table.count(g));
    sink.write("          -----------------------------------------\n");
    sink.write("\n");
    sink.write(r.codes.form_feed);
}

} // namespace datamgmt::groupit
