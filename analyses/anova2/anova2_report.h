#pragma once
// ANOVA-2's report: the header, the estimates block, the analysis of
// variance table with Tukey's test, means, LSD and contrasts, in the
// report's own formats. No arithmetic.
#include <span>
#include <string>

#include "analyses/anova2/anova2_compute.h"
#include "analyses/anova2/anova2_dialog.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::anova2 {

struct Anova2Header {
    std::string data_file_name, title;
    services::PrinterCodes codes;  // the printer's enlarged-print strings
};
void write_anova2_header(services::ReportSink& out, const Anova2Header& h, const Anova2Request& request);

// Between responses.
void write_response_separator(services::ReportSink& out);

// The estimated cells, one line each, a line end after every row of the table.
void write_estimates(services::ReportSink& out, const Anova2Request& request, const Anova2Result& r);

// A response without any value.
void write_no_data(services::ReportSink& out, int response, const std::string& description);

// The table, grand mean and CV, the chosen means tables and the LSD.
void write_analysis(services::ReportSink& out, const Anova2Request& request, int response,
                    const std::string& description, const Anova2Result& r);

void write_contrast(services::ReportSink& out, int lo2, std::span<const double> coefficients,
                    const Anova2Contrast& c);

// The printer's form feed.
void write_anova2_end(services::ReportSink& out, const services::PrinterCodes& codes);

} // namespace analyses::anova2
