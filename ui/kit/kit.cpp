#include "ui/kit/kit.h"

#include <algorithm>
#include <cstdlib>

#include "ui/config/config.h"
#include "ui/kit/detail.h"
#include "ui/text/text.h"

namespace ui {

namespace {

// The monochrome default until the configuration sets the palette.
constexpr std::uint8_t mono_default[6] = {0x07, 0x70, 0x07, 0x70, 0x07, 0x70};

// Far more windows than any panel stack needs; beyond it the screen is not
// saved (show_field reports 254).
constexpr std::size_t max_windows = 64;

constexpr BorderChars single_border{0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9, 0xC3, 0xB4};
constexpr BorderChars double_border{0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC, 0xCC, 0xB9};
constexpr BorderChars s_border{0xD5, 0xCD, 0xB8, 0xB3, 0xD4, 0xBE, 0xC6, 0xB5};

} // namespace

Kit::Kit(std::unique_ptr<term::Backend> backend) : backend_(std::move(backend))
{
    set_palette(mono_default);
    screen_.clear(palette_[0]);
    backend_->attach(screen_);
}

Kit::~Kit()
{
    if (!stopped_) backend_->stop();
}

void Kit::set_beep_count(int count) { config::current().beeps = count < 0 ? 0 : count; }

int Kit::beep_count() const { return config::current().beeps; }

int Kit::top_level() const
{
    int top = 0;
    for (const auto& w : windows_) top = std::max(top, w.level);
    return top;
}

void Kit::set_palette(std::span<const std::uint8_t> entries)
{
    palette_.fill(0);
    std::copy_n(entries.begin(), std::min<std::size_t>(entries.size(), palette_.size()), palette_.begin());
}

std::uint8_t Kit::attribute(int colour_index) const
{
    if (colour_index < 0 || colour_index >= static_cast<int>(palette_.size())) return palette_[0];
    return palette_[static_cast<std::size_t>(colour_index)];
}

BorderChars border_chars(std::string_view style)
{
    if (style.empty()) return single_border;
    if (style == "A") return double_border;
    if (style == "S") return s_border;
    BorderChars b = single_border;
    std::uint8_t* slots[] = {&b.top_left, &b.horizontal, &b.top_right, &b.vertical, &b.bottom_left, &b.bottom_right};
    for (std::size_t i = 0; i < style.size() && i < 6; ++i) *slots[i] = static_cast<std::uint8_t>(style[i]);
    return b;
}

const BorderChars& default_border() { return single_border; }

std::unique_ptr<Kit> kit_start(std::unique_ptr<term::Backend> backend)
{
    if (!backend) throw term::StartError("\n**** PANEL Plus: initialisation failed ****\n");
    return std::make_unique<Kit>(std::move(backend));
}

void kit_stop(Kit& kit)
{
    if (kit.stopped()) return;
    kit.backend().stop();
    kit.mark_stopped();
}

void clear_screen(Kit& kit)
{
    kit.screen().clear(kit.attribute(0));
    kit.backend().refresh();
}

term::Rect field_frame_rect(const Field& f)
{
    if (f.has(field_flag::border) && detail::border_fits(f))
        return {f.column - 1, f.row - 1, f.width + 2, f.height + 2};
    return {f.column, f.row, f.width, f.height};
}

namespace detail {

bool border_fits(const Field& f)
{
    return f.column >= 1 && f.row >= 1 && f.column + f.width < term::screen_columns &&
           f.row + f.height < term::screen_rows;
}

void draw_row(Kit& kit, const Field& f, int visible_row, const std::string& text, int scroll_column,
              std::uint8_t attr)
{
    int y = f.row + visible_row;
    for (int x = 0; x < f.width; ++x) {
        int i = scroll_column + x;
        unsigned char ch = i < static_cast<int>(text.size()) ? static_cast<unsigned char>(text[static_cast<std::size_t>(i)])
                                                             : static_cast<unsigned char>(f.fill);
        kit.screen().put(f.column + x, y, ch, attr);
    }
}

void draw_area(Kit& kit, const Field& f, std::uint8_t attr)
{
    for (int r = 0; r < f.height; ++r) {
        int br = f.scroll_row + r;
        std::string text = br < f.buffer_rows ? f.row_text(br) : std::string();
        // Zero bytes inside an area without text rows show as the fill.
        for (char& c : text)
            if (c == '\0') c = f.fill;
        draw_row(kit, f, r, text, f.scroll_column, attr);
    }
}

void kit_beep(Kit& kit)
{
    for (int i = 0; i < kit.beep_count(); ++i) kit.backend().beep();
}


} // namespace detail

namespace {

void draw_border(Kit& kit, const Field& f)
{
    TitleSpec t;
    if (const std::string* title = f.title()) {
        t = parse_title(*title);
    } else {
        t.frame_colour = f.colour;
        t.title_colour = f.colour;
    }
    BorderChars b = border_chars(t.border_style);
    std::uint8_t fa = kit.attribute(t.frame_colour);
    int left = f.column - 1, right = f.column + f.width, top = f.row - 1, bottom = f.row + f.height;
    auto& s = kit.screen();
    s.put(left, top, b.top_left, fa);
    s.put(right, top, b.top_right, fa);
    s.put(left, bottom, b.bottom_left, fa);
    s.put(right, bottom, b.bottom_right, fa);
    for (int x = f.column; x < right; ++x) {
        s.put(x, top, b.horizontal, fa);
        s.put(x, bottom, b.horizontal, fa);
    }
    for (int y = f.row; y < bottom; ++y) {
        s.put(left, y, b.vertical, fa);
        s.put(right, y, b.vertical, fa);
    }
    if (!t.text.empty()) {
        // A title too long for the frame keeps the end of a path it names.
        std::string text = fit_path_text(t.text, static_cast<std::size_t>(f.width));
        int n = static_cast<int>(text.size());
        int start = t.centred ? left + (f.width + 2 - n) / 2 : f.column;
        std::uint8_t ta = kit.attribute(t.title_colour);
        for (int i = 0; i < n; ++i) s.put(start + i, top, static_cast<unsigned char>(text[static_cast<std::size_t>(i)]), ta);
    }
    (void)fa;
}

bool paints_interior(const Field& f)
{
    if (!f.has(field_flag::border)) return true;
    const std::string* title = f.title();
    return title == nullptr || parse_title(*title).paint_interior;
}

} // namespace

int show_field(Kit& kit, Field& field, int mode)
{
    int result = 0;
    bool as_window = mode == show_mode::window || (mode == show_mode::draw && field.level > kit.top_level());
    if (as_window) {
        if (kit.windows().size() >= max_windows) {
            result = 254;
        } else {
            kit.screen().push_saved(field_frame_rect(field), static_cast<int>(kit.windows().size()));
            kit.windows().push_back({&field, field.level});
        }
    }
    bool border = field.has(field_flag::border) && detail::border_fits(field);
    if (border) draw_border(kit, field);
    if (!border || paints_interior(field)) detail::draw_area(kit, field, kit.attribute(field.colour));
    kit.backend().refresh();
    return result;
}

int close_field(Kit& kit, Field& field)
{
    auto& w = kit.windows();
    auto it = std::find_if(w.rbegin(), w.rend(), [&](const Kit::Window& x) { return x.field == &field; });
    if (it == w.rend()) return 1;
    std::size_t index = static_cast<std::size_t>(w.rend() - it) - 1;
    while (w.size() > index) {
        kit.screen().pop_saved();
        w.pop_back();
    }
    kit.backend().refresh();
    return 0;
}

void clear_field(Kit&, Field& field)
{
    for (int r = 0; r < field.buffer_rows; ++r) field.set_row_text(r, "");
}

int put_field_text(Kit&, Field& field, std::string_view text)
{
    int cap = field.row_capacity();
    int row = std::clamp(field.cursor_row, 0, std::max(field.buffer_rows - 1, 0));
    int result = 0;
    if (static_cast<int>(text.size()) > cap) {
        text = text.substr(0, static_cast<std::size_t>(cap));
        result = 1;
    }
    if (field.has(field_flag::right_align) && static_cast<int>(text.size()) < cap) {
        std::string padded(static_cast<std::size_t>(cap) - text.size(), field.fill);
        padded += text;
        field.set_row_text(row, padded);
    } else {
        field.set_row_text(row, text);
    }
    return result;
}

int field_op(Kit& kit, int op, Field& field)
{
    switch (op) {
    case field_operation::show: return show_field(kit, field, show_mode::draw);
    case field_operation::close: return close_field(kit, field);
    case field_operation::edit: return edit_field(kit, field, edit_input_colour);
    case field_operation::blank:
        kit.screen().fill({field.column, field.row, field.width, field.height},
                          static_cast<unsigned char>(field.fill), kit.attribute(field.colour));
        return 0;
    default: return -1;
    }
}

void set_colour(Kit& kit, int colour_index) { kit.set_current_colour(colour_index); }

void move_cursor(Kit& kit, int column, int row) { kit.screen().set_cursor(column, row); }

void put_char(Kit& kit, unsigned char ch) { put_chars(kit, ch, 1); }

void put_chars(Kit& kit, unsigned char ch, int count)
{
    auto& s = kit.screen();
    int x = s.cursor_column(), y = s.cursor_row();
    std::uint8_t a = kit.attribute(kit.current_colour());
    for (int i = 0; i < count && x < term::screen_columns; ++i) s.put(x++, y, ch, a);
    s.set_cursor(std::min(x, term::screen_columns - 1), y);
    kit.backend().refresh();
}

void hide_cursor(Kit& kit) { kit.screen().set_cursor_visible(false); }
void show_cursor(Kit& kit) { kit.screen().set_cursor_visible(true); }

bool is_colour_display(const Kit& kit)
{
    return const_cast<Kit&>(kit).backend().has_colours();
}

} // namespace ui
