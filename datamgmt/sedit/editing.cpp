// Editing the grid: one cell at a time in place, the value stored when its
// text changed, then the cursor moved by the key that ended the cell.
//
// What is typed stays in its cell: a number may be longer than the cell (the
// text scrolls, up to kNumberChars characters), a text up to the variable's
// width; a character beyond that is refused with a beep. Typing, Backspace,
// Del, Ins and Ctrl-L edit the cell; every movement key (the arrows, Tab,
// Enter, Home, End, the page keys, the Ctrl moves) stores it and leaves it.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "datafile/errors.h"
#include "datafile/missing_value.h"
#include "datamgmt/sedit/editor.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"
#include "ui/term/backend.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace datamgmt::sedit {

namespace {

const char* const kKeyTable[] = {
    " ENTER         Enter cell contents    CTRL_HOME          Move to first cell   ",
    " HOME          Page LEFT variables    CTRL_END           Move to last cell    ",
    " END           Page RIGHT variables   CTRL-LEFT ARROW    Previous variable    ",
    " PGUP          Page UP cases          CTRL-RIGHT ARROW   Next variable        ",
    " PGDN          Page DOWN cases        F1                 Help screen          ",
    " UP ARROW      Move UP one case       F2                 Undo change          ",
    " DOWN ARROW    Move DOWN one case     INS                Insert mode          ",
    " LEFT ARROW    Move left              DEL                Delete character     ",
    " RIGHT ARROW   Move right             CTRL-L             Erase to end         ",
    " F5            Go to cell chosen      ESC                Exit screen editor   ",
};

std::string trim_both(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The whole text as a number (blanks around it allowed); false otherwise.
// The program's one reader of typed numbers: no "nan", "inf", hexadecimal
// or decimal comma.
bool read_number(const std::string& text, float& out)
{
    const std::optional<double> v = ui::parse_real(text);
    if (!v)
        return false;
    // Beyond the float range the conversion is undefined: such a number is
    // infinite here, and putvar refuses it as too large for the file.
    constexpr float huge = std::numeric_limits<float>::infinity();
    if (std::fabs(*v) > std::numeric_limits<float>::max())
        out = *v > 0 ? huge : -huge;
    else
        out = static_cast<float>(*v);
    return true;
}

// Characters a number cell takes while it is edited.
constexpr int kNumberChars = 40;

// The shortest text that reads back as exactly v.
std::string exact_text(float v)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

std::string Editor::edit_text(int case_number, const Column& c, const std::string& shown)
{
    if (c.info.is_text())
        return shown;
    datafile::VarValue value;
    if (window_.select(*file_, case_number) != 0 || datafile::getvar(*file_, c.var, value) != 0 ||
        value.number == datafile::missing_value())
        return shown;
    // A cell rounded for display (0.5 shown as 1, asterisks for a number too
    // wide) is edited with the value it holds, so that typing the shown text
    // over it stores what was typed.
    float read = 0;
    if (read_number(shown, read) && read == value.number)
        return shown;
    return exact_text(value.number);
}

void Editor::show_cell_help(int case_number, const Column& c)
{
    std::vector<std::string> lines{
        "",
        " Current Variable Information:",
        ui::fmt(" DESCRIPTION: %-60.60s ", c.info.description.c_str()),
        ui::fmt(" TYPE (%s) SIZE (%d) DISPLAY (%d.%d) VARIABLE (%d) CASE (%d)", c.info.is_text() ? "TEXT" : "NUMERIC",
                c.info.width, c.info.left, c.info.right, c.var, case_number),
        "",
        " Screen Edit Key Functions:",
    };
    for (const char* line : kKeyTable)
        lines.emplace_back(line);
    ui::notice_box(kit_, "~4~~A~ SEDIT Help ~3~~", lines, 0, 0, ui::msgbox_style());
}

bool Editor::store_cell(int case_number, const Column& c, const std::string& shown, const std::string& typed)
{
    // Compared exactly: a change of letter case alone is a change.
    if (ui::trim_right(typed) == ui::trim_right(shown))
        return true;
    if (window_.select(*file_, case_number) != 0) {
        fail_and_close("GET_CELL", "GETCASE failed");
        return false;
    }
    datafile::VarValue value;
    if (c.info.is_text()) {
        value = datafile::VarValue::of_text(ui::trim_right(typed));
    } else if (trim_both(typed).empty()) {
        value.number = datafile::missing_value();
    } else if (!read_number(typed, value.number)) {
        ui::beep(kit_);  // not a number: the value stays as it was
        return true;
    }
    if (datafile::putvar(*file_, c.var, value) != 0) {
        ui::errbox(kit_, "SEDIT", "ERROR : putvar() failed", 0, 0);
        return true;
    }
    window_.mark_changed(*file_, case_number);
    // Written through at once: a hang-up or a kill ends the program without
    // unwinding, and a value kept only in the window would be lost with it.
    if (window_.flush(*file_) != 0) {
        fail_and_close("SEDIT", "ERROR : putcase() failed");
        return false;
    }
    return true;
}

bool Editor::append_case()
{
    if (const int rc = window_.flush(*file_); rc != 0) {
        fail_and_close("SEDIT", "ERROR : putcase() failed");
        return false;
    }
    if (datafile::blankcase(*file_) != 0) {
        ui::errbox(kit_, "SEDIT", "ERROR : blankcase() failed", 0, 0);
        return false;
    }
    after_change();
    return true;
}

void Editor::move(Direction d, bool enter)
{
    if (!enter)
        direction_ = d;
    const int ncases = file_->ncases();
    const int case_number = top_ + row_;
    switch (d) {
    case Direction::down:
        if (enter && case_number >= ncases) {
            top_ = 1;
            row_ = 0;
        } else if (case_number >= ncases) {
            if (append_case() && file_) {
                if (row_ < kGridRows - 1)
                    ++row_;
                else
                    ++top_;
            }
        } else if (row_ < rows_ - 1) {
            ++row_;
        } else {
            ++top_;
        }
        break;
    case Direction::up:
        if (row_ > 0)
            --row_;
        else if (top_ > 1)
            --top_;
        break;
    case Direction::right:
        if (col_ + 1 < static_cast<int>(columns_.size())) {
            ++col_;
        } else if (const int next = next_selected(columns_.back().var); next != 0) {
            // Scroll one variable at a time until the next one is shown.
            for (;;) {
                first_var_ = next_selected(first_var_);
                layout();
                auto it = std::find_if(columns_.begin(), columns_.end(), [&](const Column& c) { return c.var == next; });
                if (it != columns_.end()) {
                    col_ = static_cast<int>(it - columns_.begin());
                    break;
                }
            }
        } else {
            first_var_ = first_selected();
            col_ = 0;
            const Direction kept = direction_;
            move(Direction::down, false);
            direction_ = kept;
        }
        break;
    case Direction::left:
        if (col_ > 0) {
            --col_;
        } else if (const int prev = prev_selected(first_var_); prev != 0) {
            first_var_ = prev;
            col_ = 0;
        }
        break;
    }
}

int Editor::page_ending_at(int last) const
{
    int x = kGridLeft, count = 0, start = last;
    for (int v = last; v != 0 && count < kMaxColumns; v = prev_selected(v)) {
        const int w = column_width(v);
        if (x + w >= ui::term::screen_columns && count > 0)
            break;
        x += w + 1;
        ++count;
        start = v;
    }
    return start;
}

void Editor::page_left()
{
    if (const int v = prev_selected(first_var_); v != 0)
        first_var_ = page_ending_at(v);
}

void Editor::page_right()
{
    if (columns_.empty())
        return;
    if (const int next = next_selected(columns_.back().var); next != 0)
        first_var_ = next;
}

void Editor::last_cell()
{
    top_ = std::max(1, file_->ncases() - kGridRows + 1);
    first_var_ = page_ending_at(last_selected());
    layout();
    row_ = rows_ - 1;
    col_ = static_cast<int>(columns_.size()) - 1;
}

void Editor::edit()
{
    draw_frame(true);
    if (!draw_grid())
        return;
    for (;;) {
        if (!file_)
            return;
        layout();
        if (rows_ == 0 || columns_.empty())
            return;
        const Column c = columns_[static_cast<std::size_t>(col_)];
        const int case_number = top_ + row_;
        bool ok = true;
        const std::string shown = cell_text(case_number, c, ok);
        if (!ok) {
            fail_and_close("GET_CELL", "GETCASE failed");
            return;
        }
        const std::string before = edit_text(case_number, c, shown);
        // The first character typed replaces the cell's text, as a new
        // value is what a cell usually receives. The buffer holds the
        // characters the cell takes and one free position for the cursor.
        const int chars = c.info.is_text() ? c.info.width : kNumberChars;
        ui::Field cell = ui::make_field({.name = "SE_CELL", .column = c.x, .row = kGridTop + row_, .width = c.width,
                                         .height = 1,
                                         .flags = ui::field_flag::input | ui::field_flag::show_edit |
                                                  ui::field_flag::replace_first,
                                         .colour = 0, .buffer_columns = chars + 2});
        cell.set_text(before);
        int code = 0;
        try {
            code = ui::edit_field(kit_, cell, ui::edit_input_colour | ui::edit_cell);
        } catch (const ui::term::Interrupted&) {
            // Stopped by a signal in the middle of a cell: the value typed
            // there is stored like one left with Enter before the run ends.
            store_cell(case_number, c, before, cell.text());
            throw;
        }
        if (code == ui::key::f1) {
            show_cell_help(case_number, c);
            continue;
        }
        if (code == ui::key::f2) {
            draw_row(row_);
            continue;
        }
        if (code == ui::key::f5) {
            goto_cell();
            if (!file_)
                return;
            draw_frame(true);
            if (!draw_grid())
                return;
            continue;
        }
        if (!store_cell(case_number, c, before, cell.text()) || !file_ || !draw_row(row_))
            return;

        const int old_top = top_, old_first = first_var_, old_cases = file_->ncases();
        switch (code) {
        case ui::key::enter:
        case ui::key::enter_unchanged: move(direction_, true); break;
        case ui::key::tab:
        case ui::key::ctrl_right:
        case ui::key::right: move(Direction::right, false); break;
        case ui::key::shift_tab:
        case ui::key::ctrl_left:
        case ui::key::left: move(Direction::left, false); break;
        case ui::key::up: move(Direction::up, false); break;
        case ui::key::down: move(Direction::down, false); break;
        case ui::key::home: page_left(); break;
        case ui::key::end: page_right(); break;
        case ui::key::page_up: top_ = std::max(1, top_ - kGridRows); break;
        case ui::key::page_down:
            if (top_ + kGridRows <= file_->ncases())
                top_ += kGridRows;
            break;
        case ui::key::ctrl_home:
            top_ = 1;
            first_var_ = first_selected();
            row_ = col_ = 0;
            break;
        case ui::key::ctrl_end: last_cell(); break;
        case ui::key::esc: return;
        default: break;
        }
        if (!file_)
            return;
        if (file_->ncases() != old_cases) {
            draw_frame(true);
            if (!draw_grid())
                return;
        } else if (first_var_ != old_first || std::abs(top_ - old_top) > 1) {
            if (!draw_grid())
                return;
        } else if (top_ != old_top) {
            // One line: move the screen rows, draw only the new one.
            layout();
            scroll_grid(top_ - old_top);
            if (!draw_row(top_ > old_top ? rows_ - 1 : 0))
                return;
        }
    }
}

} // namespace datamgmt::sedit
