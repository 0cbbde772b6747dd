#include "ui/select/pick_variable.h"

#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/select/sel_list.h"
#include "ui/select/variable_entry.h"

namespace ui {

int pick_variable(Kit& kit, const datafile::DataFile* file, std::string_view title, int row, int col)
{
    if (file == nullptr) return 0;
    std::unique_ptr<SelList> list = sel_create(msgbox_style(), make_ms_msg(), 15, 0);
    if (!list) return 0;
    for (int v = 1; v <= file->nvars(); ++v) {
        const datafile::VarInfo* info = file->var(v);
        if (info == nullptr) continue;
        if (sel_add(*list, fmt("%-3.3d %-9.9s %-60.60s ", v, variable_type_label(*info), info->description.c_str())) != 0)
            return 0;
    }
    sel_show(kit, *list, title, row, col);
    const SelItem* chosen = sel_run(kit, *list, 0, 0, nullptr);
    int position = chosen != nullptr ? chosen->position : 0;
    sel_close(kit, *list);
    return position;
}

} // namespace ui
