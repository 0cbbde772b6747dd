#include "ui/progress/progress.h"

#include <charconv>
#include <string>
#include <string_view>

#include "ui/format/fmt.h"

namespace ui {

namespace {

constexpr int counter_width = 5;    // up to 32767 cases

} // namespace

Progress::Progress(Kit& kit, const ProgressPanel& panel) : kit_(kit)
{
    std::string title = panel.title ? fmt("~4~0~A~ %s ~3~0~", panel.title) : std::string("~4~~A~~3~~");
    std::string text = "\n" + std::string(panel.label ? panel.label : "");
    box_ = make_field({.name = "RUN_STAT", .column = panel.column, .row = panel.row, .width = panel.width,
                       .height = 3, .level = 9, .flags = field_role::panel, .colour = 0, .title = title.c_str(),
                       .text = text.c_str()});
    counter_ = make_field({.name = "READ_ROW", .column = panel.column + panel.counter_offset, .row = panel.row + 1,
                           .width = counter_width, .height = 1, .level = 10, .flags = field_role::text, .colour = 4});
}

Progress::~Progress() { close(); }

void Progress::start()
{
    if (open_) return;
    show_field(kit_, box_, show_mode::window);
    show_field(kit_, counter_, show_mode::redraw);
    open_ = true;
    kit_.backend().refresh();
}

void Progress::show(int case_number)
{
    if (!open_) return;
    // Called for every case of some passes: the digits as "%d" writes them,
    // without a format string or an allocation. show_field brings the
    // terminal up to date (a pass reads no keys, so nothing else would); the
    // curses backend presents at most every 40 ms.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, case_number).ptr;
    counter_.set_text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    show_field(kit_, counter_, show_mode::redraw);
}

void Progress::close()
{
    if (!open_) return;
    close_field(kit_, box_);
    open_ = false;
}

} // namespace ui
