#pragma once
// HIERARCH's report: per response the hierarchical table and the analysis of
// variance table, in the report's own formats.
#include <string>
#include <vector>

#include "analyses/hierarch/hierarch_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::hierarch {

struct ResponseSection {
    int response = 0;
    std::vector<std::string> grouping_descriptions;  // as gettxt gives them
};

void write_response(services::ReportSink& out, const services::PrinterCodes& codes,
                    const std::vector<Grouping>& groupings, const ResponseSection& section,
                    const HierarchResult& r);

void write_hierarch_end(services::ReportSink& out, const services::PrinterCodes& codes);

} // namespace analyses::hierarch
