#include "analyses/lp/lp_report.h"

#include <algorithm>

#include "services/report_header.h"

namespace analyses::lp {

namespace {

constexpr int kSectionColumns = 9;

const char* code_text(Code c)
{
    return c == Code::less_equal ? "<=" : c == Code::equal ? "= " : ">=";
}

void write_page_header(services::ReportSink& out, const LpHeader& h, const Problem& p, int page, int pages)
{
    out.write("\f");
    services::write_report_header(out, {.data_file = "\nData file : %s%s%s\n", .title = "Title : %s\n\n"}, h.codes,
                                  h.data_file_name, h.title, 0, 0);
    out.print("Function : %sLinear Programming Package%s\n", h.codes.enlarged_on.c_str(),
              h.codes.enlarged_off.c_str());
    out.print("Problem Size : %d Rows, %d Columns\n\n", p.rows, p.columns);
    if (pages > 1) out.print("Page %3d\n", page);
}

} // namespace

void write_initial_matrix(services::ReportSink& out, const LpHeader& h, const Problem& p, bool by_row)
{
    const int across = by_row ? p.columns : p.rows;
    const int lines = by_row ? p.rows : p.columns;
    const int sections = (across + kSectionColumns - 1) / kSectionColumns;
    const int per_page = lines < 44 ? std::max(1, 54 / (lines + 10)) : 1;
    const int pages = (sections + per_page - 1) / per_page;
    for (int section = 0; section < sections; ++section) {
        if (section % per_page == 0) write_page_header(out, h, p, section / per_page + 1, pages);
        const int first = section * kSectionColumns;
        const int count = std::min(kSectionColumns, across - first);
        out.write("\n\nInitial Matrix");
        if (sections > 1)
            out.print(" : Section %3d\n\n        ", section + 1);
        else
            out.write("\n\n        ");
        const bool compressed = count > 5;
        if (compressed) out.write(h.codes.compressed_on);
        out.write(by_row ? "Column \n\n Row  " : "Row \n\n Col. ");
        for (int k = 0; k < count; ++k) out.print("       %3d    ", first + k + 1);
        out.write("\n------");
        for (int k = 0; k < count; ++k) out.write("--------------");
        for (int line = 0; line < lines; ++line) {
            out.print("\n%4d  ", line + 1);
            for (int k = 0; k < count; ++k)
                out.print("%12.4f  ", by_row ? p.at(line, first + k) : p.at(first + k, line));
        }
        out.write("\n------");
        for (int k = 0; k < count; ++k) out.write("--------------");
        if (compressed) out.write(h.codes.compressed_off);
        out.write("\n");
    }

    out.write("\n\n\n\n        +------------------------------------------+\n");
    out.write("        |  Row  | Restriction      Right Hand Side |\n");
    out.write("        |=======|==================================|\n");
    for (int i = 0; i < p.rows; ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        out.print("        |  %3d  | ", i + 1);
        out.print("        %3s ", code_text(p.code[row]));
        out.print("        %12.4f |\n", p.rhs[row]);
    }
    out.write("        +------------------------------------------+\n");

    out.write("\n\n\n\n        +--------------------------------+\n");
    out.write("        |  Column  |    Objective Value  |\n");
    out.write("        |==========|=====================|\n");
    for (int j = 0; j < p.columns; ++j)
        out.print("        |     %3d  |       %12.4f  |\n", j + 1, p.objective[static_cast<std::size_t>(j)]);
    out.write("        +--------------------------------+\n");
}

void write_lp_report(services::ReportSink& out, const LpHeader& h, const Problem& p, const Solution& s,
                     const LpChoices& choices)
{
    services::write_report_header(out, {.data_file = "\n\n     Data file : %s%s%s\n", .title = "     Title : %s\n\n"},
                                  h.codes, h.data_file_name, h.title, 0, 0);
    out.print("     Function : %sLinear Programming Package%s\n", h.codes.enlarged_on.c_str(),
              h.codes.enlarged_off.c_str());
    out.print("     Problem Size : %d Rows, %d Columns\n\n", p.rows, p.columns);

    const char* blank = "                |                                              |\n";
    out.write("\n\n\n                LP SOLUTION :\n\n");
    out.write("\n\n\n                +----------------------------------------------+\n");
    out.write(blank);
    out.write("                |               OPTIMAL SOLUTION               |\n");
    out.write(blank);
    out.print("                |                %3d Iterations                |\n", s.iterations);
    out.write(blank);
    out.print("                |     OBJECTIVE FUNCTION = %15.4f     |\n", s.objective);
    out.write(blank);
    out.write("                +----------------------------------------------+\n\n\n");

    out.write("\n\n\n        Activities in solution :\n\n");
    out.write("        +------------------------------+\n");
    out.write("        |  Column  |         Activity  |\n");
    out.write("        |==========|===================|\n");
    for (int j = 0; j < p.columns; ++j)
        out.print("        |    %4d  |     %12.4f  |\n", j + 1, s.x[static_cast<std::size_t>(j)]);
    out.write("        +------------------------------+\n");

    if (choices.shadow_prices) {
        out.write("\n\n\n        Shadow Prices and Slacks :\n\n");
        out.write("        +-----------------------------------------+\n");
        out.write("        |   Row  |         Price          Excess  |\n");
        out.write("        |========|================================|\n");
        const std::vector<RowPrice> prices = shadow_prices(s);
        for (std::size_t i = 0; i < prices.size(); ++i)
            out.print("        |  %4d  |  %12.4f    %12.4f  |\n", static_cast<int>(i) + 1, prices[i].price,
                      prices[i].excess);
        out.write("        +-----------------------------------------+\n");
    }

    if (choices.nonoptimal) {
        out.write("\n\n\n        Cost of Forcing in Nonoptimal Activities :\n\n");
        std::vector<int> forced;
        for (int j = 0; j < p.columns; ++j)
            if (s.d[static_cast<std::size_t>(j)] != 0) forced.push_back(j);
        if (forced.empty()) {
            out.write("        -- There are no nonoptimal activities.\n\n\n");
        } else {
            out.write("        +--------------------------+\n");
            out.write("        |  Column        Activity  |\n");
            out.write("        |==========================|\n");
            for (int j : forced) out.print("        |    %4d    %12.4f  |\n", j + 1, s.d[static_cast<std::size_t>(j)]);
            out.write("        +--------------------------+\n");
        }
    }

    if (choices.price_ranges) {
        out.write("\n\n\nPrice Range Over Which Optimal Solution Holds :\n\n");
        out.write("   +-----------------------------------------------------------------------+\n");
        out.write("   |           |         Lower Bound          |         Upper Bound        |\n");
        out.write("   |  Column   +------------------------------+----------------------------+\n");
        out.write("   |           |  Activity           Price    |  Activity           Price  |\n");
        out.write("   |===========|==============================|============================|\n");
        for (const PriceRange& r : price_ranges(s))
            out.print("   |    %4d   |      %4d  %16.4f  |      %4d  %15.4f |\n", r.column, r.lower_activity,
                      r.lower_price, r.upper_activity, r.upper_price);
        out.write("   +-----------------------------------------------------------------------+\n\n");
    }
}

} // namespace analyses::lp
