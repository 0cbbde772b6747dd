#pragma once
// The scrolling list in which a number is typed for each of n items
// (treatment levels, means, coefficients): up to ten rows visible, each with
// the item's number and its value field. <ENTER> stores the typed value and
// moves down; the arrows store a typed value and move; the list scrolls one
// row at a time when the cursor reaches its first or tenth row with items
// beyond; <ENTER> on the last visible row ends the list once every item has
// been entered; <ESC> leaves it.
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace ui {

inline constexpr int kEntryListRows = 10;

// The items' values and which of them have been entered; a second run of the
// list goes on with them as they stand.
struct EntryValues {
    std::vector<double> values;
    std::vector<bool> entered;

    explicit EntryValues(int n = 0) : values(static_cast<std::size_t>(n), 0.0), entered(static_cast<std::size_t>(n), false) {}
    int size() const { return static_cast<int>(values.size()); }
};

struct EntryListPanel {
    std::vector<Field>* numbers = nullptr;  // the visible rows' item numbers ("%4d")
    std::vector<Field>* fields = nullptr;   // their value fields (as many)
    const char* display_format = "%9.4lf";  // an entered value as shown
    // A check of the value <ENTER> stores (the arrows store without it):
    // shows its own message and returns false to refuse the value.
    std::function<bool(Kit&, double)> enter_check{};
};

// Runs the list on the panel's fields (the caller shows and closes the
// panel around it). 0 when complete, 1 after <ESC>. A text that is not a
// number is refused with a beep and edited again; <ENTER> on an unchanged
// field keeps the value already stored (the display shows fewer digits).
int run_entry_list(Kit& kit, EntryListPanel& panel, EntryValues& values);

} // namespace ui
