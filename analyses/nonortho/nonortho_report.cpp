#include "analyses/nonortho/nonortho_report.h"

#include <algorithm>

#include "services/report_header.h"
#include "ui/format/fmt.h"

namespace analyses::nonortho {

namespace {

const std::string kRule75(75, '-');
const std::string kRule78(78, '-');

std::string cell_text(TableKind kind, long n, double total)
{
    switch (kind) {
    case TableKind::frequency:
        return ui::fmt("%10ld", n);
    case TableKind::sums:
        return ui::fmt("%10.2f", total);
    case TableKind::means:
        break;
    }
    return n > 0 ? ui::fmt("%10.2f", total / static_cast<double>(n)) : std::string(10, ' ');
}

// F and its probability, or the blanks that stand for them.
void write_f(services::ReportSink& out, const std::optional<double>& f, const std::optional<double>& p,
             bool blanks_without_p)
{
    out.print("%8.2f", *f);
    if (p)
        out.print("%7.3f", *p);
    else if (blanks_without_p)
        out.write(std::string(7, ' '));
}

void write_corrected(services::ReportSink& out, int variable, const AnovaLine& line, bool has_within)
{
    out.print(" Var%3d cor.   %5ld %14.3f   %11.3f", variable, line.df, line.ss, line.ms);
    if (has_within && line.f_w)
        write_f(out, line.f_w, line.p_w, true);
    else
        out.write(std::string(15, ' '));
    if (line.f_i) write_f(out, line.f_i, line.p_i, false);
    out.write("\n");
}

void write_anova(services::ReportSink& out, const NonorthoHeader& h, const NonorthoResult& r)
{
    out.write("\n                                    ANOVA TABLE\n");
    out.write("\n                  DF             SS            MS    F(W)     P%    F(I)     P%\n");
    out.write(" " + kRule78 + "\n");
    out.print(" TOTAL        %6ld %14.3f\n", r.total_line.df, r.total_line.ss);
    if (r.has_within) {
        out.print(" BETWEEN      %6ld %14.3f   %11.3f", r.between.df, r.between.ss, r.between.ms);
        if (r.between.f_w) write_f(out, r.between.f_w, r.between.p_w, false);
        out.write("\n");
        out.print(" WITHIN       %6ld %14.3f   %11.3f\n", r.within.df, r.within.ss, r.within.ms);
    }
    const int g1 = h.first_group.variable, g2 = h.second_group.variable;
    out.print(" Var%3d uncor. %5ld %14.3f   %11.3f\n", g1, r.row_uncorrected.df, r.row_uncorrected.ss,
              r.row_uncorrected.ms);
    out.print(" Var%3d uncor. %5ld %14.3f   %11.3f\n", g2, r.col_uncorrected.df, r.col_uncorrected.ss,
              r.col_uncorrected.ms);
    write_corrected(out, g1, r.row_corrected, r.has_within);
    write_corrected(out, g2, r.col_corrected, r.has_within);
    out.print(" Interaction   %5ld %14.3f   %11.3f", r.interaction.df, r.interaction.ss, r.interaction.ms);
    if (r.has_within && r.interaction.f_w) write_f(out, r.interaction.f_w, r.interaction.p_w, false);
    out.write("\n");
    out.write(" " + kRule78 + "\n");
}

void write_level_means(services::ReportSink& out, int response, const Grouping& g, const std::vector<long>& n,
                       const std::vector<double>& uncorrected, const std::vector<double>& corrected, double mu)
{
    out.print("\n\n          MEANS FOR VAR %3d FOR EACH LEVEL OF VAR %3d\n\n", response, g.variable);
    out.write("           Level              Uncorrected      Corrected\n");
    out.write("          Number   Frequency         Mean           Mean\n");
    const std::string rule = "          " + std::string(46, '-') + "\n";
    out.write(rule);
    for (std::size_t k = 0; k < n.size(); ++k) {
        if (n[k] == 0) continue;
        out.print("             %3d", g.lo + static_cast<int>(k));
        out.print("    %8ld", n[k]);
        out.print(" %12.3f", uncorrected[k] + mu);
        out.print(" %14.3f\n", corrected[k] + mu);
    }
    out.write(rule);
}

} // namespace

void write_nonortho_header(services::ReportSink& out, const NonorthoHeader& h)
{
    services::write_report_header(out,
                                  {.data_file = "\n          Data file : %s%s%s\n",
                                   .title = "          Title : %s\n\n",
                                   .function = "          Function : NONORTHO\n",
                                   .case_range = "          Data case no. %d to %d\n\n"},
                                  h.codes, h.data_file_name, h.title, h.first, h.last);
    out.print("          Two-way tables grouped over the variables %d and %d\n\n", h.first_group.variable,
              h.second_group.variable);
    for (const Grouping* g : {&h.first_group, &h.second_group}) {
        out.print("        %3d %s\n", g->variable, g->description.c_str());
        out.print("             with values from %d to %d\n", g->lo, g->hi);
    }
    out.write("\n");
}

void write_two_way_table(services::ReportSink& out, TableKind kind, const NonorthoHeader& h,
                         std::span<const stats::kernels::CellSums> cells, const NonorthoResult& r)
{
    static const char* const kHeadings[] = {"\n          TABLE OF FREQUENCY\n          ------------------",
                                            "\n          TABLE OF SUMS\n          -------------",
                                            "\n          TABLE OF MEANS\n          --------------"};
    static const char* const kTotalHeadings[] = {"     Total", "       Sum", "      Mean"};
    const int k = static_cast<int>(kind);
    out.write(kHeadings[k]);
    std::vector<std::size_t> columns;
    for (std::size_t j = 0; j < r.b; ++j)
        if (r.col_n[j] > 0) columns.push_back(j);
    for (std::size_t from = 0; from < columns.size() || from == 0; from += 7) {
        const std::size_t to = std::min(columns.size(), from + 7);
        const bool last = to == columns.size();
        const std::size_t w = to - from;
        out.print("\n\n  Var %d", h.first_group.variable);
        out.write(std::string(4 * w + 4, ' '));
        out.print("Var %d\n", h.second_group.variable);
        out.write("       ");
        for (std::size_t c = from; c < to; ++c) out.print("%10d", h.second_group.lo + static_cast<int>(columns[c]));
        if (last) out.write(kTotalHeadings[k]);
        out.write("\n  " + kRule75 + "\n");
        for (std::size_t i = 0; i < r.a; ++i) {
            if (r.row_n[i] == 0) continue;
            out.print("  %5d", h.first_group.lo + static_cast<int>(i));
            for (std::size_t c = from; c < to; ++c) {
                const stats::kernels::CellSums& x = cells[i * r.b + columns[c]];
                out.write(cell_text(kind, x.count(), x.total()));
            }
            if (last) out.write(cell_text(kind, r.row_n[i], r.row_total[i]));
            out.write("\n");
        }
        out.write("  " + kRule75 + "\n");
        out.write(kind == TableKind::means ? "  Mean " : "  Total");
        for (std::size_t c = from; c < to; ++c)
            out.write(cell_text(kind, r.col_n[columns[c]], r.col_total[columns[c]]));
        if (last) {
            out.write(cell_text(kind, r.n, r.total) + "\n\n");
            break;
        }
    }
}

void write_response(services::ReportSink& out, const NonorthoHeader& h, const PrintOptions& options, int variable,
                    const std::string& description, std::span<const stats::kernels::CellSums> cells,
                    const NonorthoResult& r)
{
    out.print("          Variable %3d\n", variable);
    out.print("          %s\n\n", description.c_str());
    if (r.n == 0) {
        // No value in range: no table or analysis has a figure to show.
        out.write("          No data for this variable in the tables' ranges.\n\n");
        return;
    }
    if (options.frequencies) write_two_way_table(out, TableKind::frequency, h, cells, r);
    if (options.sums) write_two_way_table(out, TableKind::sums, h, cells, r);
    if (options.means) write_two_way_table(out, TableKind::means, h, cells, r);
    if (!options.anova) return;
    write_anova(out, h, r);
    if (options.first_means) write_level_means(out, variable, h.first_group, r.row_n, r.d, r.alpha, r.mean);
    if (options.second_means) write_level_means(out, variable, h.second_group, r.col_n, r.e, r.beta, r.mean);
}

void write_nonortho_end(services::ReportSink& out, const services::PrinterCodes& codes, std::optional<int> stored)
{
    if (stored) out.print("\n%d case(s) of data have been transferred\n", *stored);
    out.write(codes.form_feed);
}

} // namespace analyses::nonortho
