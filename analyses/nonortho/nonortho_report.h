#pragma once
// NONORTHO's report: the header, per response variable the two-way tables,
// the analysis of variance and the level means, and the count of stored
// cases. Formats only.
#include <span>
#include <string>

#include "analyses/nonortho/nonortho_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::nonortho {

struct Grouping {
    int variable = 0;
    std::string description;
    int lo = 0, hi = 0;
};

struct NonorthoHeader {
    services::PrinterCodes codes;
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    int first = 0, last = 0;
    Grouping first_group, second_group;
};

struct PrintOptions {
    bool frequencies = true, sums = true, means = true, anova = true;
    bool first_means = true, second_means = true;  // only with the analysis of variance
    bool store = false;
};

enum class TableKind { frequency, sums, means };

void write_nonortho_header(services::ReportSink& out, const NonorthoHeader& h);

// One two-way table: columns with data in blocks of 7, rows with data,
// margins and the grand value.
void write_two_way_table(services::ReportSink& out, TableKind kind, const NonorthoHeader& h,
                         std::span<const stats::kernels::CellSums> cells, const NonorthoResult& r);

// The whole section of one response variable.
void write_response(services::ReportSink& out, const NonorthoHeader& h, const PrintOptions& options, int variable,
                    const std::string& description, std::span<const stats::kernels::CellSums> cells,
                    const NonorthoResult& r);

// The closing lines: the cases stored (none: no line) and the form feed.
void write_nonortho_end(services::ReportSink& out, const services::PrinterCodes& codes, std::optional<int> stored);

} // namespace analyses::nonortho
