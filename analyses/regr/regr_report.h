#pragma once
// REGR's report, from the computed statistics: formats only, no arithmetic.
#include <string>
#include <vector>

#include "analyses/regr/regr_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::regr {

struct RegrReport {
    services::PrinterCodes codes;  // enlarged-print and form-feed strings
    std::string data_file_name;    // as DataFile::name() holds it
    std::string title;
    int first = 0, last = 0;
    int x = 0, y = 0;
    std::string x_name, y_name;
    std::vector<int> groups;
    RegrResult result;
};

void write_regr_report(services::ReportSink& sink, const RegrReport& report);

} // namespace analyses::regr
