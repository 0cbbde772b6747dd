#pragma once
// The screen palette: the monochrome set first, then on a colour display the
// colour default or the user's VERDACOLORS (a text of up to six pairs of
// hexadecimal digits, one PC attribute for each of palette entries 0-5).
#include <string_view>

#include "ui/config/config.h"

namespace config {

inline constexpr const char* monochrome_colours = "077007700770";
inline constexpr const char* default_colours = "02200430030A";

// Sets palette entries from a colour text: nothing for a text shorter than 2;
// otherwise entry 0, 1, ... from successive pairs, stopping when fewer than 4
// characters remain from the current pair, so at most 6 entries. A pair that
// is not two hexadecimal digits leaves its entry as it was.
void parse_colour_text(std::string_view text, Palette& palette);

// verdacolors and no_color are the values of those environment variables
// (nullptr when unset). Monochrome when the display has no colours, the
// monochrome switch is on or NO_COLOR is set and not empty; VERDACOLORS is
// then ignored.
Palette choose_palette(bool monochrome_switch, bool colour_display, const char* verdacolors,
                       const char* no_color);

// choose_palette with the environment of the process; the result is also
// stored in current().palette for the screen kit.
Palette set_up_colours(bool monochrome_switch, bool colour_display);

} // namespace config
