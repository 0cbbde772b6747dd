#include "ui/dialogs/dialogs.h"
#include "ui/output/output.h"
#include "ui/output/printer_sink.h"

namespace ui {

int printer_ready(Kit& kit, PrinterSink& sink)
{
    static const std::vector<std::string> lines = {
        "",
        " Please make sure the Printer is Loaded ",
        " with Paper and Turned On ",
        "",
        " Press <RETURN> to Continue with Printing ",
        " Press <ESC> to abort ",
        "",
    };
    const Field style = make_ms_msg();
    while (sink.open() != 0) {
        if (notice_box(kit, "~2~~A~ Printer Status ~2~~", lines, 0, 0, style) == -1) return 0;
    }
    return 1;
}

int printer_ready(Kit& kit)
{
    PrinterSink sink;
    int ready = printer_ready(kit, sink);
    sink.close();
    return ready;
}

} // namespace ui
