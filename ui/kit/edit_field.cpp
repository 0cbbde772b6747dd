#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "datafile/find_file.h"
#include "ui/kit/detail.h"
#include "ui/format/fmt.h"
#include "ui/kit/kit.h"
#include "ui/term/backend.h"
#include "ui/text/field_numbers.h"
#include "ui/dialogs/dialogs.h"

namespace ui {

namespace {

bool is_yes_no(const Field& f) { return f.input_type == input_type::yes_no || f.input_type == input_type::yes_no_6; }

std::string trimmed(const std::string& s, char fill)
{
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == fill)) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == fill)) --e;
    return s.substr(b, e - b);
}

// Only "%d" with an optional '-' or '0' flag and a width is used as a display
// format; anything else in a range string is ignored.
bool format_whole(const std::string& fmt, long v, std::string& out)
{
    std::size_t i = 0;
    if (fmt.size() < 2 || fmt[i++] != '%') return false;
    bool left = false, zero = false;
    while (i < fmt.size() && (fmt[i] == '-' || fmt[i] == '0')) {
        (fmt[i] == '-' ? left : zero) = true;
        ++i;
    }
    int width = 0;
    while (i < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[i])) && width < 100)
        width = width * 10 + (fmt[i++] - '0');
    if (i + 1 != fmt.size() || (fmt[i] != 'd' && fmt[i] != 'i')) return false;
    std::string digits = std::to_string(v);
    out = digits;
    if (static_cast<int>(digits.size()) < width) {
        std::size_t pad = static_cast<std::size_t>(width) - digits.size();
        if (left)
            out = digits + std::string(pad, ' ');
        else if (zero)
            out = (v < 0 ? "-" : "") + std::string(pad, '0') + digits.substr(v < 0 ? 1 : 0);
        else
            out = std::string(pad, ' ') + digits;
    }
    return true;
}

// The allowed range in words, for the refusal of a number outside it.
std::string range_words(const RangeSpec& r)
{
    if (r.minimum && r.maximum) return fmt("Enter a whole number from %ld to %ld.", *r.minimum, *r.maximum);
    if (r.minimum) return fmt("Enter a whole number of at least %ld.", *r.minimum);
    if (r.maximum) return fmt("Enter a whole number of at most %ld.", *r.maximum);
    return "Enter a whole number.";
}

std::string two_decimals(double v) { return fmt("%.2f", v); }

class Editor {
public:
    Editor(Kit& kit, Field& f, int option) : kit_(kit), f_(f)
    {
        cap_ = f.row_capacity();
        row_ = std::clamp(f.cursor_row, 0, std::max(f.buffer_rows - 1, 0));
        attr_ = kit.attribute(option & edit_input_colour ? 1 : f.colour);
        cell_ = (option & edit_cell) != 0;
        load();
        if (option & edit_keep_column) pos_ = std::clamp(f.cursor_column, 0, std::max(cap_ - 1, 0));
    }

    int run();
    // A stop signal unwinds the run from inside the edit: what was typed so
    // far goes into the field, so a caller that writes back on the way out
    // does not lose it. Nothing is validated; an unchanged field is left alone.
    void keep_typed()
    {
        if (changed_) store();
    }

private:
    void load()
    {
        text_ = f_.row_text(row_);
        text_.resize(static_cast<std::size_t>(cap_), f_.fill);
        pos_ = 0;
        hscroll_ = 0;
    }
    void store() { f_.set_row_text(row_, shown()); }
    // The text as the field shows and keeps it: under flag 0x0080 in upper
    // case from its last separator on, so that a name typed with its
    // directories is shown as it will be saved (only the own name upper-cased).
    std::string shown() const
    {
        if (!f_.has(field_flag::upper_case)) return text_;
        std::string s = text_;
        const std::size_t slash = s.find_last_of("/\\");
        for (std::size_t i = slash == std::string::npos ? 0 : slash + 1; i < s.size(); ++i)
            s[i] = datafile::upper_ascii(s[i]);
        return s;
    }
    void draw();
    bool finish();  // validates and formats the value; false keeps editing
    // A refused value: beeps, says why when finish gave a reason, and lets
    // the next character typed replace the text rather than add to it.
    void refuse();
    bool type_char(unsigned char c);  // false: input ends (last position typed)
    void step_choice(int delta);
    void jump_choice(unsigned char c);
    int visible_row() const { return row_ - f_.scroll_row; }

    Kit& kit_;
    Field& f_;
    int cap_ = 0;
    int row_ = 0;
    std::uint8_t attr_ = 0;
    std::string text_;
    int pos_ = 0;
    int hscroll_ = 0;
    bool insert_ = false;
    bool changed_ = false;
    bool first_key_ = true;
    bool replace_next_ = false;
    std::string refusal_;
    bool cell_ = false;  // edit_cell
};

void Editor::refuse()
{
    if (refusal_.empty()) {
        detail::kit_beep(kit_);
    } else {
        message_error(kit_, "Entry Error", refusal_, row_clear_of(f_, 3), 0);
        refusal_.clear();
    }
    replace_next_ = true;
}

