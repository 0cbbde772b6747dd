#pragma once
// MEAN's report: the header, the table of the groups appended as new cases
// and the count of cases transferred. Formats only.
#include <string>
#include <vector>

#include "analyses/mean/mean_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::mean {

struct MeanReport {
    services::PrinterCodes codes;
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    int first = 0, last = 0;
    int group = 0;
    std::vector<int> dependents;
    std::vector<MeanRow> rows;  // the rows stored, in order
    int first_new_case = 0;     // the case number of rows[0]
};

void write_mean_report(services::ReportSink& out, const MeanReport& r);

} // namespace analyses::mean
