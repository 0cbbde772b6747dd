#include "services/key_choice_notice.h"

#include "datafile/errors.h"
#include "ui/dialogs/dialogs.h"

namespace services {

KeyChoice key_choice_notice(ui::Kit& kit, const KeyChoiceNotice& notice)
{
    // These notices follow no failure of the store: the box shows no reason.
    ui::message_error(kit, notice.error_title, notice.error_text);
    const int answer = ui::notice_box(kit, notice.notice_title, notice.lines, 0, 0, ui::msgbox_style());
    if (answer == -1) return KeyChoice::stop;
    if (answer == 0) return KeyChoice::go_on;
    return KeyChoice::go_on_quietly;
}

} // namespace services
