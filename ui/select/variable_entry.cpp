#include "ui/select/variable_entry.h"

namespace ui {

const char* variable_type_label(const datafile::VarInfo& info)
{
    return info.is_text() ? "(TEXT)   " : "(NUMERIC)";
}

} // namespace ui
