#include "ui/dialogs/form.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "datafile/errors.h"
#include "ui/dialogs/dialogs.h"
#include "ui/text/field_numbers.h"

namespace ui {

namespace {

unsigned read_mask(const std::string& text)
{
    // Read as "%X": leading hexadecimal digits, nothing read gives 0.
    return static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 16));
}

// The first min(buffer columns, 80) characters of a field's buffer.
std::vector<char> buffer_head(const Field& f)
{
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(f.buffer_columns, 0)), 80);
    n = std::min(n, f.buffer.size());
    return std::vector<char>(f.buffer.begin(), f.buffer.begin() + static_cast<long>(n));
}

void put_back(Kit& kit, Field& f, const std::vector<char>& head)
{
    std::copy(head.begin(), head.end(), f.buffer.begin());
    show_field(kit, f, show_mode::redraw);
}

} // namespace

void form_open(Kit& kit, Form& form, const char* title, int row, int col)
{
    Field& frame = *form.frame;
    int new_col = col != 0 ? col : std::max((80 - frame.width) / 2, 1);
    int new_row = row != 0 ? row : std::max((25 - frame.height) / 2, 1);
    int dx = new_col - frame.column, dy = new_row - frame.row;
    frame.column = new_col;
    frame.row = new_row;
    for (auto& e : form.entries) {
        if (e.field == nullptr) break;
        e.field->column += dx;
        e.field->row += dy;
    }
    std::optional<std::string> own_title;
    if (title != nullptr) {
        if (const std::string* t = frame.title()) own_title = *t;
        frame.set_title("~4~~A~ " + std::string(title) + " ~3~~");
    }
    show_field(kit, frame, show_mode::window);
    if (title != nullptr) {
        if (own_title)
            frame.set_title(*own_title);
        else
            frame.extension->title.reset();
    }
    for (auto& e : form.entries) {
        if (e.field == nullptr) break;
        show_field(kit, *e.field, show_mode::redraw);
    }
}

void form_close(Kit& kit, Form& form) { close_field(kit, *form.frame); }

int form_run(Kit& kit, Form& form)
{
    unsigned mask = read_mask(form.action_mask);
    int n = 0;
    while (n < static_cast<int>(form.entries.size()) && form.entries[static_cast<std::size_t>(n)].field != nullptr) ++n;
    auto entry = [&](int j) -> FormEntry& { return form.entries[static_cast<std::size_t>(j - 1)]; };
    auto takes_input = [&](int j) { return j >= 1 && j <= n && entry(j).field->has(field_flag::input); };
    auto is_action = [&](int j) { return j >= 1 && j <= 32 && ((mask >> (j - 1)) & 1u) != 0; };
    int last_input = 0;
    for (int j = 1; j <= n; ++j)
        if (takes_input(j)) last_input = j;
    if (last_input == 0) return 0;

    std::vector<std::optional<std::vector<char>>> saved(static_cast<std::size_t>(n));
    try {
        for (int j = 1; j <= n; ++j) saved[static_cast<std::size_t>(j - 1)] = buffer_head(*entry(j).field);
    } catch (const std::bad_alloc&) {
        errbox(kit, "Press <ENTER> to continue", "Ran out of Memory to save old input values", 0, 0);
    }

    auto accepting = [](int code) { return code == 0 || code == key::enter || code == key::enter_unchanged || code == key::f10; };
    int j = 1;
    bool forward = true;
    int last = -1;
    auto step = [&]() {
        if (forward)
            j = n == 1 ? j + 1 : (j >= n ? 1 : j + 1);
        else
            j = j <= 1 ? n : j - 1;
    };
    for (;;) {
        if (j > last_input && accepting(last)) {
            bool all = true;
            for (int i = 1; i <= n; ++i) {
                FormEntry& e = entry(i);
                if (!takes_input(i) || is_action(i) || !e.check) continue;
                if (e.check(kit, *e.field) != 0) {
                    j = i;
                    all = false;
                    break;
                }
            }
            if (all) return 0;
            last = -1;
        }
        if (!takes_input(j)) {
            if (j > n) j = 1;
            else step();
            continue;
        }
        FormEntry& e = entry(j);
        Field& f = *e.field;
        std::vector<char> arrival = f.buffer;
        int code;
        if (is_action(j)) {
            if (e.check) e.check(kit, f);
            code = 0;
        } else {
            do {
                code = edit_field(kit, f, edit_input_colour);
            } while ((code == 0 || code == key::enter || code == key::enter_unchanged) && e.check &&
                     e.check(kit, f) != 0);
        }
        last = code;
        switch (code) {
        case 0:
        case key::enter:
        case key::enter_unchanged:
            forward = true;
            ++j;
            break;
        case key::esc:
            for (int i = 1; i <= n; ++i)
                if (const auto& s = saved[static_cast<std::size_t>(i - 1)]) put_back(kit, *entry(i).field, *s);
            return 1;
        case key::left:
        case key::up: {
            forward = false;
            int k = j - 1;
            while (k >= 1 && !takes_input(k)) --k;
            if (k >= 1) j = k;
            break;
        }
        case key::down:
        case key::tab:
        case key::field_exit:
            forward = true;
            j = j % n + 1;
            break;
        case key::f1:
            if (e.help)
                e.help(kit, f);
            else
                show_help(kit, f);
            break;
        case key::f2:
            f.buffer = arrival;
            show_field(kit, f, show_mode::redraw);
            break;
        case key::f3:
            j = 1;
            forward = true;
            break;
        case key::f4:
            j = n;
            forward = false;
            break;
        case key::f10:
            j = last_input + 1;
            break;
        default:
            break;
        }
    }
}

int pick_menu(Kit& kit, Menu& menu, int first, int options)
{
    show_field(kit, *menu.box, show_mode::window);
    int r = pick_item(kit, *menu.items, menu.description, first, options);
    close_field(kit, *menu.box);
    return r;
}

int check_not_blank(Kit& kit, Field& field)
{
    std::string t = field.text();
    std::size_t len = t.size();
    while (len > 0 && t[len - 1] == ' ') --len;
    if (char* p = field.row_data(0); p != nullptr && static_cast<int>(len) < field.row_capacity()) p[len] = '\0';
    if (len == 0) {
        message_error(kit, "Entry Error", "One or more fields have invalid entries.  Please check your values.");
        return 1;
    }
    return 0;
}

int check_number(Kit& kit, Field& field)
{
    if (parse_real(field.text())) return 0;
    message_error(kit, "Entry Error", "ERROR : Not a number. Type it with a decimal point, as 3.841 or 1e-5.",
                  row_clear_of(field, 3), 0);
    return 1;
}

int check_real_number(Kit& kit, Field& field)
{
    const std::string text = field.text();
    if (text.find_first_not_of(' ') == std::string::npos || is_real_text(text)) return 0;
    beep(kit);
    return 1;
}

} // namespace ui
