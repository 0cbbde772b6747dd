#pragma once
// What an analysis shows when its reading pass meets a missing or unusable
// value: an error box naming the case, then the subprogram's own lines in a
// key-choice notice. The key chosen decides whether the run goes on.
#include <string>
#include <vector>

#include "ui/kit/kit.h"

namespace services {

enum class KeyChoice {
    stop,           // <ESC>: end the run
    go_on,          // <ENTER> or the space bar: go on, report the next one too
    go_on_quietly,  // any other character key (<C>): go on, report no more
};

struct KeyChoiceNotice {
    const char* error_title = "Press <ENTER> to continue";  // of the error box
    std::string error_text;                                 // "ERROR : Missing values in data case 7"
    const char* notice_title = nullptr;                     // title string; null: notice_box's default
    std::vector<std::string> lines;
};

KeyChoice key_choice_notice(ui::Kit& kit, const KeyChoiceNotice& notice);

} // namespace services
