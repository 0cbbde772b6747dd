#include "ui/dialogs/dialogs.h"
#include "ui/text/field_numbers.h"

namespace ui {

int check_number(Kit& kit, Field& field)
{
    if (parse_real(field.text())) return 0;
    message_error(kit, "Entry Error",
                  "ERROR : Not a number. Type it with a decimal point, as 3.841 or 1e-5.",
                  row_clear_of(field, 3), 0);
    return 1;
}

} // namespace ui