void Editor::draw()
{
    if (f_.height <= 0 || f_.width <= 0) return;
    // Keep the edited row visible.
    if (row_ < f_.scroll_row) f_.scroll_row = row_;
    if (row_ >= f_.scroll_row + f_.height) f_.scroll_row = row_ - f_.height + 1;
    if (pos_ < hscroll_) hscroll_ = pos_;
    if (pos_ >= hscroll_ + f_.width) hscroll_ = pos_ - f_.width + 1;
    if (f_.has(field_flag::show_edit)) detail::draw_row(kit_, f_, visible_row(), shown(), hscroll_, attr_);
    kit_.screen().set_cursor(f_.column + pos_ - hscroll_, f_.row + visible_row());
}

bool Editor::finish()
{
    if (is_yes_no(f_)) {
        unsigned char c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(text_[0])));
        // "Y/N " still standing is not an answer yet.
        if (text_.compare(0, 3, "Y/N") == 0 || (c != 'Y' && c != 'N')) return false;
        store();
        return true;
    }
    std::string value = trimmed(text_, f_.fill);
    if (f_.has(field_flag::ranged)) {
        RangeSpec r;
        if (const std::string* range = f_.range()) r = parse_range(*range);
        long v = r.slot;
        if (!value.empty()) {
            const std::optional<int> typed = parse_whole(value);
            if (!typed) {
                refusal_ = range_words(r);
                return false;
            }
            v = *typed;
        }
        if ((r.minimum && v < *r.minimum) || (r.maximum && v > *r.maximum)) {
            refusal_ = range_words(r);
            return false;
        }
        if (!value.empty()) {
            std::string shown;
            if (format_whole(r.format, v, shown)) {
                if (static_cast<int>(shown.size()) > cap_) return false;
                value = shown;
            } else {
                value = std::to_string(v);
            }
        }
    } else if (f_.has(field_flag::two_decimals) && !value.empty()) {
        const std::optional<double> typed = parse_real(value);
        if (!typed || !std::isfinite(*typed)) return false;
        std::string shown = two_decimals(*typed);
        if (static_cast<int>(shown.size()) > cap_) return false;
        value = shown;
    } else if (!f_.has(field_flag::right_align)) {
        store();
        return true;
    }
    std::string out(static_cast<std::size_t>(cap_), f_.fill);
    if (value.size() > out.size()) value.resize(out.size());
    if (f_.has(field_flag::right_align))
        out.replace(out.size() - value.size(), value.size(), value);
    else
        out.replace(0, value.size(), value);
    text_ = out;
    store();
    return true;
}

void Editor::step_choice(int delta)
{
    const std::string* list = f_.choices();
    if (list == nullptr) return;
    ChoiceList c = parse_choices(*list);
    if (c.items.empty()) return;
    int n = static_cast<int>(c.items.size());
    int cur = ((c.current + delta) % n + n) % n;
    f_.set_choices(with_current_choice(*list, cur));
    text_ = c.items[static_cast<std::size_t>(cur)];
    text_.resize(static_cast<std::size_t>(cap_), f_.fill);
    changed_ = true;
}

void Editor::jump_choice(unsigned char c)
{
    const std::string* list = f_.choices();
    if (list == nullptr) return;
    ChoiceList cl = parse_choices(*list);
    int n = static_cast<int>(cl.items.size());
    for (int i = 1; i <= n; ++i) {
        int k = (cl.current + i) % n;
        const std::string& item = cl.items[static_cast<std::size_t>(k)];
        if (!item.empty() && std::toupper(static_cast<unsigned char>(item[0])) == std::toupper(c)) {
            step_choice(k - cl.current);
            return;
        }
    }
    detail::kit_beep(kit_);
}

bool Editor::type_char(unsigned char c)
{
    // Control characters are keys, never text.
    if (c < ' ' || c == 127) {
        detail::kit_beep(kit_);
        return true;
    }
    if (f_.input_type == input_type::choice) {
        if (c == ' ' || c == '+')
            step_choice(1);
        else if (c == '-')
            step_choice(-1);
        else
            jump_choice(c);
        return true;
    }
    if (is_yes_no(f_)) {
        unsigned char u = static_cast<unsigned char>(std::toupper(c));
        if (u != 'Y' && u != 'N') {
            detail::kit_beep(kit_);
            return true;
        }
        std::string answer = u == 'Y' ? "Yes" : "No";
        if (cap_ < 3) answer.resize(1);
        text_ = answer;
        text_.resize(static_cast<std::size_t>(cap_), f_.fill);
        pos_ = std::min(static_cast<int>(answer.size()), cap_ - 1);
        changed_ = true;
        return f_.has(field_flag::stay_at_end);
    }
    if (f_.has(field_flag::ranged) || f_.has(field_flag::two_decimals)) {
        bool ok = std::isdigit(c) || c == '-' || c == '+' || c == ' ' ||
                  (c == '.' && f_.has(field_flag::two_decimals));
        if (!ok) {
            detail::kit_beep(kit_);
            return true;
        }
    }
    if ((first_key_ && f_.has(field_flag::replace_first)) || replace_next_) {
        text_.assign(static_cast<std::size_t>(cap_), f_.fill);
        pos_ = 0;
        replace_next_ = false;
    }
    if (cap_ <= 0) return false;
    if (cell_) {
        // The last position stays free: a character there, or one that
        // insertion would push into it, is refused.
        const char& last_kept = text_[static_cast<std::size_t>(std::max(cap_ - 2, 0))];
        if (pos_ + 1 >= cap_ || (insert_ && last_kept != f_.fill && last_kept != ' ')) {
            detail::kit_beep(kit_);
            return true;
        }
    }
    if (insert_) {
        if (text_.back() != f_.fill && text_.back() != ' ') {
            detail::kit_beep(kit_);
            return true;
        }
        text_.insert(static_cast<std::size_t>(pos_), 1, static_cast<char>(c));
        text_.pop_back();
    } else {
        text_[static_cast<std::size_t>(pos_)] = static_cast<char>(c);
    }
    changed_ = true;
    if (pos_ + 1 >= cap_) {
        if (f_.has(field_flag::stay_at_end)) return true;
        return false;
    }
    ++pos_;
    return true;
}

