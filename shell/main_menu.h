#pragma once
// The main menu: the 50 subprograms in a grid of 5 columns by 10 rows, the
// help box of the highlighted one and the three status lines.
#include <string>

namespace ui {
class Kit;
}

namespace shell {

// The status lines, filled by the caller.
struct MenuStatus {
    std::string selection = "OFF";  // "ON " or "OFF": case selection active
    std::string data_file = "NONE"; // base name of the active file, or "NONE"
    std::string default_path;       // the default directory
};

// Shows the menu with selection (0..49) highlighted; returns the chosen index
// 0..49, or -1 when the user wants to quit (Esc, Q). A mouse click on an item
// chooses it at once.
int main_menu(ui::Kit& kit, const MenuStatus& status, int selection);

} // namespace shell
