#pragma once
// The comma-delimited text layout of ASCII conversions, on CP437 text (the
// caller converts lines to and from UTF-8).
//
// Writing: one case per line, values separated by commas; a value that
// would carry the line past kLayoutLineLimit characters starts a new line
// first; the last value of a case gets a comma only when it is blank (so
// that a reader still sees it); each case ends with a line feed.
//
// Reading: the file is a stream of values. Line ends separate values as
// commas do, blanks before a value are skipped, a comma at the end of a
// line adds no value, two commas in a row give an empty value, blank lines
// give none.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace datafile {

inline constexpr std::size_t kLayoutLineLimit = 250;

// Builds the lines of cases, value by value.
class LayoutWriter {
public:
    // Adds a formatted value; last marks the case's last value. Returns the
    // lines completed by this value (each without its line feed): none, one
    // or, at a case's end, the line broken before it and the final one.
    std::vector<std::string> add(std::string_view value, bool last);

private:
    std::string line_;
};

// The lines (each ended by "\n") of one case's formatted values.
std::string layout_case(const std::vector<std::string>& values);

// What one line of a text file gives the value stream.
struct LineValues {
    bool end_mark = false;            // the DOS end-of-file mark: reading stops
    std::vector<std::string> values;  // in order; none for a blank line
};

// The values of one raw line (its "\n" removed; had_line_end tells whether
// there was one). Blanks before a value are skipped; a rest of exactly one
// Ctrl-Z or Esc without a line end after it is the end mark; the line is cut
// at a carriage return or line feed.
LineValues read_line_values(std::string_view line, bool had_line_end);

// Reads the next line of stream whole, without its "\n". 1 with the line, 0
// at the end of the file (nothing read), -1 after a read error (the C
// library's errno says why), -2 when the line is longer than max_length
// (the rest of it is not consumed).
int read_whole_line(std::FILE* stream, std::string& line, bool& had_line_end,
                    std::size_t max_length = 1u << 20);

// The number a value starts with: an optional sign, digits with an
// optional point and fraction, an optional exponent, in the C locale; a
// value that starts with no digits gives 0. nullopt when the number is
// beyond a double's range.
std::optional<double> leading_number(std::string_view value);

// A line read from a text file as CP437: a line that is valid UTF-8 is
// decoded (a character CP437 lacks becomes '?', counted in missing), any
// other is taken as CP437 already.
std::string import_line_text(std::string_view raw, int& missing);

// Whether the value consists of blanks only (an empty value too).
bool is_blank_value(std::string_view value);

} // namespace datafile
