#include <optional>
#include <string>

#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "services/fileopts/detail.h"
#include "services/fileopts/fileopts.h"
#include "services/fileopts/panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/files/file_names.h"

namespace services::fileopts {

int open_dialog(ui::Kit& kit, datafile::DataFilePtr& active)
{
    ui::Field frame = make_b_open();
    ui::Field def = make_open_def();
    ui::Field name = make_open_nam();
    def.set_text(detail::shown_default_path());
    name.set_text("");
    ui::Form form{&frame, "0",
                  {{&def, nullptr, nullptr},
                   {&name, nullptr, [](ui::Kit& k, ui::Field& f) { return file_list(k, f); }}}};
    ui::form_open(kit, form, "OPEN (Press F1 for help -- ESC to quit)", frame.row, frame.column);
    for (;;) {
        if (ui::form_run(kit, form) != 0) {
            ui::form_close(kit, form);
            return 1;
        }
        const std::optional<std::string> qualified = detail::qualify_typed(kit, name);
        if (!qualified)
            continue;
        datafile::DataFilePtr df;
        const int rc = datafile::initdfn(df, *qualified);
        if (rc == datafile::kErrAlreadyOpen) {
            ui::message_error(kit, "File already open", *qualified);
            continue;
        }
        if (rc != 0) {
            ui::errbox(kit, "File open failed", *qualified, 0, 0);
            continue;
        }
        active = std::move(df);
        ui::form_close(kit, form);
        return 0;
    }
}

} // namespace services::fileopts
