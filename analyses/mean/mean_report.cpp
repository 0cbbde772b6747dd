#include "analyses/mean/mean_report.h"

#include "services/report_header.h"
#include "ui/format/fmt.h"

namespace analyses::mean {

void write_mean_report(services::ReportSink& out, const MeanReport& r)
{
    services::write_report_header(out,
                                  {.data_file = "\n          Data file : %s%s%s\n",
                                   .title = "          Title : %s\n\n",
                                   .function = "          Function : MEAN\n",
                                   .case_range = "          Data case no. %d to %d\n\n"},
                                  r.codes, r.data_file_name, r.title, r.first, r.last);
    const int p = static_cast<int>(r.dependents.size());
    const bool compressed = p > 10;
    if (compressed) out.write(r.codes.compressed_on);
    out.write(" Case" + std::string(static_cast<std::size_t>((p * 7 + 7) / 2 - 3), ' ') + "Variable\n");
    const std::vector<int> columns = column_order(r.group, r.dependents);
    out.write("  No.");
    for (int k : columns) out.print("%7d", k < 0 ? r.group : r.dependents[static_cast<std::size_t>(k)]);
    const std::string rule(static_cast<std::size_t>(p * 7 + 13), '-');
    out.write("\n" + rule + "\n");
    int c = r.first_new_case;
    for (const MeanRow& row : r.rows) {
        out.print(" %3d  ", c++);
        for (int k : columns) {
            if (k < 0) {
                out.print("%6d ", row.group_value);
                continue;
            }
            const std::optional<double>& m = row.means[static_cast<std::size_t>(k)];
            if (m)
                out.print("%7.1f", *m);
            else
                out.write("       ");
        }
        out.write("\n");
    }
    out.write(rule);
    out.print("\n%d case(s) of data have been transferred\n", static_cast<int>(r.rows.size()));
    out.write("\n");
    if (compressed) out.write(r.codes.compressed_off);
    out.write(r.codes.form_feed);
}

} // namespace analyses::mean
