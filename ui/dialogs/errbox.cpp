#include <cstring>
#include <string>

#include "datafile/errors.h"
#include "ui/dialogs/dialogs.h"

namespace ui {

namespace {

// The reason of a positive error number: the system's message, and the
// store's own code for an open file.
std::string system_message(int code)
{
    if (code == 201) return "Data file already open";
    return std::strerror(code);
}

} // namespace

int errbox(Kit& kit, std::string_view title, std::string_view text, int row, int col)
{
    beep(kit);
    std::string middle = " " + std::string(text);
    int code = datafile::error_number();
    if (code > 0) {
        middle += " : " + system_message(code);
    } else if (code < 0) {
        middle += " : " + datafile::last_error_text();
        datafile::set_last_error_text("Unknown Error");
    }
    middle += " ";
    datafile::set_error_number(0);
    std::string t = "~2~~A~ " + std::string(title) + " ~2~~";
    std::vector<std::string> lines{"", middle, ""};
    return notice_box(kit, t.c_str(), lines, row, col, msgbox_style()) == -1 ? 1 : 0;
}

} // namespace ui
