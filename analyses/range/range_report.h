#pragma once
// RANGE's report: the source of the means, the parameters, the test's
// critical values and the means in input and in ranked order with their
// letters.
#include <span>
#include <string>

#include "analyses/range/range_compute.h"
#include "services/report_sink.h"
#include "services/printer_codes.h"

namespace analyses::range {

struct RangeSource {
    bool disk = false;
    std::string data_file_name;  // disk only
    std::string title;
    int first = 0, last = 0;     // the first and the last case read
    int variable = 0;
    std::string description;
};

void write_range_report(services::ReportSink& out, const services::PrinterCodes& codes, const RangeSource& source,
                        const RangeParams& params, std::span<const double> means, const RangeResult& result);

} // namespace analyses::range