int Editor::run()
{
    bool was_visible = kit_.screen().cursor_visible();
    kit_.screen().set_cursor_visible(true);
    int result = 0;
    for (;;) {
        draw();
        int code = read_key(kit_);
        unsigned char ch = key::char_of(code);
        if (ch != 0) {
            bool go_on = type_char(ch);
            first_key_ = false;
            if (go_on) continue;
            if (finish()) { result = 0; break; }
            refuse();
            continue;
        }
        first_key_ = false;
        replace_next_ = false;  // a key that edits or moves keeps the text
        if (code == key::esc || code == key::mouse_right) {
            result = key::esc;
            store();
            break;
        }
        if (code == key::mouse_left) {
            int x = kit_.mouse_column() - f_.column, y = kit_.mouse_row() - f_.row;
            if (x >= 0 && x < f_.width && y >= 0 && y < f_.height) {
                int r = f_.scroll_row + y;
                if (r != row_ && r < f_.buffer_rows) {
                    store();
                    row_ = r;
                    load();
                }
                pos_ = std::min(hscroll_ + x, std::max(cap_ - 1, 0));
                continue;
            }
        }
        bool leave = false;
        switch (code) {
        case key::enter:
            if (finish()) {
                result = changed_ ? key::enter : key::enter_unchanged;
                leave = true;
            } else {
                refuse();
            }
            break;
        case key::left:
        case key::right:
            if (cell_) {
                if (finish()) {
                    result = code;
                    leave = true;
                } else {
                    refuse();
                }
            } else if (code == key::left) {
                if (pos_ > 0) --pos_;
            } else if (pos_ + 1 < cap_) {
                ++pos_;
            }
            break;
        case key::up:
        case key::down: {
            int next = row_ + (code == key::up ? -1 : 1);
            if (next >= 0 && next < f_.buffer_rows && f_.buffer_rows > 1) {
                store();
                int col = pos_;
                row_ = next;
                load();
                pos_ = std::min(col, std::max(cap_ - 1, 0));
            } else if (finish()) {
                result = code;
                leave = true;
            } else {
                refuse();
            }
            break;
        }
        case key::backspace:
            if (pos_ > 0 && f_.input_type != input_type::choice) {
                --pos_;
                text_.erase(static_cast<std::size_t>(pos_), 1);
                text_.push_back(f_.fill);
                changed_ = true;
            }
            break;
        case key::del:
            if (cap_ > 0 && f_.input_type != input_type::choice) {
                text_.erase(static_cast<std::size_t>(pos_), 1);
                text_.push_back(f_.fill);
                changed_ = true;
            }
            break;
        case key::ins:
            insert_ = !insert_;
            break;
        case key::ctrl_l:
            if (f_.input_type != input_type::choice) {
                std::fill(text_.begin() + pos_, text_.end(), f_.fill);
                changed_ = true;
            }
            break;
        case key::f1:
        case key::f2:
            // Help and undo keep the form on this field, so they need no valid
            // value: an empty ranged field must still reach its F1 list.
            store();
            result = code;
            leave = true;
            break;
        default:
            if (code == key::tab || (code >= 15 && code <= 255)) {
                if (finish()) {
                    result = code;
                    leave = true;
                } else {
                    refuse();
                }
            }
            break;
        }
        if (leave) break;
    }
    f_.cursor_row = row_;
    f_.cursor_column = pos_;
    kit_.screen().set_cursor_visible(was_visible);
    // The field is left in its own colour.
    detail::draw_area(kit_, f_, kit_.attribute(f_.colour));
    return result;
}

} // namespace

int edit_field(Kit& kit, Field& field, int option)
{
    if (field.buffer_rows <= 0 || field.row_capacity() <= 0) return key::esc;
    Editor e(kit, field, option);
    try {
        return e.run();
    } catch (const term::Interrupted&) {
        e.keep_typed();
        throw;
    }
}

} // namespace ui
