#pragma once
// TABLES' report: the header, the layout widths and one table per subset of
// the grouping variables. Formats only.
#include <string>
#include <vector>

#include "analyses/tables/tables_compute.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace analyses::tables {

struct TableVariable {
    int number = 0;
    std::string description;
    int width = 0;     // display digits left + right + 1
    int decimals = 0;  // display digits right of the point
};

struct Wanted {
    bool mean = true, sd = true, se = true, cv = true;
    int count() const { return int{mean} + int{sd} + int{se} + int{cv}; }
};

struct TablesHeader {
    services::PrinterCodes codes;
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    int first = 0, last = 0;
    std::vector<TableVariable> groups, data;
    Wanted wanted;
};

struct Layout {
    int gw = 0, dw = 0, indent = 0;
    bool compressed() const { return gw + dw + indent > 74; }
    bool too_wide() const { return gw + dw + indent > 126; }
};
Layout layout_of(const TablesHeader& h);

void write_tables_header(services::ReportSink& out, const TablesHeader& h);

// Table t; true when some row carried "@" (the notice has been written).
bool write_table(services::ReportSink& out, const TablesHeader& h, const Layout& layout, const CellTable& cells,
                 const TableRows& rows);

} // namespace analyses::tables
