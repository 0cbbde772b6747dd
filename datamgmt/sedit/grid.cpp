// The grid: column layout, drawing of frame, headers, case numbers and
// cells, and the one-line scroll.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "datafile/errors.h"
#include "datafile/missing_value.h"
#include "datamgmt/sedit/editor.h"
#include "datamgmt/sedit/panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"

namespace datamgmt::sedit {

namespace {

void put_text(ui::Kit& kit, int x, int y, const std::string& text, std::uint8_t attr)
{
    for (std::size_t i = 0; i < text.size() && x + static_cast<int>(i) < ui::term::screen_columns; ++i)
        kit.screen().put(x + static_cast<int>(i), y, static_cast<unsigned char>(text[i]), attr);
}

std::string fitted(std::string s, int width)
{
    s.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
    return s;
}

} // namespace

int Editor::column_width(int var) const
{
    const datafile::VarInfo* v = file_->var(var);
    if (v == nullptr)
        return 3;
    const int w = v->is_text() ? std::max(std::abs(v->left), static_cast<int>(v->width))
                               : std::abs(v->right) + std::abs(v->left) + 1;
    return std::clamp(w, 3, 70);
}

void Editor::layout()
{
    columns_.clear();
    if (!file_)
        return;
    if (first_var_ < 1 || first_var_ > file_->nvars() || !selected_[static_cast<std::size_t>(first_var_ - 1)])
        first_var_ = next_selected(first_var_ - 1) != 0 ? next_selected(first_var_ - 1) : first_selected();
    int x = kGridLeft;
    for (int v = first_var_; v != 0 && static_cast<int>(columns_.size()) < kMaxColumns; v = next_selected(v)) {
        const int w = column_width(v);
        if (x + w >= ui::term::screen_columns && !columns_.empty())
            break;
        columns_.push_back({v, *file_->var(v), x, w});
        x += w + 1;
    }
    top_ = std::clamp(top_, 1, std::max(file_->ncases(), 1));
    rows_ = std::clamp(file_->ncases() - top_ + 1, 0, kGridRows);
    row_ = std::clamp(row_, 0, std::max(rows_ - 1, 0));
    col_ = std::clamp(col_, 0, std::max(static_cast<int>(columns_.size()) - 1, 0));
}

void Editor::draw_frame(bool editing)
{
    ui::clear_screen(kit_);
    ui::Field prog = make_se_prog();
    if (editing)
        prog.set_title("~4~~A~ " + file_->name() + " ~3~~");
    prog.set_row_text(0, ui::fmt(" %-65.65s", file_->title().c_str()));
    prog.set_row_text(1, ui::fmt(" %d cases  %d variables selected", file_->ncases(), selected_count()));
    ui::show_field(kit_, prog, ui::show_mode::redraw);
    if (editing) {
        ui::Field help = make_edithlp();
        ui::show_field(kit_, help, ui::show_mode::redraw);
    }
}

bool Editor::draw_grid()
{
    layout();
    const std::uint8_t header = kit_.attribute(3);
    kit_.screen().fill({0, kGridTop - 1, ui::term::screen_columns, kGridRows + 1}, ' ', kit_.attribute(0));
    put_text(kit_, 0, kGridTop - 1, " Case", header);
    for (const Column& c : columns_)
        put_text(kit_, c.x, kGridTop - 1,
                 fitted(ui::fmt("%d %-60.60s", c.var, c.info.description.c_str()), c.width), header);
    for (int r = 0; r < rows_; ++r)
        if (!draw_row(r))
            return false;
    redraw_ = false;
    return true;
}

bool Editor::draw_row(int r)
{
    const int case_number = top_ + r;
    const int y = kGridTop + r;
    kit_.screen().fill({0, y, ui::term::screen_columns, 1}, ' ', kit_.attribute(0));
    put_text(kit_, 0, y, ui::fmt("%5d", case_number), kit_.attribute(3));
    for (const Column& c : columns_) {
        bool ok = true;
        const std::string text = cell_text(case_number, c, ok);
        if (!ok) {
            fail_and_close("DISPLAY_CELL", "GETCASE failed");
            return false;
        }
        put_text(kit_, c.x, y, fitted(text, c.width), kit_.attribute(0));
    }
    return true;
}

std::string Editor::cell_text(int case_number, const Column& c, bool& ok)
{
    ok = window_.select(*file_, case_number) == 0;
    if (!ok)
        return {};
    datafile::VarValue value;
    if (datafile::getvar(*file_, c.var, value) != 0) {
        ok = false;
        return {};
    }
    if (c.info.is_text())
        return value.text.substr(0, static_cast<std::size_t>(c.info.width));
    if (value.number == datafile::missing_value())
        return {};
    const int left = std::min(std::abs(static_cast<int>(c.info.left)), 69);
    const int right = std::clamp(static_cast<int>(c.info.right), 0, 69 - left);
    std::string text = ui::fmt_value(ui::fmt("%%-%d.%df", left, right).c_str(), static_cast<double>(value.number));
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    // A number wider than its cell is not shown cut (that would show another
    // number): the cell is filled with asterisks.
    if (static_cast<int>(text.size()) > c.width)
        return std::string(static_cast<std::size_t>(c.width), '*');
    if (c.info.left < 0)
        text.insert(0, static_cast<std::size_t>(c.width) - text.size(), ' ');
    return text;
}

void Editor::scroll_grid(int lines)
{
    // Lines > 0 moves the grid rows up (the view goes down the file).
    auto& screen = kit_.screen();
    const int last = kGridTop + rows_ - 1;
    if (lines > 0) {
        for (int y = kGridTop; y + lines <= last; ++y)
            for (int x = 0; x < ui::term::screen_columns; ++x) {
                const ui::term::Cell cell = screen.at(x, y + lines);
                screen.put(x, y, cell.ch, cell.attr);
            }
    } else {
        for (int y = last; y + lines >= kGridTop; --y)
            for (int x = 0; x < ui::term::screen_columns; ++x) {
                const ui::term::Cell cell = screen.at(x, y + lines);
                screen.put(x, y, cell.ch, cell.attr);
            }
    }
}

void Editor::fail_and_close(const char* title, const char* text)
{
    ui::errbox(kit_, title, text, 0, 0);
    ui::clear_screen(kit_);
    close();
}

} // namespace datamgmt::sedit
