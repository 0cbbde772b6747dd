#pragma once
// MULTIREG's report, in the order it is written: formats only, no
// arithmetic. The entry calls these between its questions and passes.
#include <string>
#include <vector>

#include "analyses/multireg/multireg_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::multireg {

// The eight print options, in the order of the options panel.
struct PrintOptions {
    bool uncorrected = true, corrected = true, covariance = true, correlation = true;
    bool xtx_inverse = true, coefficient_covariance = true, coefficient_correlation = true;
    bool residual_table = true;
};

struct MultiregHeader {
    services::PrinterCodes codes;
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    int first = 0, last = 0;
    int p = 0;  // more than 5: the report is in compressed print
};

// Model variables, dependent last.
struct ModelVariables {
    std::vector<int> numbers;
    std::vector<std::string> descriptions;
};

void write_multireg_header(services::ReportSink& out, const MultiregHeader& h);
// The variables, the descriptive table and the count of cases read.
void write_descriptives(services::ReportSink& out, const ModelVariables& vars,
                        const stats::kernels::CrossProductMatrix& m);
// The matrices asked for and the determinant line.
void write_matrices(services::ReportSink& out, const ModelVariables& vars, const MultiregResult& r,
                    const PrintOptions& options);
// X'X inverse and the coefficient variance-covariance matrix (as asked for)
// and the coefficient correlation matrix when it is shown; true when that
// one was written.
bool write_coefficient_matrices(services::ReportSink& out, const ModelVariables& vars, const MultiregResult& r,
                                const PrintOptions& options);
// The coefficient table, R-square and the analysis of variance.
void write_regression(services::ReportSink& out, const ModelVariables& vars, const MultiregResult& r);

void write_residual_head(services::ReportSink& out);
void write_residual_line(services::ReportSink& out, int c, double observed, const Residual& e);
void write_residual_end(services::ReportSink& out, bool with_table, double durbin_watson);

// The form feed (not after a singular matrix), and the end of compressed print.
void write_multireg_end(services::ReportSink& out, const MultiregHeader& h, bool form_feed);

} // namespace analyses::multireg
