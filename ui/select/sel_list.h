#pragma once
// The selection list: a box of text rows, kept in byte order, through which
// the user moves a marker and highlights entries. choose_variables and
// pick_variable are built on it.
//
//     auto list = ui::sel_create(ui::msgbox_style(), ui::make_ms_msg(), 16, 0);
//     ui::sel_add(*list, "first entry");
//     ui::sel_show(kit, *list, "Title", 0, 0);
//     const ui::SelItem* chosen = ui::sel_run(kit, *list, 1, 3, nullptr);
//     ui::sel_close(kit, *list);
//
// A list destroyed while its box is open closes the box.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace ui {

struct SelItem {
    bool selected = false;
    int position = 0;  // 1-based, in the order the items were added
    std::string text;  // a blank, then the caller's text (at most 254, trailing blanks removed)
};

// Called on I or F1 with the current item.
using SelInfo = std::function<void(Kit&, const SelItem&)>;

class SelList {
public:
    SelList(const Field& box_style, const Field& line_template, int row_limit, int width);
    ~SelList();
    SelList(const SelList&) = delete;
    SelList& operator=(const SelList&) = delete;

    Field box;   // copy of the box style, placed and sized by sel_show
    Field line;  // copy of the one-row line field, draws each row
    std::vector<SelItem> items;  // ascending byte order of the texts
    int first_visible = 0;       // indices into items
    int last_visible = -1;
    int current = -1;            // -1 while the list is empty
    int selected_count = 0;
    int rows = 0;        // visible rows
    int text_width = 0;  // longest item + 1, at most 77
    int row_limit = 0;   // at most 23
    bool one_choice = false;  // set by sel_run (max 0): the current row shows selected

    bool is_open() const { return open_on_ != nullptr; }

private:
    friend void sel_show(Kit&, SelList&, std::string_view, int, int);
    friend void sel_close(Kit&, SelList&);
    Kit* open_on_ = nullptr;
};

// A new empty list (null when memory runs out). width is the least text
// width (0 for none); the items widen it up to 77.
std::unique_ptr<SelList> sel_create(const Field& box_style, const Field& line_template, int row_limit,
                                    int width);
// Inserts an item in byte order (after equal texts). 1 when memory runs out, else 0.
int sel_add(SelList& list, std::string_view text);
// Opens the box with the title "~4~~A~ %s ~3~~" at row, col (0 centres) and
// draws the first page.
void sel_show(Kit& kit, SelList& list, std::string_view title, int row, int col);
// Runs the list until Enter (with at least min items selected) or Esc. max
// is the most items that may be selected; max 0 is one-choice mode. Returns
// the current item on Enter, null on Esc.
const SelItem* sel_run(Kit& kit, SelList& list, int min, int max, const SelInfo& info);
// Closes the box.
void sel_close(Kit& kit, SelList& list);
// Releases the items and the list.
void sel_free(std::unique_ptr<SelList>& list);

} // namespace ui
