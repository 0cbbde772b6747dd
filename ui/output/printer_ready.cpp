#include "ui/dialogs/dialogs.h"
#include "ui/output/output.h"
#include "ui/output/printer_sink.h"
#include "ui/text/text.h"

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

void printed_notice(Kit& kit, const PrinterSink& sink)
{
    if (!sink.target().fallback) return;
    // Without it the user would look for the pages at a printer.
    msgbox(kit, "PRINT", "No printer found: the output went to the file " +
                             path_tail(sink.target().path, title_room - 47) + ".", 0, 0);
}

int printer_ready(Kit& kit)
{
    PrinterSink sink;
    int ready = printer_ready(kit, sink);
    sink.close();
    return ready;
}

} // namespace ui
