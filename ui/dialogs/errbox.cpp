#include <string>

#include "datafile/errors.h"
#include "ui/dialogs/dialogs.h"
#include "ui/text/text.h"

namespace ui {

int errbox(Kit& kit, std::string_view title, std::string_view text, int row, int col)
{
    beep(kit);
    std::string middle = " " + std::string(text);
    int code = datafile::error_number();
    if (code > 0) {
        middle += " : " + datafile::error_message(code);
    } else if (code < 0) {
        middle += " : " + datafile::last_error_text();
    }
    middle += " ";
    datafile::set_error_number(0);  // the text goes with it
    // A title naming a path keeps the frame and shows the path's end.
    std::string t = "~2~~A~ " + fit_path_text(title, title_room) + " ~2~~";
    std::vector<std::string> lines{"", middle, ""};
    return notice_box(kit, t.c_str(), lines, row, col, msgbox_style()) == -1 ? 1 : 0;
}

int message_error(Kit& kit, std::string_view title, std::string_view text, int row, int col)
{
    datafile::set_error_number(0);
    return errbox(kit, title, text, row, col);
}

} // namespace ui
