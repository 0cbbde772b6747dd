#include "ui/config/colours.h"

#include <cstdlib>

namespace config {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

void parse_colour_text(std::string_view text, Palette& palette) {
    if (text.size() < 2) return;
    for (std::size_t entry = 0, at = 0; entry < 6; ++entry, at += 2) {
        int high = hex_digit(text[at]);
        int low = hex_digit(text[at + 1]);
        if (high >= 0 && low >= 0) palette[entry] = static_cast<std::uint8_t>(high << 4 | low);
        if (text.size() - at < 4) break;
    }
}

Palette choose_palette(bool monochrome_switch, bool colour_display, const char* verdacolors,
                       const char* no_color) {
    Palette palette{};
    parse_colour_text(monochrome_colours, palette);
    bool no_colour = no_color && *no_color;
    if (colour_display && !monochrome_switch && !no_colour)
        parse_colour_text(verdacolors ? verdacolors : default_colours, palette);
    return palette;
}

Palette set_up_colours(bool monochrome_switch, bool colour_display) {
    Palette palette = choose_palette(monochrome_switch, colour_display, std::getenv("VERDACOLORS"),
                                     std::getenv("NO_COLOR"));
    current().palette = palette;
    return palette;
}

} // namespace config
