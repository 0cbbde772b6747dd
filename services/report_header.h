#pragma once
// The header lines that open a report: the data file's base name between the
// printer's start- and end-of-enlarged-print strings, its title, the
// subprogram's name and the case range. Every analysis has its own
// indentation and spacing, so each passes its own formats.
//
//     services::write_report_header(sink,
//                                   {.data_file = "\n          Data file : %s%s%s\n",  // on, name, off
//                                    .title = "          Title : %s\n\n",
//                                    .function = "          Function : STAT\n",        // as it stands
//                                    .case_range = "          Data case no. %d to %d\n"},
//                                   codes, df.name(), df.title(), first, last);
#include <string>

#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace services {

struct ReportHeader {
    const char* data_file = nullptr;   // three %s: enlarged-print on, base name, off
    const char* title = nullptr;       // one %s: the file title
    const char* function = nullptr;    // no conversion
    const char* case_range = nullptr;  // two %d: first and last case
};

// The data file's own name without directory and extension.
std::string report_file_name(const std::string& data_file_name);

void write_report_header(ReportSink& sink, const ReportHeader& formats, const PrinterCodes& codes,
                         const std::string& data_file_name, const std::string& title, int first, int last);

} // namespace services
