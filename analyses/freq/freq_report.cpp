#include "analyses/freq/freq_report.h"

#include <algorithm>
#include <cmath>

#include "services/report_header.h"

namespace analyses::freq {

namespace {

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

void vertical_histogram(services::ReportSink& out, const OneWayTable& t, int f, int l, int decimals, double eps,
                        bool single)
{
    const Grouping& g = t.grouping;
    const int k = l - f + 1;
    const std::string indent = repeat("    ", 8 - k);
    int largest = 0;
    for (int i = f; i <= l; ++i) largest = std::max(largest, t.counts[static_cast<std::size_t>(i)]);
    const int step = largest < 100 ? 1 : static_cast<int>(std::floor(largest / 100.0)) + 1;
    out.write("\n\n");
    out.write(indent + "    Frequency\n");
    out.write(indent + "    ---------\n");
    for (int level = histogram_top(largest, step); level >= step; level -= step) {
        out.write(indent);
        out.print("     %4d  ", level);
        for (int i = f; i <= l; ++i) out.write(t.counts[static_cast<std::size_t>(i)] >= level ? "   *****" : "        ");
        out.write("\n");
    }
    out.write(indent + "----" + repeat("--------", k + 1) + "\n");
    out.write(indent);
    out.print("%s:     ", single ? "Value" : "Begin");
    for (int i = f; i <= l; ++i) out.print("%8.*f", decimals, g.low + i * g.divisor);
    out.write("\n");
    if (!single) {
        out.write(indent + "End:       ");
        for (int i = f; i <= l; ++i) out.print("%8.*f", decimals, g.low + (i + 1) * g.divisor - eps);
        out.write("\n");
    }
    out.write(indent + "Frequency:    ");
    for (int i = f; i <= l; ++i) out.print("%5d   ", t.counts[static_cast<std::size_t>(i)]);
    out.write("\n\n\n\n");
}

void horizontal_histogram(services::ReportSink& out, const OneWayTable& t, int f, int l, int decimals, double eps,
                          bool single)
{
    const Grouping& g = t.grouping;
    const std::string rule = "   ---------+" + std::string(65, '-');
    out.write("\n\n");
    if (!single) out.write("   Limits:\n   Lower    |\n");
    out.print("   %s    |    5%% 10%%  15%%  20%%  25%%  30%%  35%%  40%%  45%%  50%%  55%%  60%%  65%%\n",
              single ? "Value" : "Upper");
    out.write(rule);
    for (int i = f; i <= l; ++i) {
        const long long count = t.counts[static_cast<std::size_t>(i)];
        const std::string bar(static_cast<std::size_t>(t.n > 0 ? 100 * count / t.n : 0), '*');
        out.write("   \n            |\n");
        out.print("%11.*f |", decimals, g.low + i * g.divisor);
        out.write(bar);
        if (single)
            out.write("\n            |");
        else
            out.print("\n%11.*f |", decimals, g.low + (i + 1) * g.divisor - eps);
        out.write(bar);
    }
    out.write("\n" + rule + "\n\n\n\n");
}

} // namespace

void write_freq_header(services::ReportSink& out, const services::PrinterCodes& codes, const FreqHeader& h)
{
    out.write("\n");
    services::write_report_header(out,
                                  {.data_file = "     Data file: %s%s%s\n",
                                   .title = "     Title:     %s\n",
                                   .function = "\n     Function:  FREQ\n"},
                                  codes, h.data_file_name, h.title, 0, 0);
    out.print("     Data case no. %d to %d %s\n\n\n", h.first, h.last, h.with_selection ? "with selection" : "");
}

int histogram_top(int largest_count, int step)
{
    const double need = 1.1 * largest_count;
    int level = step;
    while (level < need) level += step;
    return level;
}

void write_one_way(services::ReportSink& out, const OneWayTable& t, bool histogram)
{
    const Grouping& g = t.grouping;
    int f = -1, l = -1;
    for (int i = 0; i < static_cast<int>(t.counts.size()); ++i)
        if (t.counts[static_cast<std::size_t>(i)] > 0) {
            if (f < 0) f = i;
            l = i;
        }
    if (f < 0) f = l = 0;
    int decimals = t.decimals;
    if (!is_whole(g.divisor)) decimals = std::max(decimals, 2);
    const double eps = std::pow(10.0, -decimals);
    const bool single = g.divisor == eps;

    out.write("                           ONE-WAY FREQUENCY TABLE\n                           -----------------------\n\n");
    out.print("                         Variable Number: %5d\n", t.variable);
    out.print("                         Low Value: %15.2f\n", g.low + f * g.divisor);
    out.print("                         High Value: %14.2f\n", g.low + (l + 1) * g.divisor - eps);
    out.print("                         Divisor: %17.2f\n\n", g.divisor);
    if (single) {
        out.print("   %s      Group Number           %s  %s         Frequency\n", "       ", "Value", "");
        out.print("   %s      ------------         ---------%s         ---------\n", "       ", "");
    } else {
        out.print("   %s      Group Number           %s  %s         Frequency\n", "", "Begin", "         End  ");
        out.print("   %s      ------------         ---------%s         ---------\n", "", "       -------");
    }
    for (int i = f; i <= l; ++i) {
        const int count = t.counts[static_cast<std::size_t>(i)];
        if (single)
            out.print("%24d %20.*f %15d\n", i + 1, decimals, g.low + i * g.divisor, count);
        else
            out.print("%16d %20.*f %14.*f %15d\n", i + 1, decimals, g.low + i * g.divisor, decimals,
                      g.low + (i + 1) * g.divisor - eps, count);
    }
    const char* pad = single ? "" : "        ";
    out.print("       %s                                                 ------\n", pad);
    out.print("       %s                                        Total:%7d\n\n\n", pad, t.n);
    if (!histogram) return;
    out.write("\n\n\n" + std::string(79, '-') + "\n");
    out.write("\n                           H I S T O G R A M\n");
    if (l - f + 1 <= 8)
        vertical_histogram(out, t, f, l, decimals, eps, single);
    else
        horizontal_histogram(out, t, f, l, decimals, eps, single);
}

void write_two_way(services::ReportSink& out, const services::PrinterCodes& codes, const TwoWayTable& t)
{
    const Grouping& gr = t.row.grouping;
    const Grouping& gc = t.column.grouping;
    const int dr = std::min(t.row.decimals, 3), dc = std::min(t.column.decimals, 4);
    const double er = std::pow(10.0, -dr), ec = std::pow(10.0, -dc);
    const int nr = gr.groups, nc = gc.groups;
    std::vector<long long> row_total(static_cast<std::size_t>(nr), 0), col_total(static_cast<std::size_t>(nc), 0);
    for (int c = 0; c < nc; ++c)
        for (int r = 0; r < nr; ++r) {
            const int v = t.cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            row_total[static_cast<std::size_t>(r)] += v;
            col_total[static_cast<std::size_t>(c)] += v;
        }
    std::vector<int> rows;
    int cf = -1, cl = -1;
    for (int r = 0; r < nr; ++r)
        if (row_total[static_cast<std::size_t>(r)] > 0) rows.push_back(r);
    for (int c = 0; c < nc; ++c)
        if (col_total[static_cast<std::size_t>(c)] > 0) {
            if (cf < 0) cf = c;
            cl = c;
        }

    out.write("                          TWO-WAY FREQUENCY TABLE\n                          -----------------------\n\n");
    out.print("          Row Variable: %9d         Column Variable: %6d\n", t.row.variable, t.column.variable);
    if (rows.empty()) {
        // No case holds values of both: there is no first or last group.
        out.write("\n          No case has values of both variables.\n\n\n\n");
        return;
    }
    const int rf = rows.front(), rl = rows.back();
    const int m = cl - cf + 1;
    const std::string ind = m < 8 ? repeat("    ", 8 - m) : std::string();
    const bool single_c = gc.divisor == ec, single_r = gr.divisor == er;
    out.print("          Low Value: %15.2f      Low Value: %15.2f\n", gr.low + rf * gr.divisor, gc.low + cf * gc.divisor);
    out.print("          High Value: %14.2f      High Value: %14.2f\n", gr.low + (rl + 1) * gr.divisor - er,
              gc.low + (cl + 1) * gc.divisor - ec);
    out.print("          Divisor: %17.2f      Divisor: %17.2f\n\n", gr.divisor, gc.divisor);
    if (m > 8) out.write(codes.compressed_on);
    out.write(ind);
    out.print("Variable %d:\n", t.column.variable);
    out.write(ind + (single_c ? "    " : " Low") + " Value:");
    for (int c = cf; c <= cl; ++c) out.print("%7.*f", dc, gc.low + c * gc.divisor);
    out.write("\n");
    if (!single_c) {
        out.write(ind + "High Value:");
        for (int c = cf; c <= cl; ++c) out.print("%7.*f", dc, gc.low + (c + 1) * gc.divisor - ec);
        out.write("\n");
    }
    out.write("\n");
    out.write(ind);
    out.print("Variable %d:\n", t.row.variable);
    if (single_r)
        out.write(ind + "    Value     ");
    else
        out.write(ind + "  Low  High\n" + ind + "  Val   Val   ");
    out.write(std::string(static_cast<std::size_t>(7 * m), ' ') + "Total\n");
    const std::string rule = ind + "------------+" + repeat("-------", m) + "+------\n";
    out.write(rule);
    for (int r : rows) {
        out.write(ind);
        if (single_r)
            out.print("%10.*f  |", dr, gr.low + r * gr.divisor);
        else
            out.print("%5.*f %5.*f |", dr, gr.low + r * gr.divisor, dr, gr.low + (r + 1) * gr.divisor - er);
        for (int c = cf; c <= cl; ++c) out.print("%4d   ", t.cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
        out.print("| %4lld\n", row_total[static_cast<std::size_t>(r)]);
    }
    out.write(rule);
    out.write(ind + "  Totals    |");
    long long sum = 0;
    for (int c = cf; c <= cl; ++c) {
        out.print("%4lld   ", col_total[static_cast<std::size_t>(c)]);
        sum += col_total[static_cast<std::size_t>(c)];
    }
    out.print("| %4lld\n\n\n\n", sum);
    if (m > 8) out.write(codes.compressed_off);
}

void write_table_separator(services::ReportSink& out) { out.write("\n\n\n" + std::string(78, '=') + "\n\n\n"); }

} // namespace analyses::freq
