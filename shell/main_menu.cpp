#include "shell/main_menu.h"

#include <cstdio>
#include <string>

#include "shell/catalogue.h"
#include "shell/menu_keys.h"
#include "ui/dialogs/dialogs.h"
#include "ui/text/text.h"
#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace shell {

namespace {

using ui::field_flag::border;

struct MenuScreen {
    ui::Field menubox = ui::make_field({.name = "MENUBOX", .column = 1, .row = 1, .width = 78,
                                        .height = 23, .flags = border, .colour = 0,
                                        .title = "~4~~A~ VERDA-C ~3~~"});
    ui::Field helpbox = ui::make_field({.name = "HELPBOX", .column = 3, .row = 2, .width = 74,
                                        .height = 6, .colour = 0});
    ui::Field sele = ui::make_field({.name = "MNU_SELE", .column = 3, .row = 9, .width = 10,
                                     .colour = 3, .text = "Selection:"});
    ui::Field sloo = ui::make_field({.name = "MNU_SLOO", .column = 14, .row = 9, .width = 3,
                                     .colour = 4});
    ui::Field datf = ui::make_field({.name = "MNU_DATF", .column = 3, .row = 10, .width = 10,
                                     .colour = 3, .text = "Data File:"});
    ui::Field flnm = ui::make_field({.name = "MNU_FLNM", .column = 14, .row = 10, .width = 64,
                                     .colour = 4});
    ui::Field defp = ui::make_field({.name = "MNU_DEFP", .column = 3, .row = 11, .width = 10,
                                     .colour = 3, .text = "Def. Path:"});
    ui::Field fldp = ui::make_field({.name = "MNU_FLDP", .column = 14, .row = 11, .width = 64,
                                     .colour = 4});
    ui::Field highbar = ui::make_field({.name = "HIGHBAR", .column = 4, .row = 13, .width = 13,
                                        .level = 1, .colour = 1});
};

std::string item_text(int index, const char* format)
{
    char buf[32];
    std::string name(catalogue()[static_cast<std::size_t>(index)].name);
    std::snprintf(buf, sizeof buf, format, index + 1, name.c_str());
    return buf;
}

// The grid lives in MENUBOX's buffer: screen row 13 + r is buffer row 12 + r,
// screen column c is buffer column c - 1.
void fill_grid(ui::Kit& kit, ui::Field& box)
{
    ui::clear_field(kit, box);
    for (int r = 0; r < 10; ++r) {
        std::string line(static_cast<std::size_t>(box.width), ' ');
        for (int c = 0; c < 5; ++c) {
            int i = 10 * c + r;
            std::string item = item_text(i, "%2d. %-9.9s");
            line.replace(static_cast<std::size_t>(grid_column(i) - box.column), item.size(), item);
        }
        box.set_row_text(grid_row(r) - box.row, line);
    }
}

void draw_menu(ui::Kit& kit, MenuScreen& m, const MenuStatus& status)
{
    fill_grid(kit, m.menubox);
    m.sloo.set_text(status.selection);
    char buf[80];
    // A long path shows its end, the file's own name.
    std::snprintf(buf, sizeof buf, "%-64.64s", ui::path_tail(status.data_file, 64).c_str());
    m.flnm.set_text(buf);
    std::snprintf(buf, sizeof buf, "%-64.64s", ui::path_tail(status.default_path, 64).c_str());
    m.fldp.set_text(buf);
    ui::show_field(kit, m.menubox, ui::show_mode::draw);
    for (ui::Field* f : {&m.sele, &m.sloo, &m.datf, &m.flnm, &m.defp, &m.fldp})
        ui::show_field(kit, *f, ui::show_mode::draw);
}

void show_help(ui::Kit& kit, ui::Field& helpbox, int index)
{
    ui::clear_field(kit, helpbox);
    int k = 0;
    for (const char* line : help_lines(index)) helpbox.set_row_text(k++, line);
    ui::show_field(kit, helpbox, ui::show_mode::redraw);
}

} // namespace

int main_menu(ui::Kit& kit, const MenuStatus& status, int selection)
{
    MenuScreen m;
    draw_menu(kit, m, status);
    MenuState state;
    state.selection = (selection >= 0 && selection < kSubprogramCount) ? selection : kFilesIndex;
    for (;;) {
        m.highbar.set_text(item_text(state.selection, "%2d. %s"));
        m.highbar.column = grid_column(state.selection);
        m.highbar.row = grid_row(state.selection);
        ui::show_field(kit, m.highbar, ui::show_mode::window);
        show_help(kit, m.helpbox, state.selection);
        int key = ui::read_key(kit);
        ui::close_field(kit, m.highbar);
        MenuStep step = menu_key(state, key, kit.mouse_column(), kit.mouse_row());
        state = step.state;
        if (step.beep) ui::beep(kit);
        if (step.outcome == MenuOutcome::choose) return state.selection;
        if (step.outcome == MenuOutcome::quit) return -1;
    }
}

} // namespace shell
