#pragma once
// What a subprogram asks getlist or choose_variables for, and what it gets
// back. Owned by the caller, usually on its stack.
#include <string>
#include <vector>

namespace ui {

// Status of getlist and choose_variables when the items are variables and
// no data file is open.
inline constexpr int kListNoFile = 2000;

struct ListRequest {
    int capacity = 0;           // most items that may be chosen
    int text_width_limit = 65;  // getlist leaves out text variables wider than this
    std::vector<int> items;     // chosen item numbers (output); free_list releases them
    bool variables = false;     // items are variable numbers of the data file
    int low = 1;                // smallest valid item number
    int high = 0;               // largest valid item number
    std::string title;          // title of the input box (choose_variables writes it)

    int count() const { return static_cast<int>(items.size()); }
};

// Releases the item array.
void free_list(ListRequest& request);

} // namespace ui
