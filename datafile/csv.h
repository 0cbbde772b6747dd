#pragma once
// Comma-separated values as RFC 4180 has them, for data that leaves and
// enters the program through text: a reader that takes quotes, CR LF and a
// UTF-8 byte-order mark, a writer that quotes only where needed, and the
// shortest decimal that reads back to the same single-precision number.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace datafile {

struct CsvField {
    std::string text;
    bool quoted = false;
};
using CsvRow = std::vector<CsvField>;

struct CsvTable {
    std::vector<CsvRow> rows;
    std::string error;  // empty when read; else "line L: ..."
};

CsvTable read_csv(std::string_view text);

// A field as written: quoted when it holds a comma, a quote, CR or LF.
std::string csv_field(std::string_view text);

// The shortest decimal text that reads back to x as a float ("2.5", "-1e+30").
std::string shortest_float(float x);

// The number a field holds (blanks aside), or nullopt: no "nan", "inf" or
// hexadecimal forms, C locale.
std::optional<double> parse_number(std::string_view text);

} // namespace datafile
