#pragma once
// BRBOOK's field book: pages of plots under a header, in one of three
// formats; formats only.
#include <string>
#include <vector>

#include "breeding/brseries/brbook_numbering.h"
#include "breeding/brseries/brlist_file.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace breeding::brseries {

enum class BookFormat { wide_132, one_page_80, two_page_80 };

struct BookSettings {
    std::string file_name;  // the list's own name, cut to 6
    std::string title;
    int plots_per_page = 28;
    bool blank_lines = false;
    std::string check_name;
    BookFormat format = BookFormat::one_page_80;
};

// The line of a regular plot.
std::string regular_line(const Entry& e, int plot);
// The line of a check plot.
std::string check_line(const std::string& check_name, int plot);

void write_book(services::ReportSink& out, const services::PrinterCodes& codes, const BookSettings& s,
                const std::vector<Entry>& entries, const Numbering& numbering);

} // namespace breeding::brseries
