#pragma once
// Field records: one per box, text area or input field of a panel, kept in
// the program's data under an 8-character name. The kit draws and edits one
// record at a time; callers read and write the text buffer directly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Flag bits of Field::flags.
namespace field_flag {
inline constexpr std::uint16_t display = 0x8000;     // kit display bit, carried
inline constexpr std::uint16_t input = 0x4000;       // forms stop here
inline constexpr std::uint16_t no_text_rows = 0x0800; // rows carry no terminating zero
inline constexpr std::uint16_t border = 0x0400;      // border and title, one position outside
inline constexpr std::uint16_t kit_0200 = 0x0200;    // kit bit, carried
inline constexpr std::uint16_t keep_scroll = 0x0100;
inline constexpr std::uint16_t upper_case = 0x0080;
inline constexpr std::uint16_t show_edit = 0x0040;   // text shown while it is edited
inline constexpr std::uint16_t stay_at_end = 0x0020; // typing the last position keeps the cursor
inline constexpr std::uint16_t replace_first = 0x0010; // first key typed replaces the text
inline constexpr std::uint16_t right_align = 0x0008; // value right-aligned when left
inline constexpr std::uint16_t ranged = 0x0004;      // whole number within the range string
inline constexpr std::uint16_t two_decimals = 0x0002;
inline constexpr std::uint16_t kit_0001 = 0x0001;    // kit bit, carried
} // namespace field_flag

// The flag sets panels are built from, by the part a field plays.
namespace field_role {
// A bordered panel or frame showing its text (forms are opened on one).
inline constexpr std::uint16_t panel = field_flag::display | field_flag::border | field_flag::kit_0200 |
    field_flag::show_edit;
// Text without a border: labels, counters, menu rows, help lines.
inline constexpr std::uint16_t text = field_flag::show_edit;
// A bordered box that holds the keyboard until a key (message boxes).
inline constexpr std::uint16_t message_box = field_flag::input | field_flag::border |
    field_flag::kit_0200 | field_flag::show_edit;
// A typed text; the cursor stays on the last position.
inline constexpr std::uint16_t text_input = field_flag::input | field_flag::kit_0200 |
    field_flag::show_edit | field_flag::stay_at_end;
// A typed whole number within the field's range; the first digit typed
// replaces the value.
inline constexpr std::uint16_t number_input = text_input | field_flag::replace_first | field_flag::ranged;
// The "Y/N " answer of a yes/no question.
inline constexpr std::uint16_t answer = field_flag::display | field_flag::input | field_flag::show_edit |
    field_flag::stay_at_end;
} // namespace field_role

// Input types.
namespace input_type {
inline constexpr int text = 0;  // text or number
inline constexpr int kit_1 = 1;
inline constexpr int kit_4 = 4;
inline constexpr int yes_no = 5;   // text starts as "Y/N "
inline constexpr int yes_no_6 = 6; // the same answer field
inline constexpr int choice = 8;   // choice list
} // namespace input_type

// The extension record; a member that is present has its mask bit set.
struct FieldExtension {
    std::optional<std::string> prompt{};   // bit 0: one-line explanation (F1 help)
    std::optional<std::string> choices{};  // bit 2: choice list, e.g. "/A/NUMERIC/TEXT/"
    std::optional<std::string> title{};    // bit 4: title string, e.g. "~4~~A~ %s ~3~~"
    std::optional<std::string> range{};    // bit 5: range string, e.g. "//1//%3d"
    // The range string the field had before set_field_range (absent: none
    // kept); clear_field_range puts it back.
    std::optional<std::optional<std::string>> range_before_limit{};

    std::uint16_t mask() const;
};

