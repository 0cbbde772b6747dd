#pragma once
// PRINCOMP's report: formats only, no arithmetic.
#include <string>
#include <vector>

#include "analyses/princomp/princomp_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::princomp {

struct PrincompReport {
    bool from_disk = false;
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    services::PrinterCodes codes;
    MatrixType type = MatrixType::correlation;
    std::vector<int> numbers;  // the variables' numbers as printed (file numbers, or 1..V)
    int n = 0;
    const std::vector<double>* matrix = nullptr;
    double trace = 0, determinant = 0;
    const Components* components = nullptr;
    const std::vector<int>* order = nullptr;     // descending print order
    const std::vector<double>* scores = nullptr;  // n x Z
};

// From the header to the latent roots; no form feed follows.
void write_princomp_report(services::ReportSink& out, const PrincompReport& report);

} // namespace analyses::princomp
