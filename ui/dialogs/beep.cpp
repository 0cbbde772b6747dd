#include "ui/dialogs/dialogs.h"

namespace ui {

void beep(Kit& kit)
{
    for (int i = 0; i < kit.beep_count(); ++i) kit.backend().beep();
}

} // namespace ui
