#include <algorithm>
#include <string>
#include <vector>

#include "services/fileopts/fileopts.h"
#include "services/fileopts/panels.h"
#include "ui/dialogs/form.h"

namespace services::fileopts {

namespace {

struct Item {
    int number;
    int mask;
    const char* word;
    const char* description;
};

constexpr Item kItems[] = {
    {chose_writing, item_writing, "for_Writing", "Open a (new or old) VERDA data file"},
    {chose_reading, item_reading, "for_Reading", "Open an existing VERDA data file"},
    {chose_path, item_path, "Path", "Change the default file path"},
    {chose_quit, 0, "Quit", "Exit the File Options Menu"},
};

} // namespace

int file_options_menu(ui::Kit& kit, datafile::DataFilePtr& active, const char* title, int mask, int& flags,
                      int min_size, const char* default_title, const CreateVariant& variant)
{
    std::vector<const Item*> shown;
    std::string words;
    for (const Item& item : kItems) {
        if (item.mask != 0 && (mask & item.mask) == 0)
            continue;
        if (!words.empty())
            words += ' ';
        words += item.word;
        shown.push_back(&item);
    }
    ui::Field box = make_mfm_box();
    ui::Field items = make_mfm_menu();
    ui::Field descriptions = make_mfm_msg();
    items.set_text(words);
    for (std::size_t i = 0; i < shown.size(); ++i)
        descriptions.set_row_text(static_cast<int>(i), shown[i]->description);
    const std::string heading = title != nullptr ? title : "FILE OPTIONS";
    box.set_title("~4~~A~ " + heading + " ~3~~");
    box.width = std::min(std::max(box.width, static_cast<int>(heading.size()) + 2), 78);

    ui::Menu menu{&box, &descriptions, &items};
    int current = 1;
    for (;;) {
        const int r = ui::pick_menu(kit, menu, current, 0);
        if (r <= 0 || r > static_cast<int>(shown.size()))
            return 0;
        current = r;
        switch (shown[static_cast<std::size_t>(r - 1)]->number) {
        case chose_writing:
            if (create_dialog(kit, active, flags, min_size, default_title, variant) == 0)
                return chose_writing;
            break;
        case chose_reading:
            if (open_dialog(kit, active) == 0)
                return chose_reading;
            break;
        case chose_path:
            change_path_dialog(kit, variant.path_check);
            break;
        default:
            return chose_quit;
        }
    }
}

} // namespace services::fileopts
