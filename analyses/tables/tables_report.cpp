#include "analyses/tables/tables_report.h"

#include <algorithm>

#include "services/report_header.h"
#include "ui/format/fmt.h"

namespace analyses::tables {

namespace {

std::string blanks(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }
std::string dashes(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), '-') : std::string(); }

// text cut or padded to width columns, right-aligned, then a blank.
std::string placed(const std::string& text, int width) { return ui::fmt("%*.*s ", width, width, text.c_str()); }

void rule(services::ReportSink& out, const Layout& l)
{
    out.write(blanks(l.indent) + dashes(l.gw) + "-+-" + dashes(l.dw) + "+-----\n");
}

} // namespace

Layout layout_of(const TablesHeader& h)
{
    Layout l;
    for (const TableVariable& v : h.groups) l.gw += v.width + 1;
    for (const TableVariable& v : h.data) l.dw += v.width + 2;
    l.dw *= h.wanted.count();
    l.indent = std::max(0, (68 - l.gw - l.dw) / 2);
    return l;
}

void write_tables_header(services::ReportSink& out, const TablesHeader& h)
{
    services::write_report_header(out,
                                  {.data_file = "     Data file:  %s%s%s\n",
                                   .title = "     Title:      %s\n",
                                   .function = "\n     Function: TABLES\n",
                                   .case_range = "     Data case no. %d to %d.\n"},
                                  h.codes, h.data_file_name, h.title, h.first, h.last);
    const bool many = h.groups.size() > 1;
    out.print("\n     Mean table%s for th%s group variable%s:\n", many ? "s" : "", many ? "ese" : "is", many ? "s" : "");
    for (const TableVariable& v : h.groups) out.print("          Variable %d: %s\n", v.number, v.description.c_str());
    const bool several = h.data.size() > 1;
    out.print("\n     And th%s data variable%s:\n", several ? "ese" : "is", several ? "s" : "");
    for (const TableVariable& v : h.data) out.print("          Variable %d: %s\n", v.number, v.description.c_str());
}

bool write_table(services::ReportSink& out, const TablesHeader& h, const Layout& l, const CellTable& cells,
                 const TableRows& rows)
{
    const int s = h.wanted.count();
    out.write("\n\n\n\n");
    out.write(blanks(l.indent) + blanks(l.gw / 2 - 7) + "Group Variable" + (h.groups.size() > 1 ? "s" : " ") +
              blanks(l.gw / 2 - 7) + blanks(l.dw / 2 - 4) + "Data Variable" + (h.data.size() > 1 ? "s" : "") + "\n");
    std::string line = blanks(l.indent + l.gw + 2);
    const char* const names[] = {"Mean", "Sd Dev", "Sd Err", "Co Var"};
    const bool want[] = {h.wanted.mean, h.wanted.sd, h.wanted.se, h.wanted.cv};
    for (const TableVariable& v : h.data)
        for (int k = 0; k < 4; ++k)
            if (want[k]) line += placed(names[k], v.width + 1);
    out.write(line + "\n");
    line = blanks(l.indent);
    for (const TableVariable& v : h.groups) line += placed(ui::fmt("%d", v.number), v.width);
    line += " | ";
    for (const TableVariable& v : h.data)
        for (int k = 0; k < s; ++k)
            line += v.width <= 4 ? placed(ui::fmt("%d", v.number), v.width + 1)
                                 : ui::fmt("%*.*s    ", v.width - 2, v.width - 2, ui::fmt("%d", v.number).c_str());
    out.write(line + "|Count\n");
    rule(out, l);
    bool any_at = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        line = blanks(l.indent);
        for (std::size_t k = 0; k < h.groups.size(); ++k) {
            const TableVariable& v = h.groups[k];
            std::string value = "*";
            if (const std::optional<std::size_t> at = rows.position(r, k)) {
                const float x = cells.levels(k)[*at];
                value = x == cells.missing() ? "Missing" : ui::fmt("%*.*f", v.width, v.decimals, static_cast<double>(x));
            }
            line += placed(value, v.width);
        }
        line += " | ";
        long most = 0;
        bool differ = false;
        for (std::size_t j = 0; j < h.data.size(); ++j) {
            const TableVariable& v = h.data[j];
            const RowStats st = row_stats(rows.at(r, j));
            if (j > 0 && st.n != most) differ = true;
            most = std::max(most, st.n);
            auto number = [&](std::optional<double> x) {
                return placed(st.n == 0 || !x ? "N/A" : ui::fmt("%*.*f", v.width + 1, v.decimals + 1, *x), v.width + 1);
            };
            if (h.wanted.mean) line += number(st.mean);
            if (h.wanted.sd) line += number(st.sd);
            if (h.wanted.se) line += number(st.se);
            if (h.wanted.cv) line += number(st.cv);
        }
        if (most == 0) continue;
        any_at = any_at || differ;
        out.write(line + ui::fmt("|%4ld%c\n", most, differ ? '@' : ' '));
    }
    rule(out, l);
    if (any_at)
        out.write("\n\n     NOTICE: Because of some missing values in your data file, the counts\n"
                  "             which are marked with at signs (@) are not correct for every data\n"
                  "             variable.  The indicated counts are simply the maximum counts\n"
                  "             accross all data variables.\n");
    return any_at;
}

} // namespace analyses::tables
