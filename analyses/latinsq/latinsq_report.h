#pragma once
// LATINSQ's report in its own formats. No arithmetic beyond the means shown.
#include <string>

#include "analyses/latinsq/latinsq_compute.h"
#include "analyses/latinsq/latinsq_dialog.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::latinsq {

struct LatinsqHeader {
    std::string data_file_name, title, dependent_description;
    services::PrinterCodes codes;  // enlarged print around the name, the form feed at the end
};

void write_latinsq_report(services::ReportSink& out, const LatinsqHeader& h, const LatinsqRequest& q,
                          const LatinsqSums& s, const LatinsqResult& r);

} // namespace analyses::latinsq
