#include "shell/title_panel.h"

#include <array>
#include <string>
#include <string_view>

#include "shell/version.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace shell {

namespace {

constexpr int kGlyphRows = 5;

struct Glyph {
    char letter;
    std::array<std::string_view, kGlyphRows> rows;  // '#' is a full block
};

// " VERDA-C " in a 5 x 5 block font.
constexpr Glyph kFont[] = {
    {'V', {"#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'E', {"#####", "#    ", "#### ", "#    ", "#####"}},
    {'R', {"#### ", "#   #", "#### ", "#  # ", "#   #"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#### "}},
    {'A', {" ### ", "#   #", "#####", "#   #", "#   #"}},
    {'-', {"     ", "     ", " ### ", "     ", "     "}},
    {'C', {" ####", "#    ", "#    ", "#    ", " ####"}},
};

const Glyph* glyph(char c)
{
    for (const Glyph& g : kFont)
        if (g.letter == c) return &g;
    return nullptr;
}

// Row r of text in block letters, two blank columns between letters; full
// blocks are CP437 0xDB.
std::string block_row(std::string_view text, int r)
{
    std::string out;
    for (char c : text) {
        if (!out.empty()) out += "  ";
        const Glyph* g = glyph(c);
        std::string_view row = g ? g->rows[static_cast<std::size_t>(r)] : "     ";
        for (char p : row) out += p == '#' ? '\xDB' : ' ';
    }
    return out;
}

std::string centred(const std::string& text, int width)
{
    int pad = (width - static_cast<int>(text.size())) / 2;
    return std::string(static_cast<std::size_t>(pad > 0 ? pad : 0), ' ') + text;
}

} // namespace

void show_title_panel(ui::Kit& kit)
{
    ui::Field title = ui::make_field({.name = "TITLE", .column = 1, .row = 1, .width = 78,
                                      .height = 23, .flags = ui::field_flag::border,
                                      .colour = 3, .title = "~4~~A~~3~~"});
    constexpr int first_row = 6;
    for (int r = 0; r < kGlyphRows; ++r)
        title.set_row_text(first_row + r, centred(block_row(kProgramName, r), title.width));
    title.set_row_text(first_row + kGlyphRows + 2,
                       centred(std::string("Version ") + kVersion, title.width));
    title.set_row_text(first_row + kGlyphRows + 4,
                       centred("Statistics for agricultural research experiments", title.width));
    ui::clear_screen(kit);
    ui::show_field(kit, title, ui::show_mode::draw);
    ui::wait_key(kit, 4);
}

} // namespace shell
