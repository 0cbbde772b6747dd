#include "datamgmt/select/test_report.h"

#include <algorithm>

#include "services/report_header.h"
#include "ui/format/fmt.h"

namespace datamgmt::select {

void write_test_report(services::ReportSink& sink, const TestReport& r)
{
    if (r.with_data_file) {
        const std::string name = services::report_file_name(r.data_file_name);
        sink.print("     Data File:      %s%s%s\n", r.codes.enlarged_on.c_str(), name.c_str(),
                   r.codes.enlarged_off.c_str());
        sink.print("     Title:          %s\n", r.title.c_str());
    }
    sink.write("     Function:       SELECT (Testing a selection file)\n");
    sink.print("     Selection File: %s\n\n", r.selection_name.c_str());
    sink.print("     Using data cases %d through %d.\n\n", r.first, r.last);
    sink.write("     This is your Selection File:\n");
    for (std::size_t i = 0; i < r.statements.size(); ++i)
        sink.print("     %3d. %s\n", static_cast<int>(i + 1), r.statements[i].c_str());
    sink.write("\n\n     These are the cases which were selected:\n\n");
    const std::size_t n = r.selected.size();
    if (n == 0) {
        sink.write("             There were no cases selected.\n\n\n");
        return;
    }
    const std::size_t columns = std::clamp<std::size_t>(n / 15, 1, 5);
    const std::size_t rows = (n + columns - 1) / columns;
    std::string line;
    for (std::size_t k = 0; k < columns; ++k) line += "        Case No";
    sink.write(line + "\n");
    line.clear();
    for (std::size_t k = 0; k < columns; ++k) line += "        -------";
    sink.write(line + "\n");
    for (std::size_t row = 0; row < rows; ++row) {
        line.clear();
        for (std::size_t k = 0; k < columns; ++k) {
            const std::size_t i = row + k * rows;
            if (i < n) line += ui::fmt("        %5d  ", r.selected[i]);
        }
        sink.write(line + "\n");
    }
    sink.write("\n\n\n\n");
}

} // namespace datamgmt::select
