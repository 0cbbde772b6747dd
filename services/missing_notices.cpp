#include "services/missing_notices.h"

#include "services/key_choice_notice.h"
#include "ui/format/fmt.h"

namespace services {

bool MissingNotices::tell(ui::Kit& kit, int c, const char* error_format)
{
    if (quiet_) return true;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const KeyChoiceNotice notice{.error_text = ui::fmt(error_format, c), .lines = lines_};
#pragma GCC diagnostic pop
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
