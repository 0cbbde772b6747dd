#include "ui/term/screen.h"

#include <algorithm>

#include "datafile/cp437.h"

namespace ui::term {

namespace {

Rect clipped(const Rect& r)
{
    int c0 = std::max(r.column, 0), r0 = std::max(r.row, 0);
    int c1 = std::min(r.column + r.width, screen_columns);
    int r1 = std::min(r.row + r.height, screen_rows);
    return {c0, r0, std::max(c1 - c0, 0), std::max(r1 - r0, 0)};
}

} // namespace

Screen::Screen() { clear(); }

const Cell& Screen::at(int column, int row) const
{
    column = std::clamp(column, 0, screen_columns - 1);
    row = std::clamp(row, 0, screen_rows - 1);
    return cells_[row * screen_columns + column];
}

void Screen::put(int column, int row, std::uint8_t ch, std::uint8_t attr)
{
    if (column < 0 || column >= screen_columns || row < 0 || row >= screen_rows) return;
    cells_[row * screen_columns + column] = {ch, attr};
    ++generation_;
}

void Screen::fill(const Rect& rect, std::uint8_t ch, std::uint8_t attr)
{
    Rect r = clipped(rect);
    for (int y = r.row; y < r.row + r.height; ++y)
        for (int x = r.column; x < r.column + r.width; ++x) cells_[y * screen_columns + x] = {ch, attr};
    ++generation_;
}

void Screen::clear(std::uint8_t attr) { fill({0, 0, screen_columns, screen_rows}, ' ', attr); }

void Screen::set_cursor(int column, int row)
{
    cursor_column_ = std::clamp(column, 0, screen_columns - 1);
    cursor_row_ = std::clamp(row, 0, screen_rows - 1);
    ++generation_;
}

void Screen::push_saved(const Rect& rect, int tag)
{
    SavedRect s;
    s.rect = clipped(rect);
    s.tag = tag;
    s.cells.reserve(static_cast<std::size_t>(s.rect.width) * s.rect.height);
    for (int y = s.rect.row; y < s.rect.row + s.rect.height; ++y)
        for (int x = s.rect.column; x < s.rect.column + s.rect.width; ++x)
            s.cells.push_back(cells_[y * screen_columns + x]);
    saved_.push_back(std::move(s));
}

bool Screen::pop_saved()
{
    if (saved_.empty()) return false;
    const SavedRect& s = saved_.back();
    std::size_t i = 0;
    for (int y = s.rect.row; y < s.rect.row + s.rect.height; ++y)
        for (int x = s.rect.column; x < s.rect.column + s.rect.width; ++x)
            cells_[y * screen_columns + x] = s.cells[i++];
    saved_.pop_back();
    ++generation_;
    return true;
}

std::string Screen::row_text(int row) const
{
    std::string out;
    int last = screen_columns - 1;
    while (last >= 0) {
        std::uint8_t ch = at(last, row).ch;
        if (ch != ' ' && ch != 0) break;
        --last;
    }
    for (int x = 0; x <= last; ++x) datafile::append_utf8(out, datafile::cp437_to_unicode(at(x, row).ch));
    return out;
}

std::string Screen::text(bool keep_trailing_blanks) const
{
    std::string out;
    for (int y = 0; y < screen_rows; ++y) {
        if (keep_trailing_blanks) {
            for (int x = 0; x < screen_columns; ++x) datafile::append_utf8(out, datafile::cp437_to_unicode(at(x, y).ch));
        } else {
            out += row_text(y);
        }
        out += '\n';
    }
    return out;
}

} // namespace ui::term
