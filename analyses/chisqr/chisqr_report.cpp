#include "analyses/chisqr/chisqr_report.h"

#include "services/report_header.h"

namespace analyses::chisqr {

const char* const kLowCellsWarning = "WARNING : More than 1/3 of the cells have expected values less than five";

void write_chisqr_report(services::ReportSink& out, const ChisqrReport& rep)
{
    const Table& t = *rep.table;
    const Result& r = *rep.result;
    if (rep.from_disk) {
        services::write_report_header(out,
                                      {.data_file = "\n\n         Data file : %s%s%s\n",
                                       .title = "          Title : %s\n\n\n",
                                       .function = "          Function : CHI-SQUARE\n"},
                                      rep.codes, rep.data_file_name, rep.title, 0, 0);
        out.print("          Starting at Data case no. %d\n", rep.first_case);
    } else {
        services::write_report_header(out,
                                      {.data_file = "\n\n         Data file : %s%s%s\n",
                                       .function = "          Function : CHI-SQUARE\n"},
                                      rep.codes, "Keyboard Entry", "", 0, 0);
    }
    for (int i = 0; i < t.rows(); ++i) {
        for (int j = 0; j < t.cols(); ++j) out.print("\n(%-2d, %2d)  Observation:  %d", i + 1, j + 1, t.at(i, j));
        out.write("\n");
    }
    std::size_t k = 0;
    for (int i = 0; i < t.rows(); ++i) {
        out.write("\n\n");
        out.write("                   Expected     Contribution to\n");
        out.write("(Row,Col)           Value          Chi-square\n");
        for (int j = 0; j < t.cols(); ++j, ++k) {
            if (k >= r.cells.size()) return;  // the cell whose expected value is 0
            const Cell& c = r.cells[k];
            const int row = t.row_items[static_cast<std::size_t>(i)], col = t.col_items[static_cast<std::size_t>(j)];
            if (c.less_than_one)
                out.print("            Expected value in row %d, column %d, is less than one.\n", row, col);
            out.print("(%-3d,%3d)         %8.2f             %5.2f\n", row, col, c.expected, c.contribution);
        }
        out.print("Chi-square for rows:   %8.7f\n", r.row_chi[static_cast<std::size_t>(i)]);
    }
    out.write("\n\nChi-square for columns:\n");
    for (int j = 0; j < t.cols(); ++j)
        out.print("     Column %3d     %8.7f\n", t.col_items[static_cast<std::size_t>(j)],
                  r.col_chi[static_cast<std::size_t>(j)]);
    if (r.tail.error != Tail::Error::none) return;
    out.print("\nTotal Chi-square   = %8.7g\nDegrees of Freedom = %4d\nProbability        = ", r.chi2, r.df);
    if (r.tail.q == 0)
        out.write("------\n");
    else
        out.print("%8.7f\n", r.tail.q);
    if (r.many_low) out.print("\n\n%s\n\n", kLowCellsWarning);
    out.write(rep.codes.form_feed);
}

} // namespace analyses::chisqr
