#include "services/series_menu.h"

#include <string>

#include "services/fileopts/fileopts.h"
#include "services/panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"

namespace services {

namespace {

// The menu: a box with the hot-key line and one description row per item.
struct SeriesMenu {
    ui::Field box, items, help;
};

SeriesMenu make_menu(const SeriesFrame& frame)
{
    std::string rows = frame.file_options_text;
    for (const SeriesTool& t : frame.tools) rows += std::string("\n") + t.text;
    rows += std::string("\n") + frame.quit_text;
    const int count = static_cast<int>(frame.tools.size()) + 2;
    const std::string title = std::string("~4~~A~ ") + frame.name + " ~3~~";
    return {ui::make_field({.name = "SER_MBOX", .column = 1, .row = 1, .width = 78, .height = 2, .level = 1,
                            .flags = ui::field_role::panel, .colour = 0, .title = title.c_str()}),
            ui::make_field({.name = "SER_MENU", .column = 2, .row = 1, .width = 77, .height = 1, .level = 2,
                            .flags = ui::field_role::text, .colour = 0, .text = frame.hot_keys}),
            ui::make_field({.name = "SER_HELP", .column = 2, .row = 2, .width = 77, .height = 1, .level = 2,
                            .flags = ui::field_role::text, .colour = 4, .buffer_rows = count,
                            .text = rows.c_str()})};
}

bool refused(const SeriesFrame& frame, const datafile::DataFile& df)
{
    return df.nvars() > 0 && !(frame.is_kind && frame.is_kind(df));
}

void file_options(ui::Kit& kit, datafile::DataFilePtr& active, const SeriesFrame& frame)
{
    ui::clear_screen(kit);
    int flags = fileopts::title_enabled | fileopts::size_enabled;
    fileopts::file_options_menu(kit, active, nullptr,
                                fileopts::item_writing | fileopts::item_reading | fileopts::item_path, flags, 0,
                                nullptr);
    if (active && refused(frame, *active)) {
        ui::msgbox(kit, "WRONG FILE", frame.wrong_file_text, 0, 0);
        datafile::closedfn(active);
    }
}

void run_tool(ui::Kit& kit, datafile::DataFilePtr& active, const SeriesTool& tool)
{
    if (!active || (tool.can_run && !tool.can_run(*active))) {
        ui::msgbox(kit, tool.name, tool.requires_text, 0, 0);
        return;
    }
    if (!tool.run) {
        ui::msgbox(kit, tool.name, not_available_text(tool.name), 0, 0);
        return;
    }
    ui::clear_screen(kit);
    tool.run(kit, *active);
}

} // namespace

std::string not_available_text(const char* tool_name) { return std::string(tool_name) + " is not available"; }

int run_series(ui::Kit& kit, datafile::DataFilePtr& active, const SeriesFrame& frame)
{
    if (active && refused(frame, *active)) {
        ui::msgbox(kit, frame.name, frame.not_kind_text, 0, 0);
        return 0;
    }
    if (frame.title_panel) {
        ui::clear_screen(kit);
        ui::Field title = frame.title_panel();
        show_title_panel(kit, title, frame.title_seconds);
    }
    const int quit = static_cast<int>(frame.tools.size()) + 2;
    int current = 1;
    for (;;) {
        ui::clear_screen(kit);
        SeriesMenu m = make_menu(frame);
        ui::Menu menu{&m.box, &m.help, &m.items};
        const int item = ui::pick_menu(kit, menu, current, 0);
        if (item <= 0 || item >= quit)
            break;
        current = item;
        if (item == 1)
            file_options(kit, active, frame);
        else
            run_tool(kit, active, frame.tools[static_cast<std::size_t>(item - 2)]);
    }
    ui::clear_screen(kit);
    return 0;
}

} // namespace services
