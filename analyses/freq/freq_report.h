#pragma once
// FREQ's report: the header, one-way tables with their histograms and
// two-way tables. Formats only; the counts come from the reading passes.
#include <string>
#include <vector>

#include "analyses/freq/freq_grouping.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::freq {

struct FreqHeader {
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    int first = 0, last = 0;
    bool with_selection = false;
};
void write_freq_header(services::ReportSink& out, const services::PrinterCodes& codes, const FreqHeader& h);

struct OneWayTable {
    int variable = 0;
    int decimals = 0;  // the variable's display digits right of the point
    Grouping grouping;
    std::vector<int> counts;  // one per group
    int n = 0;
};
void write_one_way(services::ReportSink& out, const OneWayTable& t, bool histogram);

// The largest bar height of the vertical histogram: the first multiple of
// the step not below 1.1 M.
int histogram_top(int largest_count, int step);

struct TwoWayVariable {
    int variable = 0;
    int decimals = 0;
    Grouping grouping;
};
struct TwoWayTable {
    TwoWayVariable row, column;
    // cells[column group][row group]
    std::vector<std::vector<int>> cells;
};
void write_two_way(services::ReportSink& out, const services::PrinterCodes& codes, const TwoWayTable& t);

// Between two tables.
void write_table_separator(services::ReportSink& out);

} // namespace analyses::freq
