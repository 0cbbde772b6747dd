#include <string>

#include "ui/dialogs/dialogs.h"
#include "ui/text/text.h"

namespace ui {

int msgbox(Kit& kit, std::string_view title, std::string_view text, int row, int col)
{
    // A title naming a path keeps the frame and shows the path's end.
    std::string t = "~4~~A~ " + fit_path_text(title, title_room) + " ~3~~";
    std::vector<std::string> lines{"", " " + std::string(text) + " ", ""};
    return notice_box(kit, t.c_str(), lines, row, col, msgbox_style()) == -1 ? 1 : 0;
}

} // namespace ui
