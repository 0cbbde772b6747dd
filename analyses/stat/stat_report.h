#pragma once
// STAT's report, from the computed statistics: formats only, no arithmetic.
#include <string>
#include <vector>

#include "services/printer_codes.h"
#include "services/report_sink.h"
#include "analyses/stat/stat_compute.h"

namespace analyses::stat {

struct StatVariable {
    int number = 0;
    std::string description;
    VariableStats stats;
};

struct StatReport {
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    int first = 0, last = 0;
    bool with_shape = false;
    std::vector<StatVariable> variables;  // in the order of selection
    services::PrinterCodes codes;         // the printer's enlarged-print and form-feed strings
};

// Header, the two tables, the skewness table when asked for (variables with
// fewer than ten values have no line there), the form-feed string.
void write_stat_report(services::ReportSink& sink, const StatReport& report);

} // namespace analyses::stat
