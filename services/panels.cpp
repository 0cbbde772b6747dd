#include "services/panels.h"

#include <string>

#include "ui/dialogs/dialogs.h"

namespace services {

ui::Field make_title_panel(const TitlePanel& p)
{
    ui::Field f = ui::make_field({.name = p.name, .column = p.column, .row = p.row, .width = p.width,
                                  .height = p.height, .level = 1, .flags = ui::field_role::panel, .colour = 0,
                                  .title = "~4~~A~~3~~"});
    const std::string spaced = p.spaced_name;
    const int pad = (p.width - static_cast<int>(spaced.size())) / 2;
    f.set_row_text(1, std::string(static_cast<std::size_t>(pad > 0 ? pad : 0), ' ') + spaced);
    int r = 4;
    for (const char* line : p.purpose)
        if (r < p.height) f.set_row_text(r++, line);
    return f;
}

void show_title_panel(ui::Kit& kit, ui::Field& panel, int seconds)
{
    ui::show_field(kit, panel, ui::show_mode::window);
    ui::wait_key(kit, seconds);
    ui::close_field(kit, panel);
}

ui::Field make_hint_box(const char* name, std::string_view text, int row)
{
    const std::string t(text);
    const int width = static_cast<int>(t.size());
    const std::string rows = "\n" + t + "\n";
    return ui::make_field({.name = name, .column = (80 - width) / 2, .row = row - 1, .width = width, .height = 3,
                           .level = 2, .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~~3~~",
                           .text = rows.c_str()});
}

OpenWindow::OpenWindow(ui::Kit& kit, ui::Field& field) : kit_(kit), field_(field)
{
    ui::show_field(kit, field, ui::show_mode::window);
}

void OpenWindow::close()
{
    if (!open_) return;
    open_ = false;
    ui::close_field(kit_, field_);
}

} // namespace services