struct Field {
    int column = 0;  // left column of the area (0-79)
    int row = 0;     // top row (0-24)
    int width = 0;
    int height = 0;
    char fill = ' ';
    int level = 0;   // window level
    std::uint16_t flags = 0;
    int colour = 0;  // palette index 0-5
    int buffer_columns = 0;  // length of one buffer row (width + 1 with text rows)
    int buffer_rows = 0;
    std::vector<char> buffer{};  // buffer_columns x buffer_rows bytes (CP437)
    int input_type = 0;
    std::optional<FieldExtension> extension{};
    // Position: scroll and cursor offsets (0 in stored records). cursor_row is
    // the current buffer row (put_field_text writes there).
    int scroll_row = 0;
    int scroll_column = 0;
    int cursor_row = 0;
    int cursor_column = 0;
    std::string name{};  // up to 8 characters, e.g. "MSGBOX"

    bool has(std::uint16_t flag) const { return (flags & flag) != 0; }
    // Characters one row holds: buffer_columns - 1 with text rows (the last is
    // the terminating zero), buffer_columns under flag 0x0800.
    int row_capacity() const;
    char* row_data(int buffer_row);
    const char* row_data(int buffer_row) const;
    // A row's text: up to its terminating zero or its capacity.
    std::string row_text(int buffer_row) const;
    // Writes text into a row, cut to the row's capacity; the rest of the row
    // becomes fill characters (and the terminating zero with text rows).
    void set_row_text(int buffer_row, std::string_view text);
    // Row 0 (the value of a one-line input field).
    std::string text() const { return row_text(0); }
    void set_text(std::string_view text) { set_row_text(0, text); }

    // Extension members; setting one creates the extension when absent.
    const std::string* title() const;
    const std::string* prompt() const;
    const std::string* choices() const;
    const std::string* range() const;
    void set_title(std::string title);
    void set_prompt(std::string prompt);
    void set_choices(std::string choices);
    void set_range(std::string range);
};

// The buffer of a field that holds a path typed or shown in full: Linux
// paths run longer than any field is wide, so the field scrolls.
inline constexpr int path_field_columns = 257;

// A field record as panels define it. buffer_columns 0 means width + 1
// (width under flag 0x0800), buffer_rows 0 means height. text: initial buffer
// rows separated by '\n'; null leaves the buffer filled with the fill
// character.
struct FieldSpec {
    const char* name = "";
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 1;
    int level = 0;
    std::uint16_t flags = 0;
    int colour = 0;
    int input_type = 0;
    int buffer_columns = 0;
    int buffer_rows = 0;
    char fill = ' ';
    const char* title = nullptr;
    const char* prompt = nullptr;
    const char* choices = nullptr;
    const char* range = nullptr;
    const char* text = nullptr;
    bool extension = false;  // create an (empty) extension even without members
};

Field make_field(const FieldSpec& spec);

// ---- Panel strings ----

// Title string: delimiter, then frame colour ("-" before it: frame only, the
// interior is not painted), (ignored), border style ("" default, "A", "S", or
// up to six border characters), title text ("+" before it: centred), title
// colour (empty: the frame colour), (ignored).
struct TitleSpec {
    int frame_colour = 0;
    bool paint_interior = true;
    std::string border_style{};
    std::string text{};
    bool centred = false;
    int title_colour = 0;
};
TitleSpec parse_title(std::string_view title);

// Choice list: delimiter, the letter of the current item ("A" first), items
// each closed by the delimiter: "/A/NUMERIC/TEXT/".
struct ChoiceList {
    char delimiter = '/';
    int current = 0;  // 0-based
    std::vector<std::string> items{};
};
ChoiceList parse_choices(std::string_view choices);
// The list text with another current item (the letter rewritten).
std::string with_current_choice(std::string_view choices, int current);

// Range string: delimiter, value slot (empty = 0), minimum, maximum, display
// format; an empty token means no limit: "//1//%3d", "~~0~9~".
struct RangeSpec {
    long slot = 0;
    std::optional<long> minimum;
    std::optional<long> maximum;
    std::string format{};  // e.g. "%3d"; only %[-0][width]d forms are used
};
RangeSpec parse_range(std::string_view range);

} // namespace ui
