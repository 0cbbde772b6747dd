#pragma once
// The screen kit: every screen operation of the program. All of them write
// the logical screen (ui/term/screen.h) and read keys through the backend the
// kit was started with, so curses and headless runs behave alike.
//
// The handle from kit_start goes to every call; through it the program reads
// the top window level (0 after start) and, after a mouse code, the pointer's
// column and row.
#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <span>
#include <vector>

#include "ui/kit/field.h"
#include "ui/kit/key_codes.h"
#include "ui/term/backend.h"
#include "ui/term/screen.h"

namespace ui {

// show_field modes.
namespace show_mode {
inline constexpr int draw = 0;     // draw; a level above the top level opens a window
inline constexpr int window = 16;  // open as a window, saving what lies beneath
inline constexpr int redraw = 32;  // redraw in place
} // namespace show_mode

// field_op operations.
namespace field_operation {
inline constexpr int show = 2;
inline constexpr int close = 6;
inline constexpr int edit = 12;
inline constexpr int blank = 32;  // blank the visible part on the screen
} // namespace field_operation

// edit_field option: draw the field in the input colour (palette index 1)
// while it is edited.
inline constexpr int edit_input_colour = 4096;
// edit_field option: start at field.cursor_column (else at the row's start).
inline constexpr int edit_keep_column = 8192;
// edit_field option for a cell of a grid, where what is typed must stay in
// the cell: the field's last position is kept free for the cursor, so a
// character that would fill it is refused with a beep instead of ending
// input, and Left and Right end input (returning their codes) as Up and
// Down do. The text scrolls when the buffer is wider than the field.
inline constexpr int edit_cell = 16384;

// pick_item option: a letter only moves to the next item starting with it.
inline constexpr int pick_letter_moves = 0x0020;

// Border characters (CP437 bytes). The viewer draws its frame with the
// default set.
struct BorderChars {
    std::uint8_t top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
    std::uint8_t tee_left, tee_right;  // T-pieces where a line meets the sides
};
// Style "" (default: single lines), "A" (double lines), "S" (double
// horizontal, single vertical); any other text gives up to six characters in
// the order top-left, horizontal, top-right, vertical, bottom-left,
// bottom-right, the default filling the rest.
BorderChars border_chars(std::string_view style);
const BorderChars& default_border();

class Kit {
public:
    explicit Kit(std::unique_ptr<term::Backend> backend);
    ~Kit();
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    int top_level() const;
    int mouse_column() const { return mouse_column_; }
    int mouse_row() const { return mouse_row_; }

    term::Screen& screen() { return screen_; }
    const term::Screen& screen() const { return screen_; }
    term::Backend& backend() { return *backend_; }

    // The palette: PC text attributes by colour index (entries 0-5 are used).
    // Until the configuration sets it, the monochrome default 07 70 07 70 07 70.
    void set_palette(std::span<const std::uint8_t> entries);
    const std::array<std::uint8_t, 16>& palette() const { return palette_; }
    std::uint8_t attribute(int colour_index) const;

    // Beeps per signal: the configured count (config::current().beeps;
    // default 1, 0 = silent). set_beep_count changes the configuration.
    void set_beep_count(int count);
    int beep_count() const;

    // Direct output state.
    int current_colour() const { return colour_; }

    bool stopped() const { return stopped_; }

    // Field records that panels keep from one run of a subprogram to the
    // next while the program runs, by field name (ui/kit/kept_fields.h).
    std::map<std::string, Field>& kept_fields() { return kept_fields_; }

    // Objects a subprogram keeps for the whole program run (CALC's formula
    // and random generator), by the subprogram's name; they go with the kit.
    std::map<std::string, std::any>& run_state() { return run_state_; }

    // ---- used by the kit operations ----
    struct Window {
        const Field* field;
        int level;
    };
    std::vector<Window>& windows() { return windows_; }
    void set_mouse(int column, int row) { mouse_column_ = column; mouse_row_ = row; }
    void set_current_colour(int index) { colour_ = index; }
    void mark_stopped() { stopped_ = true; }

private:
    std::unique_ptr<term::Backend> backend_;
    term::Screen screen_;
    std::vector<Window> windows_;
    std::array<std::uint8_t, 16> palette_{};
    int colour_ = 0;
    int mouse_column_ = 0;
    int mouse_row_ = 0;
    bool stopped_ = false;
    std::map<std::string, Field> kept_fields_;
    std::map<std::string, std::any> run_state_;
};

// Starts the kit on a backend (curses or headless). Throws term::StartError
// when backend is null.
std::unique_ptr<Kit> kit_start(std::unique_ptr<term::Backend> backend);
// Restores the terminal; called before every exit (idempotent).
void kit_stop(Kit& kit);

void clear_screen(Kit& kit);

// Draws a field (border, title, visible text). Mode 16, or 0 with a level
// above the top level, saves the screen beneath and makes the field the top
// window. Returns 0, or 254 when no more windows can be saved (the field is
// then drawn without saving).
int show_field(Kit& kit, Field& field, int mode);
// Restores the screen under the field's window (and under any window opened
// after it). Returns 0, or 1 when the field is not open as a window.
int close_field(Kit& kit, Field& field);
// Fills the buffer with the fill character.
void clear_field(Kit& kit, Field& field);
// Writes text into the current buffer row (field.cursor_row), padded with
// the fill character, right-aligned under field_flag::right_align. Returns 1 when the
// text was too long (it is cut), else 0. Does not redraw.
int put_field_text(Kit& kit, Field& field, std::string_view text);
// Edits the field's current row; returns the key code that ended input
// (257 for Enter before any change). option 4096 draws it in the input colour.
// A stop signal (term::Interrupted) leaves the text typed so far in the
// field, unchecked, before it goes on.
int edit_field(Kit& kit, Field& field, int option);
// The next key code (through the keyboard macros).
int read_key(Kit& kit);
// Runs a choice among the blank-separated words of the items field ("_"
// shows as a blank). Returns the chosen item (from 1), 0 on Esc or right
// button, -1 with no item or more than 31.
int pick_item(Kit& kit, Field& items, Field* description, int first, int options);
// 2 show, 6 close, 12 edit, 32 blank the visible part. Returns what the
// operation returns (0 for blank, -1 for an unknown op).
int field_op(Kit& kit, int op, Field& field);

// Direct output, as the viewer uses it.
void set_colour(Kit& kit, int colour_index);
void move_cursor(Kit& kit, int column, int row);
void put_char(Kit& kit, unsigned char ch);
void put_chars(Kit& kit, unsigned char ch, int count);
void hide_cursor(Kit& kit);
void show_cursor(Kit& kit);

// False in BIOS video mode 7: the display shows no colours.
bool is_colour_display(const Kit& kit);

// The screen area a field covers, its border included when it has one.
term::Rect field_frame_rect(const Field& field);

} // namespace ui
