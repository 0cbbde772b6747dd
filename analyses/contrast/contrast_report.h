#pragma once
// CONTRAST's report: the header, the treatment information and one block
// per set of coefficients with its test.
#include <string>

#include "analyses/contrast/contrast_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::contrast {

struct ContrastSource {
    bool from_file = false;
    std::string data_file_name, title;
    int first = 0, last = 0;
};

void write_contrast_header(services::ReportSink& out, const services::PrinterCodes& codes,
                           const ContrastSource& source, const ContrastSetup& setup);
void write_block(services::ReportSink& out, const ContrastBlock& block);
void write_contrast_end(services::ReportSink& out, const services::PrinterCodes& codes);

} // namespace analyses::contrast
