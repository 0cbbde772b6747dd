#include "analyses/factor/factor_report.h"

#include "services/report_header.h"
#include "ui/format/fmt.h"
#include "ui/text/text.h"

namespace analyses::factor {

namespace {

std::string rule(std::size_t n) { return std::string(n, '-') + "\n"; }

std::string described(const std::string& d) { return ui::trim_right(d); }

bool strips(const FactorRequest& q) { return q.model.design == 31 || q.model.design == 32; }

// The K, name and df columns of a row of the sums-of-products table.
std::string products_head(const FactorRequest& q, int k, const Source& s, long df)
{
    return strips(q) ? ui::fmt("%7d %-19.19s %3ld", k, s.name.c_str(), df)
                     : ui::fmt("%7d     %-13.13s  %3ld", k, s.name.c_str(), df);
}

std::string anova_head(const FactorRequest& q, int k, const Source& s, long df)
{
    return strips(q) ? ui::fmt("%3d %-19.19s %3ld", k, s.name.c_str(), df)
                     : ui::fmt("%3d     %-13.13s  %3ld", k, s.name.c_str(), df);
}

void write_factor_chart(services::ReportSink& out, const FactorRequest& q)
{
    if (q.model.design != kCustomDesign) return;
    out.write("\n     Factor Chart for the ANOVA:\n");
    for (std::size_t i = 0; i < q.factors.size(); ++i)
        out.print("          %s:   %s\n", q.model.factor_names[i].c_str(), described(q.factors[i].description).c_str());
    out.write("\n\n");
}

void write_means(services::ReportSink& out, const FactorRequest& q, std::size_t r, const FactorResult& res)
{
    const std::size_t nf = q.factors.size();
    const int response = q.responses[r];
    const std::size_t width = nf * 6 + 37;
    out.write("                   T A B L E   O F   M E A N S\n\n     ");
    if (res.covariance) {
        for (std::size_t i = 0; i < nf; ++i) out.write("    ");
        out.write("          Unadjusted    Total   Adjusted\n     ");
    }
    for (const FactorVariable& f : q.factors) out.print("%3d ", f.number);
    if (res.covariance)
        out.print("%6d%10d%10d%10d\n     ", q.covariate, response, response, response);
    else
        out.print("     %10d              Total\n     ", response);
    out.write(rule(width));
    for (const MeansBlock& b : res.means) {
        const unsigned k = q.model.sources[b.source].k;
        // Levels of the margin's factors, factor 0 most significant.
        std::vector<int> d(nf, 0);
        for (std::size_t j = 0; j < b.mean.size(); ++j) {
            out.write("     ");
            for (std::size_t i = 0; i < nf; ++i)
                out.write((k >> i & 1u) ? ui::fmt("%3d ", q.factors[i].lo + d[i]) : std::string("  * "));
            if (res.covariance)
                out.print("%9.3f %9.3f %9.3f %9.3f\n", b.x_mean[j], b.mean[j], b.total[j], b.adjusted[j]);
            else
                out.print("%19.3f %17.3f\n", b.mean[j], b.total[j]);
            for (std::size_t i = nf; i-- > 0;) {
                if (!(k >> i & 1u)) continue;
                if (++d[i] < q.factors[i].levels()) break;
                d[i] = 0;
            }
        }
        out.write("     " + rule(width));
    }
}

void write_products(services::ReportSink& out, const FactorRequest& q, std::size_t r, const FactorResult& res)
{
    const int b = q.responses[r];
    const int c = q.covariate;
    out.print("\n\n     The numbers in the \"Unadjusted %d\" column are the means based on the\n", b);
    out.print("     actual data in the file.  The \"Adjusted %d\" column contains the means\n", b);
    out.write("     adjusted with the following formula:  Adj Yj = Unadj Yj - b(Xj-X)\n");
    out.print("     where Adj Yj is the adjusted variable %d mean, Unadj Yj is the unadjusted\n", b);
    out.print("     variable %d mean, Xj is the variable %d mean for that treatment combination,\n", b, c);
    out.print("     X is the variable %d grand mean, and b is Exy/Exx (the slope of the data).\n\n"
              "     b = Exy/Exx = %.5f\n\n\n\n",
              c, res.b);
    write_factor_chart(out, q);
    out.write("             U N A D J U S T E D   S U M S   O F   P R O D U C T S\n\n");
    out.write("      K                 Degrees of                                    \n");
    out.print("    Value    Source       Freedom     V%dxV%d         V%dxV%d          V%dxV%d\n    ", c, c, c, b, b, b);
    out.write(rule(70));
    for (std::size_t i = 0; i < res.sources.size(); ++i) {
        const Source& s = q.model.sources[i];
        const SourceLine& l = res.sources[i];
        out.write(products_head(q, s.signed_k(), s, l.df_products));
        out.print(" %13.3f %13.3f %13.3f\n", l.sxx, l.sxy, l.syy);
    }
    out.write("    " + rule(70));
    if (strips(q))
        out.print("        Total               %3ld %13.3f %13.3f %13.3f\n    ", res.total_df_products, res.total_sxx,
                  res.total_sxy, res.total_syy);
    else
        out.print("            Total          %3ld %13.3f %13.3f %13.3f\n    ", res.total_df_products, res.total_sxx,
                  res.total_sxy, res.total_syy);
    out.write(rule(70));
}

void write_anova(services::ReportSink& out, const FactorRequest& q, const FactorResult& res, int missing)
{
    out.write("\n\n\n\n");
    if (missing > 0) {
        out.print("        Because there w%s %d missing value%s, %d has been subtracted\n", missing == 1 ? "as" : "ere",
                  missing, missing == 1 ? "" : "s", missing);
        out.write("                    from the DF of the final error term.\n\n\n");
    }
    write_factor_chart(out, q);
    out.print("          A N A L Y S I S   O F  %s V A R I A N C E   T A B L E\n\n", res.covariance ? " C O" : "");
    out.write("  K                 Degrees of   Sum of         Mean          F\n");
    out.write("Value    Source       Freedom    Squares       Square       Value     Prob\n");
    out.write(rule(77));
    const std::size_t last = res.sources.size() - 1;
    for (std::size_t i = 0; i < res.sources.size(); ++i) {
        const Source& s = q.model.sources[i];
        const SourceLine& l = res.sources[i];
        if (res.covariance && i == last) {
            out.print("        Covariate        1 %13.3f %13.3f", res.covariate_ss, res.covariate_ss);
            if (res.has_covariate_f) out.print(" %11.4f", res.covariate_f);
            out.write("\n");
        }
        out.write(anova_head(q, s.signed_k(), s, l.df));
        out.print(" %13.3f", l.ss);
        if (l.has_ms) out.print(" %13.3f", l.ms);
        if (!s.error && l.has_f) {
            out.print(" %11.4f", l.f);
            if (l.has_prob) out.print(" %8.4f", l.prob);
        }
        out.write("\n");
    }
    out.write(rule(77));
    if (!res.covariance) {
        if (strips(q))
            out.print("    Total               %3ld %13.3f\n", res.total_df, res.total_ss);
        else
            out.print("        Total          %3ld %13.3f\n", res.total_df, res.total_ss);
        out.write(rule(77));
    }
    if (res.has_cv)
        out.print("\n\n     Coefficient of Variation: %.2f%%\n\n", res.cv);
    else
        out.write("\n\n     Coefficient of Variation:\n\n");
}

void write_standard_errors(services::ReportSink& out, const FactorRequest& q, const FactorResult& res)
{
    if (!res.covariance) {
        for (std::size_t i = 0; i < res.sources.size(); ++i) {
            const Source& s = q.model.sources[i];
            if (s.error) continue;
            const SourceLine& l = res.sources[i];
            const std::string value = l.has_s ? ui::fmt("%10.4f", l.s) : std::string(10, ' ');
            out.print("     s_ for means group %d: %s       Number of Observations: %ld\n      y\n\n", s.signed_k(),
                      value.c_str(), l.l);
        }
        return;
    }
    out.write("     K Value    Effective Error Mean Square    S. E. of Mean    Number of Obs.\n"
              "     -------    ---------------------------    -------------    --------------\n");
    for (std::size_t i = 0; i < res.sources.size(); ++i) {
        const Source& s = q.model.sources[i];
        if (s.error) continue;
        const SourceLine& l = res.sources[i];
        const std::string eems = l.has_eems ? ui::fmt(" %23.4f", l.eems) : std::string(24, ' ');
        const std::string se = l.has_s ? ui::fmt(" %23.4f", l.s) : std::string(24, ' ');
        out.print("%9d%s%s %14ld\n", s.signed_k(), eems.c_str(), se.c_str(), l.l);
    }
    out.write("\n     NOTE:  Use appropriate effective error mean square for mean\n"
              "            separation in RANGE or CONTRAST when Error df >= 20 \n"
              "            and only when treatments have no significant effect on x.\n"
              "            If these conditions are not met, consult a statistician \n"
              "            for appropriate mean separation.\n\n");
}

} // namespace

void write_factor_header(services::ReportSink& out, const FactorRequest& q, const services::PrinterCodes& codes,
                         const std::string& data_file_name, const std::string& title)
{
    std::string function = ui::fmt("\n     Function: FACTOR %s\n\n     Experiment Model Number %d:\n",
                                   q.covariance ? "(with covariance analysis)" : "", q.model.design);
    if (q.model.design == kCustomDesign)
        function += "          (Custom Design)\n";
    else
        function += ui::fmt("          %s\n          %s\n", q.model.description[0].c_str(), q.model.description[1].c_str());
    services::write_report_header(out,
                                  {.data_file = "     Data file:  %s%s%s\n",
                                   .title = "     Title:      %s\n",
                                   .function = function.c_str(),
                                   .case_range = "     Data case no. %d to %d.\n"},
                                  codes, data_file_name, title, q.first, q.last);
    out.write("\n     Factorial ANOVA for the factors:\n");
    for (std::size_t i = 0; i < q.factors.size(); ++i) {
        const FactorVariable& f = q.factors[i];
        out.print("          %s (Var %d: %s) with values from %d to %d\n", q.model.factor_names[i].c_str(), f.number,
                  described(f.description).c_str(), f.lo, f.hi);
    }
    if (q.covariance) out.print("          Covariate (Var %d: %s)\n", q.covariate, described(q.covariate_description).c_str());
}

void write_response_section(services::ReportSink& out, const FactorRequest& q, std::size_t r, const FactorResult& res)
{
    if (r > 0) out.write("\n\n\n" + std::string(77, '='));
    out.write("\n\n\n");
    out.print("\n\n     Variable %d: %s\n\n", q.responses[r], described(q.response_descriptions[r]).c_str());
    out.print("     Grand Mean = %.3f   Grand Sum = %.3f   Total Count = %ld\n\n\n", res.grand_mean, res.grand_total,
              res.count);
    write_means(out, q, r, res);
    if (res.covariance) write_products(out, q, r, res);
    write_anova(out, q, res, static_cast<int>(res.cells - res.count));
    write_standard_errors(out, q, res);
}

void write_factor_end(services::ReportSink& out, const services::PrinterCodes& codes) { out.write(codes.form_feed); }

} // namespace analyses::factor
