#pragma once
namespace ui {
class Kit;
}

namespace shell {

// Shows the title panel (the program's name in block letters and its
// version) and leaves it up for 4 seconds or until a key is pressed.
void show_title_panel(ui::Kit& kit);

} // namespace shell
