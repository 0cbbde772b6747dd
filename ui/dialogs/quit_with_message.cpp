#include "ui/dialogs/dialogs.h"

namespace ui {

void quit_with_message(Kit& kit, std::string_view text)
{
    kit_stop(kit);
    throw FatalExit(std::string(text));
}

} // namespace ui
