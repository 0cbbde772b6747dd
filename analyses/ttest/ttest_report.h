#pragma once
// T-TEST's report from the tests' results: formats only, no arithmetic.
#include <string>

#include "analyses/ttest/ttest_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::ttest {

struct ReportSample {
    int variable = 0;
    std::string name;  // the variable's description
    int first = 0, last = 0;
    int decimals = 0;  // the variable's display decimals; printed with one more
    SampleSummary summary;
};

struct TtestReport {
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    ReportSample s1, s2;
    bool paired = false;
    double alpha = 0.05;
    TtestResult result;
    services::PrinterCodes codes;  // the printer's enlarged-print strings
};

// The whole report; it ends without a form-feed string.
void write_ttest_report(services::ReportSink& out, const TtestReport& report);

} // namespace analyses::ttest
