#pragma once
// The logical 80 x 25 text screen every kit operation writes. A backend only
// presents it; the curses and headless backends therefore see the same cells.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ui::term {

inline constexpr int screen_columns = 80;
inline constexpr int screen_rows = 25;

// One character cell: a CP437 byte and a PC text attribute
// (background << 4 | foreground).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A rectangle of cells, clipped to the screen when used.
struct Rect {
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;
};

// The cells under a rectangle, kept while a window covers them.
struct SavedRect {
    Rect rect;
    std::vector<Cell> cells;
    int tag = 0;  // whatever the owner needs to find it again
};

class Screen {
public:
    Screen();

    const Cell& at(int column, int row) const;
    // Writes one cell; positions off the screen are ignored.
    void put(int column, int row, std::uint8_t ch, std::uint8_t attr);
    void fill(const Rect& rect, std::uint8_t ch, std::uint8_t attr);
    void clear(std::uint8_t attr = 0x07);

    // The hardware cursor.
    int cursor_column() const { return cursor_column_; }
    int cursor_row() const { return cursor_row_; }
    bool cursor_visible() const { return cursor_visible_; }
    void set_cursor(int column, int row);
    void set_cursor_visible(bool visible) { cursor_visible_ = visible; }

    // The stack of saved rectangles (windows). push_saved copies the cells
    // under rect (clipped to the screen); pop_saved writes the top entry back.
    void push_saved(const Rect& rect, int tag);
    bool pop_saved();
    const std::vector<SavedRect>& saved() const { return saved_; }

    // The screen as 25 lines of UTF-8 text (CP437 through the screen glyphs),
    // each ended by '\n'; trailing blanks of a line are kept only when
    // keep_trailing_blanks is set.
    std::string text(bool keep_trailing_blanks = false) const;
    // One row as UTF-8, trailing blanks removed.
    std::string row_text(int row) const;

    // Counts every change, so a backend can tell whether to repaint.
    std::uint64_t generation() const { return generation_; }

private:
    std::array<Cell, screen_columns * screen_rows> cells_{};
    std::vector<SavedRect> saved_;
    int cursor_column_ = 0;
    int cursor_row_ = 0;
    bool cursor_visible_ = true;
    std::uint64_t generation_ = 0;
};

} // namespace ui::term
