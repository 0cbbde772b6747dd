#pragma once
// Internal to the file options.
#include <optional>
#include <string>
#include <string_view>

#include "datafile/data_file.h"
#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace services::fileopts::detail {

// A field's text without blanks on either side.
std::string field_value(const ui::Field& field);

// Writes text into row 0 of field and redraws it in place.
void show_text(ui::Kit& kit, ui::Field& field, std::string_view text);

// The name typed in field, qualified (no wildcards, extension dropped); on
// failure a box titled with the text says "Invalid Path" and nullopt.
std::optional<std::string> qualify_typed(ui::Kit& kit, const ui::Field& field);

// The default directory as the dialogs show it.
std::string shown_default_path();

} // namespace services::fileopts::detail
