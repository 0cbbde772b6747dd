#include <algorithm>
#include <string>

#include "ui/dialogs/dialogs.h"
#include "ui/text/text.h"

namespace ui {

namespace {
constexpr const char* default_title = "~4~~A~ Press <ENTER> to continue ~3~~";
constexpr int max_lines = 23;
// The widest box whose frame still fits the 80 columns.
constexpr int max_width = 78;
} // namespace

int notice_box(Kit& kit, const char* title, const std::vector<std::string>& lines, int row, int col,
               const Field& style)
{
    std::string t = title != nullptr ? title : default_title;
    if (t.size() > max_width + 8) t.resize(max_width + 8);
    // A line too long for the box is wrapped, never cut off.
    std::vector<std::string> shown;
    for (const std::string& line : lines)
        for (std::string& part : wrap_text(line, max_width)) shown.push_back(std::move(part));
    if (shown.size() > max_lines) shown.resize(max_lines);
    int height = static_cast<int>(shown.size());
    int width = static_cast<int>(t.size()) - 8;  // the title string's colour codes
    for (const std::string& line : shown) width = std::max(width, static_cast<int>(line.size()));
    width = std::clamp(width, 1, max_width);
    // A row holds a full-width line of 79 characters and its terminating zero.
    Field box = make_field({.name = "MSGBOX", .width = width, .height = std::max(height, 1),
                            .level = kit.top_level() + 1, .flags = field_role::message_box, .colour = style.colour,
                            .buffer_columns = max_width + 1, .buffer_rows = 23, .fill = style.fill});
    box.set_title(t);
    box.column = col != 0 && col + width < 80 ? col : (80 - width) / 2;
    box.row = row != 0 && row + box.height < 25 ? row : (25 - box.height) / 2;
    clear_field(kit, box);
    for (int i = 0; i < height; ++i) {
        std::string line = shown[static_cast<std::size_t>(i)].substr(0, static_cast<std::size_t>(width));
        line.resize(static_cast<std::size_t>(width), ' ');
        box.set_row_text(i, line);
    }
    show_field(kit, box, show_mode::window);
    bool was_visible = kit.screen().cursor_visible();
    hide_cursor(kit);
    int result = 0;
    for (;;) {
        int code = read_key(kit);
        if (code == key::enter || code == key::space) {
            result = 0;
            break;
        }
        if (code == key::esc) {
            result = -1;
            break;
        }
        unsigned char c = key::char_of(code);
        if (c > ' ' && c != 127 && c != 255) {
            result = c;
            break;
        }
    }
    close_field(kit, box);
    kit.screen().set_cursor_visible(was_visible);
    return result;
}

} // namespace ui
