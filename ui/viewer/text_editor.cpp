#include "ui/viewer/text_editor.h"

#include <algorithm>

#include "ui/kit/key_codes.h"
#include "ui/text/text.h"

namespace ui {

namespace {
constexpr int max_length = TextStore::max_length;
} // namespace

TextEditor::Result TextEditor::left()
{
    if (screen_column_ > 0) {
        --column_;
        --screen_column_;
    } else if (column_ > 0) {
        --column_;  // the page scrolls one column right
    } else {
        return Result::beep;
    }
    return Result::none;
}

TextEditor::Result TextEditor::right()
{
    if (column_ >= last_column) return Result::beep;
    ++column_;
    if (screen_column_ < page_columns - 1) ++screen_column_;
    return Result::none;
}

TextEditor::Result TextEditor::up()
{
    if (line_ == 0) return Result::beep;
    --line_;
    if (row_ > 0) --row_;
    return Result::none;
}

TextEditor::Result TextEditor::down()
{
    if (line_ + 1 >= line_count()) return Result::beep;
    ++line_;
    if (row_ < page_rows - 1) ++row_;
    return Result::none;
}

// Tab columns are 7, 15, 23, ...: the last column of each group of eight.
TextEditor::Result TextEditor::tab()
{
    int next = (column_ | 7) == column_ ? column_ + 8 : (column_ | 7);
    if (next > last_column - 7) return Result::beep;
    screen_column_ = std::min(screen_column_ + (next - column_), page_columns - 1);
    column_ = next;
    return Result::none;
}

void TextEditor::go_to_column(int column)
{
    column = std::clamp(column, 0, last_column);
    int off = offset();
    if (column < off || column > off + page_columns - 1) off = std::max(0, column - (page_columns - 1));
    column_ = column;
    screen_column_ = column - off;
}

void TextEditor::end_of_line()
{
    go_to_column(static_cast<int>(trimmed_length(text())));
}

// The page scrolls back and the cursor keeps its row, so on the first page
// nothing moves.
TextEditor::Result TextEditor::page_up()
{
    line_ -= std::min(page_rows, top());
    return Result::none;
}

TextEditor::Result TextEditor::page_down()
{
    int below = line_count() - (top() + page_rows);
    if (below > 0) {
        line_ += std::min(page_rows, below);
    } else if (line_count() - top() < page_rows) {
        int t = top();
        line_ = line_count() - 1;
        row_ = line_ - t;
    }
    return Result::none;
}

TextEditor::Result TextEditor::type_char(unsigned char c)
{
    std::string& t = text();
    if (column_ >= static_cast<int>(t.size())) t.resize(std::min(column_ + 2, max_length), ' ');
    t[column_] = static_cast<char>(c);
    changed_ = true;
    return right();
}

TextEditor::Result TextEditor::insert_blank()
{
    std::string& t = text();
    if (column_ >= static_cast<int>(t.size())) {
        t.resize(column_ + 1, ' ');
    } else {
        if (static_cast<int>(t.size()) >= last_column) return Result::beep;
        t.insert(t.begin() + column_, ' ');
    }
    changed_ = true;
    return Result::none;
}

void TextEditor::delete_char()
{
    std::string& t = text();
    if (column_ >= static_cast<int>(t.size())) return;
    t.erase(t.begin() + column_);
    t.push_back(' ');
    changed_ = true;
}

TextEditor::Result TextEditor::insert_line()
{
    if (line_count() >= TextStore::max_lines) return Result::beep;
    // The new line ends the file line where Enter was pressed; a long line
    // split into pieces goes on after it.
    TextLine fresh{"", store_.lines[line_].continued};
    store_.lines[line_].continued = false;
    store_.lines.insert(store_.lines.begin() + line_ + 1, fresh);
    ++line_;
    if (row_ < page_rows - 1) ++row_;
    column_ = 0;
    screen_column_ = 0;
    changed_ = true;
    return Result::none;
}

TextEditor::Result TextEditor::comma_column()
{
    for (const TextLine& l : store_.lines)
        if (std::max(static_cast<int>(l.text.size()), column_) + 1 > max_length) return Result::beep;
    for (TextLine& l : store_.lines) {
        if (static_cast<int>(l.text.size()) < column_) l.text.resize(column_, ' ');
        l.text.insert(l.text.begin() + column_, ',');
    }
    changed_ = true;
    return Result::none;
}

TextEditor::Result TextEditor::delete_line()
{
    if (line_count() == 1) {
        // One line always remains: the only line is emptied instead.
        if (text().empty()) return Result::beep;
        text().clear();
        changed_ = true;
        return Result::none;
    }
    if (line_ > 0 && store_.lines[line_ - 1].continued)
        store_.lines[line_ - 1].continued = store_.lines[line_].continued;
    store_.lines.erase(store_.lines.begin() + line_);
    if (line_ >= line_count()) {
        --line_;
        if (row_ > 0) --row_;
    }
    changed_ = true;
    return Result::none;
}

TextEditor::Result TextEditor::apply(int code)
{
    switch (code) {
    case key::left: return left();
    case key::right: return right();
    case key::up: return up();
    case key::down: return down();
    case key::tab: return tab();
    case key::home:
        line_ = top();
        row_ = 0;
        return Result::none;
    case key::end:
        if (top() + page_rows - 1 <= line_count() - 1) {
            line_ = top() + page_rows - 1;
            row_ = page_rows - 1;
        } else {
            int t = top();
            line_ = line_count() - 1;
            row_ = line_ - t;
        }
        return Result::none;
    case key::page_up: return page_up();
    case key::page_down: return page_down();
    case key::ctrl_home:
    case key::ctrl_page_up:
        line_ = row_ = column_ = screen_column_ = 0;
        return Result::none;
    case key::ctrl_page_down:
        line_ = line_count() - 1;
        row_ = std::min(page_rows - 1, line_);
        end_of_line();
        return Result::none;
    case key::ctrl_left:
        column_ = screen_column_ = 0;
        return Result::none;
    case key::ctrl_right:
        end_of_line();
        return Result::none;
    case key::f1: return Result::help;
    case key::f10: return editing_ ? Result::save : Result::quit;
    case key::esc: return Result::quit;
    default: break;
    }
    if (!editing_) return Result::none;
    switch (code) {
    case key::ins: return insert_blank();
    case key::del: delete_char(); return Result::none;
    case key::backspace:
        if (column_ > 0) left();
        delete_char();
        return Result::none;
    case key::ctrl_end:
    case key::ctrl_l: {
        std::string& t = text();
        for (std::size_t i = column_; i < t.size(); ++i) t[i] = ' ';
        changed_ = true;
        return Result::none;
    }
    case key::enter:
    case key::enter_unchanged: return insert_line();
    case key::f3:
        for (TextLine& l : store_.lines) std::replace(l.text.begin(), l.text.end(), ',', ' ');
        changed_ = true;
        return Result::none;
    case key::f4: return comma_column();
    case key::f5: return delete_line();
    default: break;
    }
    unsigned char c = key::char_of(code);
    if (c >= 32 && c != 127) return type_char(c);
    return Result::none;
}

} // namespace ui
