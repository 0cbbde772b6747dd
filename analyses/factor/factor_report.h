#pragma once
// FACTOR's report: the header, and per response variable the means tables,
// the sums of products (with a covariate), the analysis-of-variance table,
// the coefficient of variation and the standard errors. Formats only.
#include <string>

#include "analyses/factor/factor_compute.h"
#include "analyses/factor/factor_dialog.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::factor {

void write_factor_header(services::ReportSink& out, const FactorRequest& request, const services::PrinterCodes& codes,
                         const std::string& data_file_name, const std::string& title);

// The section of response r. The second and later ones start with a rule of '='.
void write_response_section(services::ReportSink& out, const FactorRequest& request, std::size_t r,
                            const FactorResult& result);

// The configured form-feed string.
void write_factor_end(services::ReportSink& out, const services::PrinterCodes& codes);

} // namespace analyses::factor
