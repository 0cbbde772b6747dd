#include "analyses/anova2/anova2_report.h"

#include <algorithm>

#include "services/contrast_entry.h"
#include "services/report_header.h"
#include "ui/format/fmt.h"

namespace analyses::anova2 {

namespace {

const std::string kRule = "  " + std::string(72, '-') + "\n";

void write_group_row(services::ReportSink& out, const std::string& description, long df, double ss, double ms,
                     bool has_f, double f, double p)
{
    if (has_f)
        out.print("  %-17.17s %3d %14.2f %14.3f %9.2f %9.4f\n", description.c_str(), static_cast<int>(df), ss, ms, f,
                  p);
    else
        out.print("  %-17.17s %3d %14.2f %14.3f\n", description.c_str(), static_cast<int>(df), ss, ms);
}

void write_table(services::ReportSink& out, const Anova2Request& q, const Anova2Result& r)
{
    out.write("\n         A N A L Y S I S    O F    V A R I A N C E    T A B L E\n\n");
    out.write("                 Degrees of   Sum of\n");
    out.write("  Source           Freedom    Squares     Mean Square    F-value   Prob\n");
    out.write(kRule);
    write_group_row(out, q.g1_description, r.df1, r.ss1, r.ms1, r.has_f, r.f1, r.p1);
    write_group_row(out, q.g2_description, r.df2, r.ss2, r.ms2, r.has_f, r.f2, r.p2);
    out.print("  Error %15d %14.2f %14.3f\n", static_cast<int>(r.dfe), r.sse, r.mse);
    if (r.nonadditivity_line) {
        if (r.has_p_n)
            out.print("    Non-additivity    1 %14.2f %14.3f %9.2f %9.4lf\n", r.ss_n, r.ss_n, r.f_n, r.p_n);
        else if (r.has_f_n)
            out.print("    Non-additivity    1 %14.2f %14.3f %9.2f\n", r.ss_n, r.ss_n, r.f_n);
        else
            out.print("    Non-additivity    1 %14.2f %14.3f\n", r.ss_n, r.ss_n);
        out.print("    Residual%11d %14.2f %14.3f\n", static_cast<int>(r.df_r), r.ss_r, r.ms_r);
    }
    out.write(kRule);
    out.print("  Total %15d %14.2f\n", static_cast<int>(r.dft), r.sst);
    out.write(kRule + "\n");
}

// k columns of levels (levels / 10, 1 to 3), read down the columns.
void write_means(services::ReportSink& out, int response, const std::string& description, int group,
                 const std::string& group_description, int lo, std::span<const double> means)
{
    const int levels = static_cast<int>(means.size());
    const int k = std::clamp(levels / 10, 1, 3);
    const int rows = (levels + k - 1) / k;
    out.print("\n\n     Means for variable %d (%s)\n", response, description.c_str());
    out.print("         for each level of variable %d (%s):\n", group, group_description.c_str());
    out.write("\n");
    for (int s = 0; s < k; ++s) out.print("      Var %-4d  Var %-4d", group, response);
    out.write("\n");
    for (int s = 0; s < k; ++s) out.write("      Value     Mean    ");
    out.write("\n");
    for (int s = 0; s < k; ++s) out.write("      -----     -----   ");
    out.write("\n");
    for (int row = 0; row < rows; ++row) {
        int cells = 0;
        for (int s = 0; s < k; ++s) {
            const int index = s * rows + row;
            if (index >= levels) continue;
            out.print("      %3d %12.3f  ", lo + index, means[static_cast<std::size_t>(index)]);
            ++cells;
        }
        if (cells == k || row + 1 < rows) out.write("\n");
    }
    out.write("\n\n");
}

} // namespace

void write_anova2_header(services::ReportSink& out, const Anova2Header& h, const Anova2Request& q)
{
    services::write_report_header(out,
                                  {.data_file = "     Data file: %s%s%s\n",
                                   .title = "     Title:     %s\n\n",
                                   .function = "     Function: ANOVA-2\n",
                                   .case_range = "     Data case %d to %d\n"},
                                  h.codes, h.data_file_name, h.title, q.first, q.last);
    out.write("\n        Two-way Analysis of Variance over\n");
    out.print("        variable %d (%s) with values from %d to %d and over\n", q.g1, q.g1_description.c_str(), q.lo1,
              q.hi1);
    out.print("        variable %d (%s) with values from %d to %d.\n", q.g2, q.g2_description.c_str(), q.lo2, q.hi2);
}

void write_response_separator(services::ReportSink& out) { out.write("\n\n\n" + std::string(78, '=') + "\n\n\n"); }

void write_estimates(services::ReportSink& out, const Anova2Request& q, const Anova2Result& r)
{
    out.write("\n     The following missing values are estimated:\n\n");
    std::size_t next = 0;
    for (int i = 0; i < q.a(); ++i) {
        for (; next < r.estimates.size() && r.estimates[next].i == static_cast<std::size_t>(i); ++next) {
            const EstimatedCell& e = r.estimates[next];
            out.print("     For var %-2d=%3d and var %-2d=%3d, Estimated value=%15.3f\n", q.g1, q.lo1 + i, q.g2,
                      q.lo2 + static_cast<int>(e.j), e.value);
        }
        out.write("\n");
    }
    out.write("\n\n");
}

void write_no_data(services::ReportSink& out, int response, const std::string& description)
{
    out.print("\n\n     Variable %d: %s\n", response, description.c_str());
    out.write("\n     No values of this variable in the cases read: nothing to analyse.\n");
}

void write_analysis(services::ReportSink& out, const Anova2Request& q, int response, const std::string& description,
                    const Anova2Result& r)
{
    out.print("\n\n     Variable %d: %s\n", response, description.c_str());
    write_table(out, q, r);
    out.print("     Grand Mean=%10.3f   Grand Sum=%10.3f  Total Count=%4d\n\n", r.grand_mean, r.grand_total,
              static_cast<int>(r.total_count));
    out.print("     Coefficient of Variation=%8.2f%%\n\n\n", r.cv);
    if (q.means1) write_means(out, response, description, q.g1, q.g1_description, q.lo1, r.row_means);
    if (q.means2) write_means(out, response, description, q.g2, q.g2_description, q.lo2, r.col_means);
    out.print("     lsd at 0.05 alpha level = %10.3f\n", r.lsd);
}

void write_contrast(services::ReportSink& out, int lo2, std::span<const double> coefficients, const Anova2Contrast& c)
{
    services::write_contrast_coefficients(out, lo2, coefficients);
    out.print("\n\n     Sum of Squares: %10.3f\n", c.ss);
    out.print("     Effect:         %10.3f\n", c.effect);
    out.print("     Error:          %10.3f\n", c.error);
    if (c.has_f || c.ss == 0) out.print("     F value:        %10.3f\n", c.f);
    if (c.has_prob) out.print("     Prob:           %10.3f\n", c.prob);
}

void write_anova2_end(services::ReportSink& out, const services::PrinterCodes& codes) { out.write(codes.form_feed); }

} // namespace analyses::anova2
