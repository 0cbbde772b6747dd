#include "services/numeric_variables.h"

#include <optional>

#include "services/panels.h"
#include "datafile/errors.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/select/getlist.h"

namespace services {

int ask_numeric_variables(ui::Kit& kit, const datafile::DataFile& df, const VariableListPrompt& prompt,
                          std::vector<int>& variables)
{
    variables.clear();
    for (;;) {
        ui::ListRequest request;
        request.capacity = prompt.capacity;
        request.variables = true;
        request.low = 1;
        request.high = df.nvars();
        int rc = 0;
        {
            std::optional<OpenWindow> hint;
            if (prompt.hint) hint.emplace(kit, *prompt.hint);
            rc = ui::getlist(kit, &df, request);
        }
        if (rc != 0) {
            // Esc, or a list that could not be read: gettxt's failure is the
            // store's and is shown with its reason.
            if (rc == 1) return 1;
            ui::errbox(kit, prompt.error_title, prompt.unreadable_text, 0, 0);
            continue;
        }
        bool ok = true;
        for (int n : request.items) {
            datafile::VarInfo info;
            if (datafile::gettxt(df, n, info) != 0) {
                ui::errbox(kit, prompt.error_title, prompt.unreadable_text, 0, 0);
                ok = false;
            } else if (info.is_text()) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
                ui::message_error(kit, prompt.error_title, ui::fmt(prompt.text_variable_format, n));
#pragma GCC diagnostic pop
                ok = false;
            }
        }
        if (ok && prompt.extra_check && !prompt.extra_check(kit, request.items)) ok = false;
        if (ok) {
            variables = request.items;
            return 0;
        }
    }
}

} // namespace services
