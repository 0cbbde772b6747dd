#include "ui/kit/kept_fields.h"

namespace ui {

void keep(Kit& kit, std::initializer_list<const Field*> fields)
{
    for (const Field* f : fields) kit.kept_fields()[f->name] = *f;
}

void restore_kept(Kit& kit, std::initializer_list<Field*> fields)
{
    for (Field* f : fields) {
        const auto it = kit.kept_fields().find(f->name);
        if (it == kit.kept_fields().end()) continue;
        if (it->second.buffer.size() == f->buffer.size()) f->buffer = it->second.buffer;
        if (const std::string* choices = it->second.choices()) f->set_choices(*choices);
    }
}

} // namespace ui
