#pragma once
// GROUPIT's report: the header lines and the table of limits, groups and
// frequencies.
#include <string>

#include "datamgmt/groupit/groupit_groups.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace datamgmt::groupit {

struct GroupitReport {
    services::PrinterCodes codes;
    std::string data_file_name;
    std::string title;
    int first = 0, last = 0;
    int quantitative = 0, group = 0;
};

void write_groupit_report(services::ReportSink& sink, const GroupitReport& r, const GroupTable& table);

} // namespace datamgmt::groupit
