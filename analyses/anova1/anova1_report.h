#pragma once
// ANOVA-1's report: the header, one section per dependent variable and the
// contrasts asked for after it. Formats only, no arithmetic.
#include <span>
#include <string>

#include "analyses/anova1/anova1_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::anova1 {

struct Anova1Header {
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    int first = 0, last = 0;
    int group = 0;
    std::string group_description;
    int lo = 0, hi = 0;
    services::PrinterCodes codes;  // the printer's enlarged-print strings
};

void write_anova1_header(services::ReportSink& out, const Anova1Header& h);

// The section of one dependent variable: the analysis-of-variance table,
// the coefficient of variation, the means table and Bartlett's test. The
// second and later sections start with a rule of '='.
void write_variable_section(services::ReportSink& out, bool first_section, int number,
                            const std::string& description, int group, const Anova1Result& r);

// One contrast: its coefficients (treatment lo + j has coefficients[j]) and results.
void write_contrast(services::ReportSink& out, int lo, std::span<const double> coefficients,
                    const ContrastResult& c);

// The end of the report: the printer's form-feed string.
void write_anova1_end(services::ReportSink& out, const services::PrinterCodes& codes);

} // namespace analyses::anova1
