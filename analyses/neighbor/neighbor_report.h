#pragma once
// NEIGHBOR's report: formats only, no arithmetic beyond the relative yields
// and the map's percentages the formats print.
#include <string>
#include <vector>

#include "analyses/neighbor/neighbor_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::neighbor {

struct NeighborHeader {
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    services::PrinterCodes codes;
    int first = 0, last = 0;
};

void write_neighbor_header(services::ReportSink& out, const NeighborHeader& h);

// The variety table: one column up to 25 varieties, else two, filled column
// by column. Returns the variety indices in printed order (row by row).
std::vector<int> write_variety_table(services::ReportSink& out, const char* title, const std::vector<int>& codes,
                                     const std::vector<double>& e, const std::vector<int>& reps, double grand_mean,
                                     int decimals);

void write_components(services::ReportSink& out, const Components& c);

void write_map(services::ReportSink& out, const Layout& layout, const Estimates& est);

} // namespace analyses::neighbor
