#pragma once
// The field book of an EXPPLAN file without a screen: its header lines
// (standard or from a template file), the line of one plot and the whole
// book written to a report sink.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "design/expplan/expplan_file.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace design::expbook {

inline constexpr int kCellsStart = 26;

// Data cells: 9 for 80 columns, 18 for 130.
inline int cells_for(int width) { return width == 130 ? 18 : 9; }

struct BookHeader {
    std::string first, second, columns;  // each cut to width - 1
};

// "PLOT  REP  ", " A " ... for the factors, blanks to position 26.
std::string column_lead(int factors);
BookHeader standard_header(int width, int factors);

// The header from a template's first four lines (line ends already
// stripped; fewer lines when the file ended early). nullopt when line 1 is
// not "EXP" before a first comma. A missing or empty line 2 or 3 is an empty
// header line; a line 4 shorter than 26 characters gives no column headers.
std::optional<BookHeader> template_header(const std::vector<std::string>& lines, int width, int factors);

// One plot's line: the plot number at position 0, the replication at 6,
// each level in three characters from 11, the cells from 26.
using PlotFields = expplan::PlotValues;
std::string plot_line(const PlotFields& p, int cells);

struct Book {
    std::string name, title;  // the data file's base name and title
    int width = 80;
    int plots_per_page = 30;
    bool dividers = false;
    BookHeader header;
    services::PrinterCodes codes;
};

// The divider written after every plot line: blanks and dashes, or empty.
std::string divider_line(int width, bool dividers);

// The book of count plots; plot(i) gives the i-th (0-based) plot's fields.
void write_book(services::ReportSink& out, const Book& book, int count,
                const std::function<PlotFields(int)>& plot);

} // namespace design::expbook
