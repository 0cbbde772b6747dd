#include "ui/select/choose_variables.h"

#include <algorithm>
#include <new>

#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/getlist.h"
#include "ui/select/sel_list.h"
#include "ui/select/select_panels.h"
#include "ui/select/variable_entry.h"

namespace ui {

int choose_variables(Kit& kit, const datafile::DataFile* file, ListRequest& request)
{
    if (file == nullptr) return kListNoFile;
    const int nvars = file->nvars();
    request.capacity = std::min(request.capacity, nvars);
    request.title = fmt("Choose up to %d variables (Press ESC to quit)", request.capacity);
    request.variables = true;
    request.low = 1;
    request.high = nvars;
    free_list(request);

    std::unique_ptr<SelList> list;
    std::vector<int> variable_of;  // by entry position - 1
    try {
        request.items.reserve(static_cast<std::size_t>(nvars));
        variable_of.reserve(static_cast<std::size_t>(nvars));
        list = sel_create(msgbox_style(), make_ms_msg(), 16, 0);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    if (!list) return 1;
    for (int v = 1; v <= nvars; ++v) {
        if (v < request.low || v > request.high) continue;
        const datafile::VarInfo* info = file->var(v);
        if (info == nullptr) continue;
        std::string entry = fmt("%-2.2d %-9.9s %-33.33s ", v, variable_type_label(*info), info->description.c_str());
        if (sel_add(*list, entry) != 0) return 1;
        variable_of.push_back(v);
    }

    Field help = make_v_help();
    Form help_form;
    help_form.frame = &help;
    form_open(kit, help_form, "INSTRUCTIONS", 1, 1);
    sel_show(kit, *list, request.title, 1, 30);
    const SelItem* chosen = sel_run(kit, *list, 1, request.capacity, nullptr);
    if (chosen != nullptr) {
        for (const SelItem& item : list->items)
            if (item.selected) request.items.push_back(variable_of[static_cast<std::size_t>(item.position - 1)]);
        // The list shows byte order (10, 100, 11, ...); analyses and exports
        // keep the file's order.
        std::sort(request.items.begin(), request.items.end());
    }
    sel_close(kit, *list);
    form_close(kit, help_form);
    sel_free(list);
    return chosen != nullptr ? 0 : 1;
}

} // namespace ui
