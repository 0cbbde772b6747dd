#pragma once
// LP's two texts: the initial-matrix listing of NAME.OUT and the solution
// report. Formats only, no arithmetic.
#include <string>
#include <vector>

#include "analyses/lp/lp_simplex.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::lp {

struct LpHeader {
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    services::PrinterCodes codes;
};

// The matrix in sections of 9 (by row: the activity columns across; by
// column: the rows across), paged, then the restrictions and the objective.
void write_initial_matrix(services::ReportSink& out, const LpHeader& h, const Problem& p, bool by_row);

struct LpChoices {
    bool shadow_prices = false, nonoptimal = false, price_ranges = false;
};

void write_lp_report(services::ReportSink& out, const LpHeader& h, const Problem& p, const Solution& s,
                     const LpChoices& choices);

} // namespace analyses::lp
