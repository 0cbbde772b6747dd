#include "analyses/anova1/anova1_report.h"

#include <algorithm>

#include "services/contrast_entry.h"
#include "services/report_header.h"
#include "ui/format/fmt.h"

namespace analyses::anova1 {

namespace {

const std::string kDashes66(66, '-');

void write_table(services::ReportSink& out, const Anova1Result& r)
{
    const stats::kernels::OnewayTable& a = r.table;
    out.write("\n\n      A N A L Y S I S   O F   V A R I A N C E   T A B L E\n");
    out.write("         Degrees of    Sum of           Mean\n");
    out.write("          Freedom      Squares         Square          F-value    Prob.\n");
    out.write(std::string(75, '-') + "\n");
    const std::string f = r.has_f ? ui::fmt("%14.3f", r.f) : std::string(14, ' ');
    const std::string prob = r.has_f_prob ? ui::fmt("%6.4f", r.f_prob) : std::string(6, ' ');
    out.print("Between  %6d     %10.3f", static_cast<int>(a.df_between), a.ss_between);
    out.print("    %12.3f  %s    %6s\n", r.ms_between, f.c_str(), prob.c_str());
    out.print("Within   %6d     %10.3f", static_cast<int>(a.df_within), a.ss_within);
    out.print("    %12.3f\n", r.mse);
    out.write("     " + kDashes66 + "\n");
    out.print("Total    %6d     %10.3f\n", static_cast<int>(a.df_total), a.ss_total);
    if (r.has_cv)
        out.print("\n          Coefficient of Variation = %4.2f%%\n\n", r.cv);
    else
        out.write("\n          Coefficient of Variation = ----  (the grand mean is 0)\n\n");
}

void write_means(services::ReportSink& out, int number, int group, const Anova1Result& r)
{
    const stats::kernels::OnewayTable& a = r.table;
    out.print("       Var.     V A R I A B L E   No. %d\n", number);
    out.print("      %3d      Number        Sum      Average          SD          SE\n", group);
    out.write("     " + kDashes66 + "\n");
    for (const TreatmentLine& t : r.treatments) {
        out.print("     %5d %9.2f %13.3f %10.3f", t.value, static_cast<double>(t.n), t.total, t.mean);
        if (t.has_sd)
            out.print("  %11.2f", t.sd);
        else
            out.write("        ----");
        out.print("  %10.2f\n", t.se);
    }
    out.write("     " + kDashes66 + "\n");
    out.print("     Total %9.2f %13.3f %10.3f", static_cast<double>(a.n), a.total, a.grand_mean);
    out.print("%13.2f %11.2f\n", r.total_sd, r.total_se);
    out.print("     Within %46.2f\n\n", r.root_mse);
}

void write_bartlett(services::ReportSink& out, const Anova1Result& r)
{
    out.write("\n     Bartlett's test\n     ---------------\n");
    switch (r.bartlett) {
    case BartlettState::too_few_groups:
        out.write("     Not computed: fewer than two treatments have two or more observations.\n");
        return;
    case BartlettState::computed:
        break;
    }
    out.print("     Chi-square = %.3f\n     Number of Degrees of Freedom = %d\n", r.chi_square, r.bartlett_df);
    out.print("     Approximate significance = %.3f\n", r.bartlett_prob);
    if (r.zero_variance_warning)
        out.write("\n     WARNING: One or more factor levels have a variance of zero.\n"
                  "     This will cause a large Chi-Square value.\n\n");
}

} // namespace

void write_anova1_header(services::ReportSink& out, const Anova1Header& h)
{
    services::write_report_header(out,
                                {.data_file = "\n\n         Data file: %s%s%s\n",
                                 .title = "          Title: %s\n\n\n",
                                 .function = "     Function: ANOVA-1\n",
                                 .case_range = "     Data case no. %d to %d\n"},
                                h.codes, h.data_file_name, h.title, h.first, h.last);
    out.print("\n     One way ANOVA grouped over variable %d (%s)\n     with values from %d to %d.\n\n", h.group,
              h.group_description.c_str(), h.lo, h.hi);
}

void write_variable_section(services::ReportSink& out, bool first_section, int number,
                            const std::string& description, int group, const Anova1Result& r)
{
    if (!first_section) out.write("\n\n\n\n\n" + std::string(77, '=') + "\n\n\n");
    out.print("     Variable %d (%s)\n", number, description.c_str());
    write_table(out, r);
    write_means(out, number, group, r);
    write_bartlett(out, r);
}

void write_contrast(services::ReportSink& out, int lo, std::span<const double> coefficients,
                    const ContrastResult& c)
{
    services::write_contrast_coefficients(out, lo, coefficients);
    out.print("\n\n     Sum of Squares: %10.3f\n", c.ss);
    out.print("     Effect:         %10.3f\n", c.effect);
    out.print("     Error:          %10.3f\n", c.error);
    out.print("     F value:        %10.3f\n", c.f);
    if (c.has_prob) out.print("     Probability:    %10.3f\n", c.prob);
}

void write_anova1_end(services::ReportSink& out, const services::PrinterCodes& codes)
{
    out.write(codes.form_feed);
}

} // namespace analyses::anova1
