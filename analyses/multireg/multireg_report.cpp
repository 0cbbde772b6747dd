#include "analyses/multireg/multireg_report.h"

#include "services/report_header.h"

namespace analyses::multireg {

namespace {

std::string dashes(std::size_t n) { return std::string(n, '-'); }

// The lower triangle with the diagonal of an n x n matrix over the variable
// numbers, each element in format (one double conversion).
void write_triangle(services::ReportSink& out, const std::vector<int>& numbers, const std::vector<double>& a,
                    std::size_t n, const char* format)
{
    for (std::size_t j = 0; j < n; ++j) out.print("         %3d   ", numbers[j]);
    out.write("\n");
    for (std::size_t i = 0; i < n; ++i) {
        out.print("%3d", numbers[i]);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        for (std::size_t j = 0; j <= i; ++j) out.print(format, a[i * n + j]);
#pragma GCC diagnostic pop
        out.write("\n");
    }
}

void write_matrix(services::ReportSink& out, const std::string& heading, const std::vector<int>& numbers,
                  const std::vector<double>& a, std::size_t n, const char* format)
{
    out.write(heading);
    out.write("\n");
    write_triangle(out, numbers, a, n, format);
    out.write("\n");
    out.write("\n");
}

std::vector<int> independents(const ModelVariables& vars)
{
    return {vars.numbers.begin(), vars.numbers.end() - 1};
}

} // namespace

void write_multireg_header(services::ReportSink& out, const MultiregHeader& h)
{
    if (h.p > 5) out.write(h.codes.compressed_on + "\n\n");
    services::write_report_header(out,
                                  {.data_file = "\n\n          Data file : %s%s%s\n",
                                   .title = "          Title : %s\n\n\n",
                                   .function = "          Function : MULTIREG\n",
                                   .case_range = "          Data case no. %d to %d\n\n"},
                                  h.codes, h.data_file_name, h.title, h.first, h.last);
}

void write_descriptives(services::ReportSink& out, const ModelVariables& vars,
                        const stats::kernels::CrossProductMatrix& m)
{
    for (const std::string& d : vars.descriptions) out.print("          %s\n", d.c_str());
    out.write("\n");
    out.write("                                                         Uncorrected\n");
    out.write("          Minimum     Maximum         Sum        Mean    Sum of Squares\n");
    const std::string rule = "     " + dashes(67) + "\n";
    out.write(rule);
    const double n = static_cast<double>(m.count());
    for (int v = 0; v < m.variables(); ++v)
        out.print("    %3d %9.2lf %11.2lf %11.2lf %11.3lf %17.2lf\n", vars.numbers[static_cast<std::size_t>(v)],
                  m.minimum(v), m.maximum(v), m.sum(v), m.sum(v) / n, m.uncorrected(v, v));
    out.write(rule);
    out.print("\n\n\n     %d Cases read       %d Missing cases discarded\n\n", static_cast<int>(m.count()), 0);
}

void write_matrices(services::ReportSink& out, const ModelVariables& vars, const MultiregResult& r,
                    const PrintOptions& o)
{
    const std::size_t p = static_cast<std::size_t>(r.p);
    if (o.uncorrected)
        write_matrix(out,
                     "\n\n     Uncorrected  Sums  of  Squares  and  Cross  Products  Matrix\n    " + dashes(62) + "\n",
                     vars.numbers, r.uncorrected, p, " %13.5e ");
    if (o.corrected)
        write_matrix(out, "\n     Corrected  Sums  of  Squares  and  Cross  Products  Matrix\n    " + dashes(60) + "\n",
                     vars.numbers, r.matrices.corrected, p, " %13.5e ");
    if (o.covariance)
        write_matrix(out, "\n     Variance - Covariance  Matrix\n    " + dashes(31) + "\n", vars.numbers,
                     r.matrices.covariance, p, " %13.5e ");
    if (o.correlation)
        write_matrix(out, "\n     Correlation  Matrix\n    " + dashes(21) + "\n", vars.numbers,
                     r.matrices.correlation, p, " %10.3lf    ");
    out.print("\n\n     Determinant of matrix = %lf\n\n", r.fit.determinant);
}

bool write_coefficient_matrices(services::ReportSink& out, const ModelVariables& vars, const MultiregResult& r,
                                const PrintOptions& o)
{
    const std::size_t k = static_cast<std::size_t>(r.k);
    const std::vector<int> numbers = independents(vars);
    if (o.xtx_inverse)
        write_matrix(out, "\n\n     X'X  Inverse  Matrix\n    " + dashes(22) + "\n", numbers, r.fit.xtx_inverse, k,
                     " %13.5e ");
    if (o.coefficient_covariance)
        write_matrix(out, "\n     Coefficient  Variance - Covariance  Matrix\n    " + dashes(44) + "\n", numbers,
                     r.coefficient_covariance, k, " %13.5e ");
    // With one coefficient its correlation (1) says nothing its variance has not.
    if (!o.coefficient_correlation || (r.k < 2 && o.coefficient_covariance)) return false;
    write_matrix(out, "\n     Coefficient  Correlation  Matrix\n    " + dashes(34) + "\n", numbers,
                 r.coefficient_correlation, k, " %10.3lf ");
    return true;
}

void write_regression(services::ReportSink& out, const ModelVariables& vars, const MultiregResult& r)
{
    const std::string rule = dashes(79) + "\n";
    out.write("\n");
    out.write("Variable  Regression      Standard  Std. Partial   Std. Err. of  Student\n");
    out.write("Number    Coefficient     Error     Regr. Coeff.   Partial Coef  T Value  Prob.\n");
    out.write(rule);
    for (std::size_t i = 0; i < r.coefficients.size(); ++i) {
        const CoefficientRow& c = r.coefficients[i];
        out.print(" %3d     %12.4e %12.4e  %12.4e   %12.4e  %7.3lf  %5.3lf\n", vars.numbers[i], c.b, c.se, c.beta,
                  c.se_beta, c.t, c.prob);
    }
    out.write(rule);
    out.print("\n     Intercept                               = %lf\n", r.fit.intercept);
    out.print("     Coefficient of Determination (R-Square) = %9.3lf\n", r.fit.r_square);
    out.print("     Adjusted R-Square                       = %9.3lf\n", r.adjusted_r_square);
    out.print("     Multiple R                              = %9.3lf\n", r.multiple_r);
    out.print("     Standard Err of Est.                    = %9.3lf\n", r.se_estimate);
    out.write("\n\n");
    out.write("                         ANALYSIS OF VARIANCE TABLE\n");
    out.write("\n");
    out.write("               Sum of Squares     df           Mean Square       F      Signif\n");
    out.write(" " + dashes(78) + "\n");
    out.print("  Regression  %15.6lf  %5d      %16.5lf  %8.2lf   %7.3lf\n", r.fit.ss_regression, r.df_regression,
              r.ms_regression, r.f, r.f_significance);
    out.print("  Residual    %15.6lf  %5d      %16.5lf\n", r.fit.ss_residual, r.df_residual, r.ms_residual);
    out.print("  Total       %15.6lf  %5d\n", r.fit.ss_total, r.df_total);
    out.write(" " + dashes(78) + "\n\n");
}

void write_residual_head(services::ReportSink& out)
{
    out.write("\n\n");
    out.write("                          RESIDUAL TABLE\n");
    out.write("\n");
    out.write("      Case#    Observed    Predicted    Residual     Std. Res\n");
    out.write("     " + dashes(57) + "\n");
}

void write_residual_line(services::ReportSink& out, int c, double observed, const Residual& e)
{
    out.print("    %6d %12.3lf %12.3lf %11.4lf %12.4lf\n", c, observed, e.predicted, e.residual, e.standardized);
}

void write_residual_end(services::ReportSink& out, bool with_table, double durbin_watson)
{
    if (with_table) out.write("     " + dashes(57) + "\n");
    out.print("\n      Durbin-Watson Statistic = %lf\n\n", durbin_watson);
}

void write_multireg_end(services::ReportSink& out, const MultiregHeader& h, bool form_feed)
{
    if (form_feed) out.write(h.codes.form_feed);
    if (h.p > 5) out.write(h.codes.compressed_off + "\n\n");
}

} // namespace analyses::multireg
