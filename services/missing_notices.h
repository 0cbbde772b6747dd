#pragma once
// The notices of a reading pass that goes on without the values it cannot
// use (missing, or a group value out of range): each one is told (the error
// box naming the case, then the subprogram's lines) until the user answers
// <C>, after which the pass tells no more of that kind; <ESC> ends the pass.
//
//     services::MissingNotices notices(kMissingLines);
//     services::MissingNotices out_of_range(kRangeLines, "ERROR : Group variable out of range in case %d");
//     ... if (!x && !notices.tell(kit, c)) return false;  // the user left
#include <string>
#include <vector>

#include "ui/kit/kit.h"

namespace services {

class MissingNotices {
public:
    // error_format: the error box's text, one %d for the case.
    explicit MissingNotices(const std::vector<std::string>& lines,
                            const char* error_format = "ERROR : Missing values in data case %d")
        : lines_(lines), error_format_(error_format)
    {
    }
    // Tells the value of case c unless the user chose <C> before; false
    // when the user chose <ESC>.
    bool tell(ui::Kit& kit, int c) { return tell(kit, c, error_format_); }
    // The same with an error text of its own (one %d), for passes whose
    // values of one kind are told in different words.
    bool tell(ui::Kit& kit, int c, const char* error_format);
    bool quiet() const { return quiet_; }

private:
    const std::vector<std::string>& lines_;
    const char* error_format_;
    bool quiet_ = false;
};

} // namespace services
