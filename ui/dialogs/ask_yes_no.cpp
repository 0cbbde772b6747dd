#include <string>

#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/text/text.h"

namespace ui {

int ask_yes_no(Kit& kit, const char* title, std::string_view question)
{
    Field frame = make_ms_yesno();
    Field answer = make_ms_ynans();
    answer.set_text("Y/N ");
    clear_field(kit, frame);
    // The widest question whose frame, with the blank and the answer, stays
    // inside the 80 columns; a path in it shows its end (the file's name).
    std::string q = fit_path_text(question, static_cast<std::size_t>(frame.buffer_columns - 8));
    frame.set_row_text(1, " " + q);
    answer.column += static_cast<int>(q.size());
    frame.width = static_cast<int>(q.size()) + 7;
    if (title != nullptr) frame.set_title("~4~~A~ " + std::string(title) + " ~3~~");
    Form form{&frame, "0", {{&answer, nullptr, nullptr}}};
    form_open(kit, form, nullptr, 0, 0);
    int r = form_run(kit, form);
    form_close(kit, form);
    if (r != 0) return -1;
    return answer.text().starts_with("Y") ? 1 : 0;
}

} // namespace ui
