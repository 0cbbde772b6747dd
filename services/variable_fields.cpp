#include "services/variable_fields.h"

#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/select/pick_variable.h"
#include "ui/text/field_numbers.h"

namespace services {

ui::Field make_panel_box(const char* name, int column, int row, int width, int height, int level,
                         const std::string& text)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .height = height,
                           .level = level, .flags = ui::field_role::panel, .colour = 0,
                           .title = "~4~~A~~3~~", .text = text.c_str()});
}

ui::Field make_number_field(const char* name, int column, int row, int level)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = 4, .height = 1, .level = level,
                           .flags = ui::field_role::number_input,
                           .colour = 1, .range = "~~1~10000~", .extension = true});
}

ui::Field make_display_field(const char* name, int column, int row, int width, int level)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .height = 1, .level = level,
                           .flags = ui::field_role::text, .colour = 0});
}

ui::FieldFunction pick_variable_help(const datafile::DataFile& df, int row, const char* title)
{
    return [&df, row, title](ui::Kit& kit, ui::Field& f) {
        const int n = ui::pick_variable(kit, &df, title, row, 0);
        if (n > 0) {
            f.set_text(ui::fmt("%-3d", n));
            ui::show_field(kit, f, ui::show_mode::redraw);
        }
        return 0;
    };
}

int ask_variable_number(ui::Kit& kit, const datafile::DataFile& df, ui::Field& box, ui::Field& number, int row,
                        const char* title)
{
    ui::Form form;
    form.frame = &box;
    form.entries = {{&number, {}, pick_variable_help(df, 2)}};
    ui::set_field_range(number, 1, df.nvars());
    ui::form_open(kit, form, title, row, 0);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    ui::clear_field_range(number);
    return rc;
}

void write_into(std::string& text, std::size_t at, const std::string& value)
{
    if (at >= text.size()) return;
    text.replace(at, std::min(value.size(), text.size() - at), value.substr(0, text.size() - at));
}

std::string with_range(std::string prompt, int value, const char* format)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    write_into(prompt, prompt.find("(1 -") + 4, ui::fmt(format, value));
#pragma GCC diagnostic pop
    return prompt;
}

VariableCheck check_numeric_variable(ui::Kit& kit, const datafile::DataFile& df, int n,
                                     const VariableMessages& m)
{
    datafile::VarInfo info;
    if (datafile::gettxt(df, n, info) != 0) {
        ui::errbox(kit, m.title, m.unreadable, 0, 0);
        return VariableCheck::refused;
    }
    if (info.is_text()) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        ui::message_error(kit, m.title, ui::fmt(m.text_variable, n));
#pragma GCC diagnostic pop
        return VariableCheck::refused;
    }
    if (info.width == 0) return VariableCheck::undefined;
    return VariableCheck::numeric;
}

VariableCheck check_variable_pair(ui::Kit& kit, const datafile::DataFile& df, int x, int y)
{
    const VariableCheck cx = check_numeric_variable(kit, df, x);
    if (cx == VariableCheck::refused) return cx;
    const VariableCheck cy = check_numeric_variable(kit, df, y);
    if (cy == VariableCheck::refused) return cy;
    if (x == y) {
        ui::message_error(kit, "Press <ENTER> to continue", ui::fmt("ERROR : Number %d used in more than one place", x));
        return VariableCheck::refused;
    }
    return cx == VariableCheck::undefined ? cx : cy;
}

std::string variable_description(ui::Kit& kit, const datafile::DataFile& df, int n)
{
    datafile::VarInfo info;
    if (datafile::gettxt(df, n, info) == 0) return info.description;
    ui::errbox(kit, "Press <ENTER> to continue", "ERROR : gettxt() failed", 0, 0);
    return {};
}

int field_number(const ui::Field& f) { return ui::read_whole(f.text()); }

} // namespace services
