#include "services/missing_notices.h"

#include "services/key_choice_notice.h"
#include "ui/format/fmt.h"

namespace services {

bool MissingNotices::tell(ui::Kit& kit, int c)
{
    if (quiet_) return true;
    const KeyChoiceNotice notice{.error_text = ui::fmt("ERROR : Missing values in data case %d", c), .lines = lines_};
    switch (key_choice_notice(kit, notice)) {
    case KeyChoice::stop:
        return false;
    case KeyChoice::go_on_quietly:
        quiet_ = true;
        break;
    case KeyChoice::go_on:
        break;
    }
    return true;
}

} // namespace services
