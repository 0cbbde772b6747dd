#pragma once
// HOTELLIN's report: formats only, no arithmetic.
#include <string>

#include "analyses/hotellin/hotellin_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::hotellin {

struct HotellinReport {
    bool from_disk = false;
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    services::PrinterCodes codes;
    const HotellinResult* result = nullptr;
};

// The whole report; it ends without a form-feed string.
void write_hotellin_report(services::ReportSink& out, const HotellinReport& report);

} // namespace analyses::hotellin
