#include "analyses/neighbor/neighbor_report.h"

#include <algorithm>
#include <cmath>

#include "services/report_header.h"

namespace analyses::neighbor {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

} // namespace

void write_neighbor_header(services::ReportSink& out, const NeighborHeader& h)
{
    services::write_report_header(out,
                                  {.data_file = "     Data file:  %s%s%s\n",
                                   .title = "     Title:      %s\n",
                                   .function = "\n     Function: NEIGHBOR\n",
                                   .case_range = "     Data case no. %d to %d.\n\n\n\n"},
                                  h.codes, h.data_file_name, h.title, h.first, h.last);
}

std::vector<int> write_variety_table(services::ReportSink& out, const char* title, const std::vector<int>& codes,
                                     const std::vector<double>& e, const std::vector<int>& reps, double grand_mean,
                                     int decimals)
{
    const int v = static_cast<int>(codes.size());
    const int columns = v <= 25 ? 1 : 2;
    const int rows = (v + columns - 1) / columns;
    const std::vector<int> rank = ranks(e);
    out.print("\n%s\n\n", title);
    for (int k = 0; k < columns; ++k) out.write("               Ave.   Rel.            ");
    out.write("\n");
    for (int k = 0; k < columns; ++k) out.write("    Variety   Yield  Yield  Reps  Rank");
    out.write("\n");
    for (int k = 0; k < columns; ++k) out.write("    ----------------------------------");
    out.write("\n");
    std::vector<int> order;
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < columns; ++k) {
            const int i = k * rows + r;
            if (i >= v) continue;
            order.push_back(i);
            out.print("%9d%11.*f", codes[at(i)], decimals + 1, e[at(i)]);
            // A grand mean of 0 leaves no relative yield.
            if (grand_mean != 0)
                out.print("%6.3f", e[at(i)] / grand_mean);
            else
                out.write("   N/A");
            out.print("%5d%6d ", reps[at(i)], rank[at(i)]);
        }
        out.write("\n");
    }
    for (int k = 0; k < columns; ++k) out.write("    ----------------------------------");
    out.print("\n        Grand Mean: %.*f\n\n\n\n", decimals + 1, grand_mean);
    return order;
}

void write_components(services::ReportSink& out, const Components& c)
{
    out.write("     Components of Varience:\n");
    out.write("     ----------------------\n");
    // Without a plot whose three varieties are replicated there is no plot
    // error, and so no component.
    if (!c.has_value) {
        out.print("     Total%20s\n", "N/A");
        out.print("       Varieties%14s\n", "N/A");
        out.print("       Yield Trends%11s\n", "N/A");
        out.print("       Plot Error%13s\n\n\n", "N/A");
        return;
    }
    out.print("     Total%20.3f\n", c.total);
    out.print("       Varieties%14.3f\n", c.varieties);
    out.print("       Yield Trends%11.3f\n", c.trends);
    out.print("       Plot Error%13.3f\n\n\n", c.error);
}

void write_map(services::ReportSink& out, const Layout& layout, const Estimates& est)
{
    const int strips = layout.strips();
    out.write("     Map of Yield Trends:\n     (percent deviation from trial mean)\n\n");
    int blocks = strips / 12 + 1;
    const int columns = std::min(strips / blocks + 1, 12);
    while (blocks * columns < strips) ++blocks;
    for (int block = 0; block < blocks; ++block) {
        const int first = block * columns, end = std::min(strips, first + columns);
        if (first >= end) break;
        out.write("     Base:  ");
        for (int t = first; t < end; ++t) out.print("%4d ", layout.run_base[at(t)]);
        out.write("\n     ------");
        for (int t = first; t < end; ++t) out.write("-----");
        out.write("\n");
        for (int s = 0;; ++s) {
            bool any = false;
            for (int t = first; t < end; ++t)
                if (layout.run_start[at(t)] + s + 1 <= layout.run_start[at(t + 1)]) any = true;
            if (!any) break;
            out.print("     +%-3d: ", s);
            for (int t = first; t < end; ++t) {
                const int j = layout.run_start[at(t)] + s + 1;
                if (j > layout.run_start[at(t + 1)]) {
                    out.write("     ");
                    continue;
                }
                const double e = est.e[at(est.variety[at(j)])];
                if (e == 0) {
                    out.write(" N/A ");
                    continue;
                }
                const double percent = std::trunc((layout.records[at(j)].yield - e) * 100.0 / e);
                out.print("%5d", static_cast<int>(std::clamp(percent, -9999.0, 99999.0)));
            }
            out.write("\n");
        }
        out.write("     ------");
        for (int t = first; t < end; ++t) out.write("-----");
        out.write("\n\n");
    }
}

} // namespace analyses::neighbor
