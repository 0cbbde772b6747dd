#pragma once
// CORR's report, from the computed statistics: formats only, no arithmetic.
#include <string>
#include <vector>

#include "analyses/corr/corr_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::corr {

struct PairReport {
    int x = 0, y = 0;
    std::string x_name, y_name;  // descriptions
    PairStats stats;
};

struct CorrReport {
    services::PrinterCodes codes;  // enlarged-print and form-feed strings
    std::string data_file_name;    // as DataFile::name() holds it
    std::string title;
    int first = 0, last = 0;
    std::vector<PairReport> pairs;  // in the order entered
};

// Header, one block per pair, the closing rule and the form-feed string.
void write_corr_report(services::ReportSink& sink, const CorrReport& report);

} // namespace analyses::corr
