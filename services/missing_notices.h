#pragma once
// The missing-value notices of a reading pass that goes on without the
// missing values: each one is told (the error box naming the case, then the
// subprogram's lines) until the user answers <C>, after which the pass
// tells no more; <ESC> ends the pass.
//
//     services::MissingNotices notices(kMissingLines);
//     ... if (!x && !notices.tell(kit, c)) return false;  // the user left
#include <string>
#include <vector>

#include "ui/kit/kit.h"

namespace services {

class MissingNotices {
public:
    explicit MissingNotices(const std::vector<std::string>& lines) : lines_(lines) {}
    // Tells the missing value of case c unless the user chose <C> before;
    // false when the user chose <ESC>.
    bool tell(ui::Kit& kit, int c);

private:
    const std::vector<std::string>& lines_;
    bool quiet_ = false;
};

} // namespace services
