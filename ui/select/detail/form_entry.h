#pragma once
#include "ui/dialogs/form.h"

namespace ui::detail {

inline FormEntry form_entry(Field* field, FieldFunction check = {})
{
    FormEntry e;
    e.field = field;
    e.check = std::move(check);
    return e;
}

} // namespace ui::detail
