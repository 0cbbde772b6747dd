#include <string>

#include "ui/dialogs/dialogs.h"

namespace ui {

void show_help(Kit& kit, const Field& field)
{
    const std::string* prompt = field.prompt();
    if (prompt == nullptr) return;
    std::vector<std::string> lines{"", " " + prompt->substr(0, 78) + " ", ""};
    notice_box(kit, "~4~~A~ HELP (press SPACEBAR to continue) ~3~~", lines, 0, 0, msgbox_style());
}

} // namespace ui
