#pragma once
// PROBIT's report: formats only, no arithmetic.
#include <string>

#include "analyses/probit/probit_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::probit {

struct ProbitReport {
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    services::PrinterCodes codes;
    int first = 0, last = 0;
    ProbitResult result;
};

void write_probit_report(services::ReportSink& out, const ProbitReport& report);

} // namespace analyses::probit
