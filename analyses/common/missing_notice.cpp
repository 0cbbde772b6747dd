#include "analyses/common/missing_notice.h"

#include "datafile/errors.h"
#include "ui/dialogs/dialogs.h"

namespace analyses::common {

MissingChoice missing_value_notice(ui::Kit& kit, const MissingNotice& notice)
{
    // A missing value is no failure: the box shows no reason.
    datafile::set_error_number(0);
    ui::errbox(kit, notice.error_title, notice.error_text, 0, 0);
    const int answer = ui::notice_box(kit, notice.notice_title, notice.lines, 0, 0, ui::msgbox_style());
    if (answer == -1) return MissingChoice::stop;
    if (answer == 0) return MissingChoice::go_on;
    return MissingChoice::go_on_quietly;
}

} // namespace analyses::common
