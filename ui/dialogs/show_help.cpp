#include <string>

#include "ui/dialogs/dialogs.h"

namespace ui {

int row_clear_of(const Field& field, int height)
{
    // At the top of the screen for a field in its lower half, else at the
    // bottom: clear of the field and, as far as can be, of its dialog.
    const int row = field.row >= 12 ? 1 : 23 - height;
    const bool covers = row <= field.row + field.height && field.row <= row + height;
    return covers ? 0 : row;
}

void show_help(Kit& kit, const Field& field)
{
    const std::string* prompt = field.prompt();
    if (prompt == nullptr) return;
    std::vector<std::string> lines{"", " " + prompt->substr(0, 78) + " ", ""};
    // Centred, the box would cover the field and the frame around it (the
    // list prompt).
    notice_box(kit, "~4~~A~ HELP (press SPACEBAR to continue) ~3~~", lines, row_clear_of(field, 3), 0,
               msgbox_style());
}

} // namespace ui
