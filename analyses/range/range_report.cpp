#include "analyses/range/range_report.h"

#include "services/report_header.h"

namespace analyses::range {

namespace {

void write_test(services::ReportSink& out, const RangeParams& p, const RangeResult& r)
{
    switch (p.test) {
    case RangeTest::lsd:
    case RangeTest::none:
        out.write("Least Significant Difference Test\n");
        out.print("LSD value = %#-10.4g at alpha = %#-4.2g\n", r.lsd, p.alpha);
        return;
    case RangeTest::duncan:
        out.write("Duncan's Multiple Range Test\n");
        out.print("LSD value = %#-10.4g\n", r.lsd);
        break;
    case RangeTest::tukey:
        out.write("Tukey's Honestly Significant Difference Test\n");
        break;
    case RangeTest::snk:
        out.write("Student-Neuman-Keul's Multiple Range Test\n");
        break;
    }
    out.print("s_ = %#-10.4g at alpha = %#-4.2g\n", r.s, p.alpha);
    out.write(" x\n");
}

} // namespace

void write_range_report(services::ReportSink& out, const services::PrinterCodes& codes, const RangeSource& source,
                        const RangeParams& params, std::span<const double> means, const RangeResult& result)
{
    if (source.disk) {
        services::write_report_header(out,
                                      {.data_file = "\nData File : %s%s%s\n",
                                       .title = "Title : %s\n\n",
                                       .case_range = "Case Range : %d - %d\n"},
                                      codes, source.data_file_name, source.title, source.first, source.last);
        out.print("Variable %d : %s\n", source.variable, source.description.c_str());
    } else {
        out.print("\nData File : %sKeyboard%s\n\n", codes.enlarged_on.c_str(), codes.enlarged_off.c_str());
    }
    out.print("Function : %sRANGE%s\n\n\n", codes.enlarged_on.c_str(), codes.enlarged_off.c_str());
    out.print("Error Mean Square = %#-10.4g\n", params.mse);
    out.print("Error Degrees of Freedom = %d\n", params.df);
    out.print("No. of observations to calculate a mean = %d\n\n", params.r);
    write_test(out, params, result);
    out.write(codes.compressed_on);
    out.write("\n");

    const int w = result.columns;
    const int half = (w - 1) / 2;
    out.print("%*sOriginal Order%*sRanked Order\n\n", half + 5, "", half + 15, "");
    const int n = static_cast<int>(means.size());
    for (int k = 0; k < n; ++k) {
        const std::size_t left = static_cast<std::size_t>(k);
        const std::size_t right = static_cast<std::size_t>(result.ranking[left]);
        out.print(" Mean %4d = %#8.4g  %-*.*s    Mean %4d = %#8.4g  %-*.*s\n", k + 1, means[left], w, w,
                  result.letters[left].c_str(), static_cast<int>(right) + 1, means[right], w, w,
                  result.letters[right].c_str());
    }
    out.write(codes.compressed_off);
    out.write(codes.form_feed);
}

} // namespace analyses::range
