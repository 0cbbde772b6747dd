#pragma once
// Helpers shared by the kit's own files; not for callers.
#include <string>

#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace ui::detail {

// Whether the field's border fits on the screen.
bool border_fits(const Field& field);
// Draws the visible text of the field in the attribute given (the rows of
// its buffer from scroll_row, the columns from scroll_column).
void draw_area(Kit& kit, const Field& field, std::uint8_t attr);
// Draws one visible row (0-based on the field) from the given text.
void draw_row(Kit& kit, const Field& field, int visible_row, const std::string& text,
              int scroll_column, std::uint8_t attr);
// The kit's own signal: the configured number of bells.
void kit_beep(Kit& kit);

} // namespace ui::detail
