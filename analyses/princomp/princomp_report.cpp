#include "analyses/princomp/princomp_report.h"

#include <algorithm>

#include "services/report_header.h"

namespace analyses::princomp {

namespace {

void write_vectors(services::ReportSink& out, const PrincompReport& r, const std::vector<int>& order, bool sorted)
{
    const Components& c = *r.components;
    const int shown = std::min(c.count, 9);
    out.write("\n\n\n");
    out.write(sorted ? "Latent Vectors In Descending Order\n" : "Latent Vectors\n");
    out.write("\n      ");
    for (int k = 1; k <= shown; ++k) out.print(" PRIN%2d ", k);
    out.write("\n");
    for (int j : order) {
        out.print("\nVAR%2d", r.numbers[static_cast<std::size_t>(j)]);
        for (int k = 0; k < shown; ++k) out.print("%8.3f", c.loading(j, k));
    }
    if (c.count == 10) {
        out.write("\n\n       PRIN10\n");
        for (int j : order) out.print("\nVAR%2d%8.3f", r.numbers[static_cast<std::size_t>(j)], c.loading(j, 9));
    }
}

} // namespace

void write_princomp_report(services::ReportSink& out, const PrincompReport& r)
{
    const services::PrinterCodes& codes = r.codes;
    out.write("Principle Component Analysis\n\n");
    if (r.from_disk)
        services::write_report_header(out, {.data_file = "\nData File : %s%s%s\n", .title = "Title : %s\n\n"}, codes,
                                      r.data_file_name, r.title, 0, 0);
    else
        out.print("\nData File : %sKeyboard%s\n\n", codes.enlarged_on.c_str(), codes.enlarged_off.c_str());
    out.print("Function : %sPRINCOMP%s\n\n\n", codes.enlarged_on.c_str(), codes.enlarged_off.c_str());

    const int v = static_cast<int>(r.numbers.size());
    out.write(r.type == MatrixType::deviations   ? "Deviation Squares and Products Half-Matrix\n"
              : r.type == MatrixType::dispersion ? "Dispersion Half-Matrix\n"
                                                 : "Correlation Half-Matrix\n");
    const std::vector<double>& a = *r.matrix;
    for (int b = 0; b < v; b += 7) {
        const int end = std::min(b + 6, v - 1);
        out.write("\n     ");
        for (int col = b; col <= end; ++col) out.print("   VAR%2d ", r.numbers[static_cast<std::size_t>(col)]);
        out.write("\n\n");
        for (int row = 0; row <= end; ++row) {
            out.print("VAR%2d", r.numbers[static_cast<std::size_t>(row)]);
            for (int col = b; col <= end; ++col) {
                if (col < row)
                    out.write("         ");
                else
                    out.print("%9.4f", a[static_cast<std::size_t>(row * v + col)]);
            }
            out.write("\n");
        }
    }
    out.print("\n\nTrace = %10.7e", r.trace);
    out.print("         Determinant = %10.7e\n\n", r.determinant);

    std::vector<int> natural(static_cast<std::size_t>(v));
    for (int j = 0; j < v; ++j) natural[static_cast<std::size_t>(j)] = j;
    write_vectors(out, r, natural, false);
    write_vectors(out, r, *r.order, true);

    const Components& c = *r.components;
    const int shown = std::min(c.count, 9);
    out.write("\n\n\nPrinciple Components\n\n       ");
    for (int k = 1; k <= shown; ++k) out.print(" PRIN%2d ", k);
    out.write("\n");
    const std::vector<double>& s = *r.scores;
    for (int i = 0; i < r.n; ++i) {
        out.print("\nCASE%2d", i + 1);
        for (int k = 0; k < shown; ++k) out.print("%8.3f", s[static_cast<std::size_t>(i * c.count + k)]);
    }
    if (c.count == 10) {
        out.write("\n\n        PRIN10\n\n");
        for (int i = 0; i < r.n; ++i) out.print("CASE%2d%8.3f\n", i + 1, s[static_cast<std::size_t>(i * c.count + 9)]);
    }
    out.write("\n\n\nPRIN #  Latent Roots    Percentage Variance      Cumulative Variance\n\n");
    double cumulative = 0;
    for (int k = 0; k < c.count; ++k) {
        const double root = c.roots[static_cast<std::size_t>(k)];
        out.print("PRIN%2d  %8.3f           ", k + 1, root);
        // A trace of 0 leaves no component (every root is below 0.00005).
        const double percentage = r.trace > 0 ? 100.0 / r.trace * root : 0.0;
        cumulative += percentage;
        out.print("%8.3f                  %8.3f\n", percentage, cumulative);
    }
}

} // namespace analyses::princomp
