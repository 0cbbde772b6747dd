#include "datamgmt/sedit/sedit.h"

#include <string>

#include "datafile/errors.h"
#include "datamgmt/sedit/editor.h"
#include "ui/dialogs/dialogs.h"

namespace datamgmt::sedit {

int sedit_entry(ui::Kit& kit, datafile::DataFilePtr& active)
{
    Editor editor(kit);
    bool opened = false;
    if (active) {
        // The store's name is qualified already (and may lie in a directory
        // whose name a typed one could not have).
        const std::string name = active->name();
        datafile::closedfn(active);
        if (editor.open(name) != 0)
            ui::errbox(kit, "File access error", name, 0, 0);
        else
            opened = true;
    }
    editor.main_menu(opened ? 2 : 1);
    if (editor.is_open()) {
        const std::string name = editor.name();
        if (editor.close() != 0)
            ui::errbox(kit, "SEDIT", "ERROR : putcase() failed", 0, 0);
        if (datafile::initdfn(active, name) != 0)
            ui::errbox(kit, "File access error", name, 0, 0);
    }
    ui::clear_screen(kit);
    return 0;
}

} // namespace datamgmt::sedit
