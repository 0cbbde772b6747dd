#include <algorithm>

#include "ui/dialogs/dialogs.h"
#include "ui/output/output.h"
#include "ui/output/printer_sink.h"

namespace ui {

std::array<std::string, 5> label_test_lines(int across)
{
    static constexpr const char* label[5] = {
        "START**********LINE 1**********END",
        "*                                *",
        "*            LABEL TEST          *",
        "*                                *",
        "START**********LINE 5**********END",
    };
    const int copies = std::clamp(across, 0, 5);
    std::array<std::string, 5> lines;
    for (int i = 0; i < 5; ++i) {
        for (int c = 0; c < copies; ++c) {
            if (c > 0) lines[i] += "  ";
            lines[i] += label[i];
        }
    }
    return lines;
}

int print_label_test(Kit& kit, const std::array<std::string, 5>& lines)
{
    PrinterSink sink;
    int rc = sink.open();
    for (const std::string& line : lines) {
        if (rc == 0) rc = sink.write(line);
        if (rc == 0) rc = sink.write("\n");
    }
    if (rc == 0) rc = sink.write("\n");
    int closed = sink.close();
    if (rc == 0) rc = closed;
    if (rc != 0) {
        errbox(kit, "PRINT", "ERROR : Couldn't print the label test", 0, 0);
        return 1;
    }
    printed_notice(kit, sink);
    return 0;
}

} // namespace ui
