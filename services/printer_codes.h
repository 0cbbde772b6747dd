#pragma once
// The printer's control strings a report carries: report writers take them
// as data, and a subprogram's entry fills them from the configuration.
#include <string>

namespace services {

struct PrinterCodes {
    std::string form_feed;                     // ends a report
    std::string enlarged_on, enlarged_off;     // around the data file's name in the header
    std::string compressed_on, compressed_off; // around lines wider than 80 columns
};

// The codes of the configured printer.
PrinterCodes configured_printer_codes();

} // namespace services
