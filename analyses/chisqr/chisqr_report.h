#pragma once
// CHISQR's report: formats only, no arithmetic.
#include <string>

#include "analyses/chisqr/chisqr_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::chisqr {

struct ChisqrReport {
    bool from_disk = false;
    std::string data_file_name;  // disk: as DataFile::name() holds it
    std::string title;
    int first_case = 0;
    services::PrinterCodes codes;
    const Table* table = nullptr;
    const Result* result = nullptr;
};

// The whole report, or up to the cell whose expected value is 0, or up to
// the totals when the probability routine failed.
void write_chisqr_report(services::ReportSink& out, const ChisqrReport& report);

// "WARNING : More than 1/3 of the cells have expected values less than five"
extern const char* const kLowCellsWarning;

} // namespace analyses::chisqr
