#include "analyses/contrast/contrast_report.h"

#include "services/report_header.h"

namespace analyses::contrast {

namespace {

constexpr const char* kRule = "         ------------------------------------\n";

} // namespace

void write_contrast_header(services::ReportSink& out, const services::PrinterCodes& codes,
                           const ContrastSource& source, const ContrastSetup& setup)
{
    if (source.from_file) {
        services::write_report_header(out,
                                      {.data_file = "\n\n           Data file : %s%s%s\n",
                                       .title = "           Title : %s\n\n\n",
                                       .function = "           Function : CONTRAST\n",
                                       .case_range = "           Data case no. %d to %d\n"},
                                      codes, source.data_file_name, source.title, source.first, source.last);
    } else {
        out.write("\n\n           From Keyboard Input\n\n\n");
        out.write("           Function : CONTRAST\n");
    }
    out.write("\n\n           TREATMENT Information\n");
    out.write(kRule);
    const int n = static_cast<int>(setup.levels.size());
    for (int i = 0; i < n; ++i)
        out.print("           Treatment level (%3d) =   %6.2lf\n", i + 1, setup.levels[static_cast<std::size_t>(i)]);
    out.write("\n");
    for (int i = 0; i < n; ++i)
        out.print("           Treatment mean  (%3d) =   %6.2lf\n", i + 1, setup.means[static_cast<std::size_t>(i)]);
    out.print("\n           Error mean square     =   %6.2lf\n", setup.ems);
    out.print("\n           Degrees of freedom    =      %3d\n", setup.df);
    out.write(kRule);
}

void write_block(services::ReportSink& out, const ContrastBlock& b)
{
    out.print("\n\n           %s Coefficients\n", b.heading);
    out.write(kRule);
    if (!b.has_coefficients) {
        // Only levels below 0 (let through with the arrow keys) can make a
        // polynomial vanish at level 0, where its coefficients are scaled.
        out.write("           Not defined for these levels\n");
        out.write(kRule);
        out.write("\n");
        return;
    }
    for (std::size_t i = 0; i < b.coefficients.size(); ++i)
        out.print("           Coefficient (%3d) = %12.4lf\n", static_cast<int>(i) + 1, b.coefficients[i]);
    if (b.sums_to_zero) {
        const stats::kernels::ContrastTest& t = b.test;
        out.print("\n           Sum Of Squares    = %12.3lf\n", t.ss);
        out.print("\n           Effect            = %12.3lf\n", t.effect);
        out.print("\n           Error             = %12.3lf\n", t.error);
        out.print("\n           F value           = %12.3lf\n", t.f);
        if (t.has_prob) out.print("\n           Prob              = %12.3lf\n", t.prob);
    }
    out.write(kRule);
    out.write("\n");
}

void write_contrast_end(services::ReportSink& out, const services::PrinterCodes& codes)
{
    out.write(codes.form_feed);
}

} // namespace analyses::contrast
