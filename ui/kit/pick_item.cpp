#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/kit/detail.h"
#include "ui/kit/kit.h"

namespace ui {

namespace {

struct Item {
    int row;     // buffer row
    int column;  // buffer column
    std::string text;
};

constexpr int max_items = 31;

std::vector<Item> find_items(const Field& f)
{
    std::vector<Item> items;
    for (int r = 0; r < f.buffer_rows; ++r) {
        std::string t = f.row_text(r);
        std::size_t i = 0;
        while (i < t.size()) {
            while (i < t.size() && (t[i] == ' ' || t[i] == f.fill || t[i] == '\0')) ++i;
            std::size_t start = i;
            while (i < t.size() && t[i] != ' ' && t[i] != f.fill && t[i] != '\0') ++i;
            if (i > start) items.push_back({r, static_cast<int>(start), t.substr(start, i - start)});
        }
    }
    return items;
}

void draw_item(Kit& kit, const Field& f, const Item& it, std::uint8_t attr)
{
    int y = f.row + it.row - f.scroll_row;
    if (y < f.row || y >= f.row + f.height) return;
    for (std::size_t k = 0; k < it.text.size(); ++k) {
        int x = f.column + it.column + static_cast<int>(k) - f.scroll_column;
        if (x < f.column || x >= f.column + f.width) continue;
        char c = it.text[k] == '_' ? ' ' : it.text[k];
        kit.screen().put(x, y, static_cast<unsigned char>(c), attr);
    }
}

// The item on the nearest row above (step -1) or below (+1), nearest in
// column; wraps to the other end.
int other_row(const std::vector<Item>& items, int current, int step)
{
    int n = static_cast<int>(items.size());
    int row = items[static_cast<std::size_t>(current)].row;
    std::vector<int> rows;
    for (const auto& it : items) rows.push_back(it.row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.size() < 2) return current;
    auto pos = std::find(rows.begin(), rows.end(), row) - rows.begin();
    int target = rows[static_cast<std::size_t>((pos + step + static_cast<long>(rows.size())) % static_cast<long>(rows.size()))];
    int best = current, best_distance = 1 << 30;
    for (int i = 0; i < n; ++i) {
        const Item& it = items[static_cast<std::size_t>(i)];
        if (it.row != target) continue;
        int d = std::abs(it.column - items[static_cast<std::size_t>(current)].column);
        if (d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

void show_description(Kit& kit, Field* description, int current)
{
    if (description == nullptr) return;
    description->scroll_row = std::min(current, std::max(description->buffer_rows - 1, 0));
    show_field(kit, *description, show_mode::redraw);
}

} // namespace

int pick_item(Kit& kit, Field& items_field, Field* description, int first, int options)
{
    std::vector<Item> items = find_items(items_field);
    int n = static_cast<int>(items.size());
    if (n == 0 || n > max_items) return -1;
    int current = std::clamp(first - 1, 0, n - 1);
    bool was_visible = kit.screen().cursor_visible();
    kit.screen().set_cursor_visible(false);
    std::uint8_t normal = kit.attribute(items_field.colour);
    std::uint8_t selected = kit.attribute(1);
    show_field(kit, items_field, show_mode::redraw);
    for (const auto& it : items) draw_item(kit, items_field, it, normal);
    int result = 0;
    for (;;) {
        draw_item(kit, items_field, items[static_cast<std::size_t>(current)], selected);
        show_description(kit, description, current);
        int code = read_key(kit);
        int next = current;
        bool done = false;
        unsigned char ch = key::char_of(code);
        if (code == key::enter) {
            result = current + 1;
            done = true;
        } else if (code == key::esc || code == key::mouse_right) {
            result = 0;
            done = true;
        } else if (code == key::left || code == key::backspace) {
            next = (current + n - 1) % n;
        } else if (code == key::right || code == key::space) {
            next = (current + 1) % n;
        } else if (code == key::up || code == key::down) {
            next = other_row(items, current, code == key::up ? -1 : 1);
        } else if (code == key::home) {
            next = 0;
        } else if (code == key::end) {
            next = n - 1;
        } else if (code == key::mouse_left) {
            int y = kit.mouse_row() - items_field.row + items_field.scroll_row;
            int x = kit.mouse_column() - items_field.column + items_field.scroll_column;
            for (int i = 0; i < n; ++i) {
                const Item& it = items[static_cast<std::size_t>(i)];
                if (it.row == y && x >= it.column && x < it.column + static_cast<int>(it.text.size())) {
                    next = i;
                    result = i + 1;
                    done = true;
                }
            }
        } else if (ch > ' ' && std::isalnum(ch)) {
            bool found = false;
            for (int k = 1; k <= n && !found; ++k) {
                int i = (current + k) % n;
                unsigned char c0 = static_cast<unsigned char>(items[static_cast<std::size_t>(i)].text[0]);
                if (std::toupper(c0) == std::toupper(ch)) {
                    next = i;
                    found = true;
                }
            }
            if (!found) {
                detail::kit_beep(kit);
            } else if (!(options & pick_letter_moves)) {
                result = next + 1;
                done = true;
            }
        }
        if (next != current) {
            draw_item(kit, items_field, items[static_cast<std::size_t>(current)], normal);
            current = next;
            draw_item(kit, items_field, items[static_cast<std::size_t>(current)], selected);
        }
        if (done) break;
    }
    // A letter or a click chooses at once: the line describes the item chosen.
    show_description(kit, description, current);
    kit.screen().set_cursor_visible(was_visible);
    return result;
}

} // namespace ui
