#pragma once
// The statement language of selection files: one line gives one criterion
// record (datafile/selection.h) and its canonical text, or a message saying
// what is wrong. The same parser serves activation, the editor and Explain.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/selection.h"

namespace datamgmt::select {

inline constexpr int kKindComment = 12;
inline constexpr int kLineLength = 72;      // characters of a file line that are read
inline constexpr int kStoredLength = 71;    // a saved line is padded to this
inline constexpr int kMaxTextConstant = 49; // characters of a quoted text kept
inline constexpr int kMaxCaseNumber = 32767;

struct Parsed {
    std::optional<datafile::Criterion> criterion;  // set when the line is a statement
    std::string message;                           // otherwise why not
};

// Parses one line (at most its first 72 characters count).
Parsed parse_statement(std::string_view line);

// The canonical text of a record: "Activate ..."/"Deactivate ..." or "#..."
// for a comment; "Unknown statement" for a kind outside 0-12.
std::string canonical_text(const datafile::Criterion& c);

// The explanation Explain shows, before wrapping.
std::string explain(const datafile::Criterion& c);

// Wraps text at blanks into lines of 44 characters, or of a fifth of its
// length when that is longer; a word longer than a line is cut.
std::vector<std::string> wrap_text(std::string_view text);

// True when any statement compares variables (Test then needs a data file).
bool compares_variables(const std::vector<datafile::Criterion>& criteria);

} // namespace datamgmt::select
