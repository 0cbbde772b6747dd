#pragma once
// The columns of a listing and its two heading lines, from the chosen
// variables' descriptors: no screen, no file.
#include <string>
#include <vector>

#include "datafile/var_info.h"

namespace datamgmt::prlist {

inline constexpr int kMaxVariables = 50;  // columns a listing holds

struct Column {
    int number = 0;        // variable number
    bool text = false;
    std::string format;    // numeric: blanks, then " %<T-1>.<R>f"; text: " %<W>.<W>s" or " %-<W>.<W>s"
    int text_width = 0;    // text: W, the characters of the field
    int width = 0;         // characters the column takes
};

struct Layout {
    std::vector<Column> columns;  // those that fit, in list order
    std::string heading1 = "CASE ";
    std::string heading2 = " NO.";
    bool wide = false;     // heading 2 passes 80 characters: printed compressed
    bool cut = false;      // a variable did not fit the maximum width: it and those after it are dropped
};

// Lays out the variables (descriptors in list order) for a line of at most
// max_width characters.
Layout lay_out_columns(const std::vector<datafile::VarInfo>& variables, bool left_justify, int max_width);

// The widest line for the wide-paper answer: 80 without wide paper when the
// printer's compress code is its double-width code (ignoring case); 235 with
// wide paper when they differ; 132 otherwise.
int maximum_width(bool wide_paper, const std::string& compress_on, const std::string& double_on);

// A value in its column: a number with its format, the missing value as the
// blanks its format gives for 0, a text with its field.
std::string format_number(const Column& column, float value, float missing);
std::string format_text(const Column& column, const std::string& value);

} // namespace datamgmt::prlist
