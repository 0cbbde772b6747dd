#include "ui/select/sel_list.h"

#include <algorithm>
#include <new>

#include "datafile/errors.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"

namespace ui {

namespace {

constexpr int max_text_width = 77;
constexpr int max_rows = 23;
constexpr std::size_t max_item_text = 254;
constexpr char current_marker = 16;  // CP437 right-pointing triangle

int item_count(const SelList& list) { return static_cast<int>(list.items.size()); }

// A buffer of at least columns x rows for a field that is about to be resized.
void fit_buffer(Field& f, int columns, int rows)
{
    int cols = columns + (f.has(field_flag::no_text_rows) ? 0 : 1);
    if (f.buffer_columns >= cols && f.buffer_rows >= rows) return;
    f.buffer_columns = std::max(f.buffer_columns, cols);
    f.buffer_rows = std::max(f.buffer_rows, rows);
    f.buffer.assign(static_cast<std::size_t>(f.buffer_columns) * static_cast<std::size_t>(f.buffer_rows), '\0');
    for (int r = 0; r < f.buffer_rows; ++r) f.set_row_text(r, "");
}

void draw_row(Kit& kit, SelList& list, int visible_row)
{
    int k = list.first_visible + visible_row;
    std::string text;
    int colour = 0;
    if (k <= list.last_visible && k < item_count(list)) {
        const SelItem& item = list.items[static_cast<std::size_t>(k)];
        text = item.text;
        if (k == list.current) text[0] = current_marker;
        if (item.selected || (list.one_choice && k == list.current)) colour = 1;
    }
    list.line.row = list.box.row + visible_row;
    list.line.colour = colour;
    list.line.cursor_row = 0;
    list.line.set_text(text);
    show_field(kit, list.line, show_mode::redraw);
}

void draw_page(Kit& kit, SelList& list)
{
    for (int r = 0; r < list.rows; ++r) draw_row(kit, list, r);
}

// The page that starts at first, kept full when the list allows.
void page_from(SelList& list, int first)
{
    int n = item_count(list);
    first = std::clamp(first, 0, std::max(n - list.rows, 0));
    list.first_visible = first;
    list.last_visible = std::min(first + list.rows, n) - 1;
}

void set_all(SelList& list, bool selected)
{
    for (SelItem& item : list.items) item.selected = selected;
    list.selected_count = selected ? item_count(list) : 0;
}

} // namespace

SelList::SelList(const Field& box_style, const Field& line_template, int limit, int width)
    : box(box_style), line(line_template), text_width(std::clamp(width, 0, max_text_width)),
      row_limit(std::clamp(limit, 1, max_rows))
{
}

SelList::~SelList()
{
    if (open_on_) close_field(*open_on_, box);
}

std::unique_ptr<SelList> sel_create(const Field& box_style, const Field& line_template, int row_limit,
                                    int width)
{
    try {
        return std::make_unique<SelList>(box_style, line_template, row_limit, width);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int sel_add(SelList& list, std::string_view text)
{
    try {
        SelItem item;
        item.position = item_count(list) + 1;
        item.text = " ";
        item.text += text.substr(0, std::min(text.size(), max_item_text));
        item.text.erase(std::max<std::size_t>(item.text.find_last_not_of(' ') + 1, 1));
        // Byte order: std::string compares as unsigned char.
        auto at = std::upper_bound(list.items.begin(), list.items.end(), item,
                                   [](const SelItem& a, const SelItem& b) { return a.text < b.text; });
        int width = static_cast<int>(item.text.size()) + 1;
        list.items.insert(at, std::move(item));
        list.text_width = std::min(std::max(list.text_width, width), max_text_width);
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

void sel_show(Kit& kit, SelList& list, std::string_view title, int row, int col)
{
    if (list.open_on_) sel_close(kit, list);
    std::string title_string = fmt("~4~~A~ %.*s ~3~~", static_cast<int>(title.size()), title.data());
    int n = item_count(list);
    list.rows = std::min({list.row_limit, max_rows, n});
    int height = std::max(list.rows, 1);
    int width = std::min(std::max(list.text_width, static_cast<int>(title_string.size()) - 8), max_text_width);
    width = std::max(width, 1);
    int column = col != 0 ? col : (width >= 79 ? 1 : (80 - width) / 2);
    int top = row != 0 ? row : (25 - height) / 2;
    // A box pushed past the right or bottom edge would lose its border and
    // with it the title; move it back inside the screen.
    if (column + width > 79) column = std::max(1, 79 - width);
    if (top + height > 24) top = std::max(1, 24 - height);

    Field& box = list.box;
    box.set_title(title_string);
    box.column = column;
    box.row = top;
    box.width = width;
    box.height = height;
    box.scroll_row = box.scroll_column = box.cursor_row = box.cursor_column = 0;
    fit_buffer(box, width, height);
    clear_field(kit, box);

    list.line.column = column;
    list.line.width = width;
    list.line.height = 1;
    list.line.scroll_row = list.line.scroll_column = 0;
    fit_buffer(list.line, width, 1);

    list.first_visible = 0;
    list.last_visible = list.rows - 1;
    list.current = n > 0 ? 0 : -1;

    show_field(kit, box, show_mode::window);
    list.open_on_ = &kit;
    draw_page(kit, list);
}

const SelItem* sel_run(Kit& kit, SelList& list, int min, int max, const SelInfo& info)
{
    bool cursor_was_visible = kit.screen().cursor_visible();
    hide_cursor(kit);
    list.one_choice = max == 0;
    draw_page(kit, list);
    const int n = item_count(list);
    const SelItem* result = nullptr;
    bool done = false;
    while (!done) {
        int code = read_key(kit);
        SelItem* cur = list.current >= 0 ? &list.items[static_cast<std::size_t>(list.current)] : nullptr;
        unsigned char ch = key::char_of(code);
        if (code == key::enter || code == key::enter_unchanged) {
            if (list.selected_count >= min) {
                result = cur;
                done = true;
            } else {
                message_error(kit, "Selection Error",
                              fmt("Please select at least %d %s (or use ESC to CANCEL)", min, min < 2 ? "item" : "items"),
                              list.box.row + 1, 0);
            }
        } else if (code == key::esc) {
            done = true;
        } else if (ch == ' ') {
            if (!cur) continue;
            if (cur->selected) {
                cur->selected = false;
                --list.selected_count;
            } else if (list.selected_count < max) {
                cur->selected = true;
                ++list.selected_count;
            }
            draw_row(kit, list, list.current - list.first_visible);
        } else if (ch == 'A' || ch == 'a') {
            if (min > 0 && max == n) {
                set_all(list, true);
                draw_page(kit, list);
            }
        } else if (ch == 'N' || ch == 'n') {
            if (min > 0) {
                set_all(list, false);
                draw_page(kit, list);
            }
        } else if (ch == 'I' || ch == 'i' || code == key::f1) {
            if (info && cur) info(kit, *cur);
        } else if (code == key::up) {
            if (list.current > list.first_visible) {
                --list.current;
            } else if (list.first_visible > 0) {
                --list.first_visible;
                --list.last_visible;
                list.current = list.first_visible;
            }
            draw_page(kit, list);
        } else if (code == key::down) {
            if (list.current >= 0 && list.current < list.last_visible) {
                ++list.current;
            } else if (list.last_visible < n - 1) {
                ++list.first_visible;
                ++list.last_visible;
                list.current = list.last_visible;
            }
            draw_page(kit, list);
        } else if (code == key::home) {
            if (n > 0) list.current = list.first_visible;
            draw_page(kit, list);
        } else if (code == key::end) {
            if (n > 0) list.current = list.last_visible;
            draw_page(kit, list);
        } else if (code == key::page_up) {
            if (n > 0) {
                page_from(list, list.first_visible - (list.rows - 1));
                list.current = list.first_visible;
            }
            draw_page(kit, list);
        } else if (code == key::page_down) {
            if (n > 0) {
                page_from(list, list.last_visible);
                list.current = list.last_visible;
            }
            draw_page(kit, list);
        } else if (ch != 0) {
            beep(kit);
        }
    }
    if (cursor_was_visible) show_cursor(kit);
    return result;
}

void sel_close(Kit& kit, SelList& list)
{
    if (!list.open_on_) return;
    close_field(kit, list.box);
    list.open_on_ = nullptr;
}

void sel_free(std::unique_ptr<SelList>& list) { list.reset(); }

} // namespace ui
