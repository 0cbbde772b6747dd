#include "ui/select/getlist.h"

#include <algorithm>
#include <new>
#include <string>

#include "datafile/errors.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/select/detail/form_entry.h"
#include "ui/select/detail/parse_item_list.h"
#include "ui/select/select_panels.h"

namespace ui {

namespace {

constexpr const char* error_title = "Getlist ERROR";
constexpr std::size_t typed_length = 65;  // characters of GL_LINE read as the list

} // namespace

void free_list(ListRequest& request) { std::vector<int>().swap(request.items); }

int getlist(Kit& kit, const datafile::DataFile* file, ListRequest& request, const char* text)
{
    if (request.variables && file == nullptr) return kListNoFile;
    free_list(request);
    try {
        request.items.reserve(static_cast<std::size_t>(std::max(request.capacity, 0)));
    } catch (const std::bad_alloc&) {
        return datafile::kErrOutOfMemory;
    }
    auto message = [&kit](const std::string& m) { msgbox(kit, error_title, m, 1, 0); };
    auto no_items = [&] { message("No valid items specified.  Please try again."); };

    if (text != nullptr) {
        if (int rc = detail::parse_item_list(text, file, request, message); rc != 0) {
            request.items.clear();
            return rc;
        }
        if (request.items.empty()) {
            no_items();
            return 1;
        }
        return 0;
    }

    Field frame = make_get_list();
    Field line = make_gl_line();
    Form form;
    form.frame = &frame;
    form.entries.push_back(detail::form_entry(&line));
    clear_field(kit, line);
    form_open(kit, form, request.title.empty() ? nullptr : request.title.c_str(), 0, 0);
    int status = 1;
    while (form_run(kit, form) == 0) {
        std::string typed = line.text().substr(0, typed_length);
        if (int rc = detail::parse_item_list(typed, file, request, message); rc != 0) {
            request.items.clear();
            status = rc;
            break;
        }
        if (!request.items.empty()) {
            status = 0;
            break;
        }
        no_items();
    }
    form_close(kit, form);
    return status;
}

} // namespace ui
