#include <cstdio>

#include "datafile/errors.h"
#include "ui/dialogs/dialogs.h"
#include "ui/output/output_steps.h"
#include "ui/output/printer_sink.h"
#include "ui/output/output.h"

namespace ui {

void print_output(Kit& kit, OutFile& handle)
{
    PrinterSink sink;
    if (printer_ready(kit, sink) == 0) return;
    int rc = 0;
    if (handle.stream == nullptr) {
        rc = EBADF;
    } else {
        std::fflush(handle.stream);
        std::rewind(handle.stream);
        char block[64];
        std::size_t n;
        while (rc == 0 && (n = std::fread(block, 1, sizeof block, handle.stream)) > 0)
            rc = sink.write(std::string_view(block, n));
        if (rc == 0 && std::ferror(handle.stream)) rc = EIO;
        std::clearerr(handle.stream);
    }
    int closed = sink.close();
    if (closed != 0) rc = closed;  // the command's own status explains a broken pipe
    if (rc != 0) {
        if (rc > 0) datafile::set_error_number(rc);
        errbox(kit, "PRINT", "ERROR : Print failed", 0, 0);
        return;
    }
    printed_notice(kit, sink);
}

} // namespace ui
