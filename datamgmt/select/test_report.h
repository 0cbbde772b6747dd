#pragma once
// The report of Test: the data file, the selection file with its
// statements, and the case numbers selected, filled down up to five columns.
#include <string>
#include <vector>

#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace datamgmt::select {

struct TestReport {
    bool with_data_file = false;
    std::string data_file_name;   // as DataFile::name() holds it
    std::string title;
    std::string selection_name;   // without directory and extension
    int first = 0, last = 0;
    std::vector<std::string> statements;  // canonical texts
    std::vector<int> selected;            // case numbers, ascending
    services::PrinterCodes codes;
};

void write_test_report(services::ReportSink& sink, const TestReport& report);

} // namespace datamgmt::select
