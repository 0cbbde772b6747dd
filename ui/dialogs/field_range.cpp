#include <cstdio>

#include "ui/dialogs/dialogs.h"

namespace ui {

int set_field_range(Field& field, int low, int high)
{
    if (!field.extension) return 1;
    field.flags |= field_flag::ranged;
    char text[40];
    std::snprintf(text, sizeof text, "~~%d~%d~", low, high);
    FieldExtension& e = *field.extension;
    // The first limit remembers the field's own range string.
    if (!e.range_before_limit) e.range_before_limit = e.range;
    e.range = text;
    return 0;
}

int clear_field_range(Field& field)
{
    if (!field.extension || !field.extension->range_before_limit) return 1;
    FieldExtension& e = *field.extension;
    e.range = *e.range_before_limit;
    e.range_before_limit.reset();
    return 0;
}

} // namespace ui
