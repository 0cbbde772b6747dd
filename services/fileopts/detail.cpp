#include "services/fileopts/detail.h"

#include "ui/dialogs/dialogs.h"
#include "ui/text/text.h"
#include "ui/files/file_names.h"

namespace services::fileopts::detail {

std::string field_value(const ui::Field& field)
{
    const std::string t = field.text();
    const auto b = t.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return t.substr(b, t.find_last_not_of(' ') - b + 1);
}

void show_text(ui::Kit& kit, ui::Field& field, std::string_view text)
{
    field.cursor_row = 0;
    ui::put_field_text(kit, field, text);
    ui::show_field(kit, field, ui::show_mode::redraw);
}

std::optional<std::string> qualify_typed(ui::Kit& kit, const ui::Field& field)
{
    const std::string typed = field_value(field);
    std::optional<std::string> qualified = ui::prefspec(typed, false, false);
    if (!qualified)
        ui::msgbox(kit, typed, "           Invalid Path           ", 0, 0);
    return qualified;
}

// The path fields are 53 wide: a long path shows its end.
std::string shown_default_path() { return ui::path_tail(ui::default_directory(), 53); }

} // namespace services::fileopts::detail
