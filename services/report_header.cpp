#include "services/report_header.h"

#include "ui/files/file_names.h"

namespace services {

std::string report_file_name(const std::string& data_file_name) { return ui::base_name(data_file_name); }

void write_report_header(ReportSink& sink, const ReportHeader& formats, const PrinterCodes& codes,
                         const std::string& data_file_name, const std::string& title, int first, int last)
{
    const std::string name = report_file_name(data_file_name);
    // The formats are the callers' constants, with the conversions documented above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    if (formats.data_file)
        sink.print(formats.data_file, codes.enlarged_on.c_str(), name.c_str(), codes.enlarged_off.c_str());
    if (formats.title) sink.print(formats.title, title.c_str());
    if (formats.function) sink.write(formats.function);
    if (formats.case_range) sink.print(formats.case_range, first, last);
#pragma GCC diagnostic pop
}

} // namespace services
