#include "services/report_sink.h"

#include <cstdarg>

#include "ui/format/fmt.h"

namespace services {

void ReportSink::print(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::string text = ui::vfmt(format, args);
    va_end(args);
    write(text);
}

} // namespace services
