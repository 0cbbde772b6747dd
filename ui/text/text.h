#pragma once
// Small text utilities shared by the dialogs and the reports.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// value formatted with fmt, or with fmt_missing when it equals the missing
// value. Both formats are data: each floating conversion in them prints the
// value, anything else is copied as written (ui::fmt_value), so a format
// without a conversion ("      .") is printed as it stands.
std::string format_value(double value, const char* fmt, const char* fmt_missing, double missing);
// The same with the program's missing value (datafile::missing_value()).
std::string format_value(double value, const char* fmt, const char* fmt_missing);

// text written count times (nothing for count <= 0).
std::string repeat_text(std::string_view text, int count);

// Copies at most n characters of text into out (which holds n + 1 bytes), fills
// the rest up to position n with zero bytes and puts a zero at position n.
void copy_bounded(char* out, const char* text, std::size_t n);

// Length of text without its trailing blanks.
std::size_t trimmed_length(std::string_view text);

// min(count, 255) copies of c (empty for count <= 0).
std::string fill_text(char c, int count);

// text cut to min(n, its length), then without trailing blanks (an all-blank
// text becomes empty).
std::string trim_right(std::string_view text, std::size_t n = std::string_view::npos);

} // namespace ui

namespace ui {

// A path shown in width columns: the whole path when it fits, else ".../"
// and as much of its end as fits, starting at a directory where it can, so
// the file's own name stays in view (".../TRIALS/WHEAT").
std::string path_tail(std::string_view path, std::size_t width);

// A text that may hold a path ("File information for: /a/b/WHEAT") cut to
// width: the words before the path stay and the path shows its end; a text
// without a path is cut at its end.
std::string fit_path_text(std::string_view text, std::size_t width);

// text broken into lines of at most width columns, at a blank where one
// falls in the second half of a line; a continuation line starts with one
// blank so that a box's text keeps its left margin.
std::vector<std::string> wrap_text(std::string_view text, std::size_t width);

} // namespace ui
