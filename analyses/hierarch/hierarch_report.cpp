#include "analyses/hierarch/hierarch_report.h"

namespace analyses::hierarch {

namespace {

void write_table(services::ReportSink& out, std::size_t q, const HierarchResult& r)
{
    for (const TableEntry& e : r.table) {
        const int n = static_cast<int>(e.n);
        switch (e.level) {
        case 1:
            out.print("\n%5d %4d %7.1f  ", e.value, n, e.mean);
            break;
        case 5:
            out.print("%5d %4d %7.2f\n", e.value, n, e.mean);
            break;
        case 6:
            out.print("\n%5d %4d %7.2f\n", e.value, n, e.mean);
            break;
        default:
            out.print("%5d %4d %7.2f  ", e.value, n, e.mean);
            break;
        }
    }
    (void)q;
}

void write_sources(services::ReportSink& out, const std::vector<Grouping>& g, const HierarchResult& r)
{
    const std::size_t q = g.size();
    out.write("\n");
    out.write("\n" + std::string(80, '-') + "\n\n\n");
    out.write("         Source of variation     DF         SS         MS         F         P%\n");
    const SourceLine& top = r.sources[q];
    out.print("Between var. %2d                %4.0f %11.0f %11.2f %9.2f %f\n", g[q - 1].var, top.df, top.ss, top.ms,
              top.f, top.p);
    for (std::size_t k = q; k >= 2; --k) {
        const SourceLine& s = r.sources[k - 1];
        out.print("Between var. %2d within var. %2d %4.0f %11.0f %11.2f %9.2f %f\n", g[k - 2].var, g[k - 1].var, s.df,
                  s.ss, s.ms, s.f, s.p);
    }
    const SourceLine& w = r.sources[0];
    out.print("                within var. %2d %4.0f %11.0f %11.2f\n", g[0].var, w.df, w.ss, w.ms);
    out.write("\n\nThe P%-values are correct only if you have the same number in each grouping.");
}

} // namespace

void write_response(services::ReportSink& out, const services::PrinterCodes& codes,
                    const std::vector<Grouping>& groupings, const ResponseSection& section, const HierarchResult& r)
{
    const std::size_t q = groupings.size();
    out.print("\nVariable %d\n\n", section.response);
    out.write("Hierarchical table with number of observations and mean in each group from\n the innermost:\n");
    for (std::size_t k = 0; k < q; ++k) {
        const Grouping& g = groupings[k];
        out.print("Var %d From %d To %d   ", g.var, g.lo, g.hi);
        out.print("%s\n", k < section.grouping_descriptions.size() ? section.grouping_descriptions[k].c_str() : "");
    }
    out.write("\n");
    if (r.n == 0) {
        out.write("No values of this variable in the cases read: nothing to analyse.\n");
        return;
    }
    out.write(q > 4 ? codes.compressed_on : codes.compressed_off);
    for (const Grouping& g : groupings) out.print(" Variable   %d      ", g.var);
    out.write("\n");
    for (std::size_t k = 0; k < q; ++k) out.write("Value Number Mean   ");
    out.write("\n");
    write_table(out, q, r);
    write_sources(out, groupings, r);
}

void write_hierarch_end(services::ReportSink& out, const services::PrinterCodes& codes) { out.write(codes.form_feed); }

} // namespace analyses::hierarch
