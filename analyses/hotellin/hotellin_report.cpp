#include "analyses/hotellin/hotellin_report.h"

#include "services/report_header.h"

namespace analyses::hotellin {

void write_hotellin_report(services::ReportSink& out, const HotellinReport& rep)
{
    const services::PrinterCodes& c = rep.codes;
    out.write("Hotellings' T-Squared for Two Groups\n\n");
    if (rep.from_disk)
        services::write_report_header(out, {.data_file = "\nData File : %s%s%s\n", .title = "Title : %s\n\n"}, c,
                                      rep.data_file_name, rep.title, 0, 0);
    else
        out.print("\nData File : %sKeyboard%s\n\n", c.enlarged_on.c_str(), c.enlarged_off.c_str());
    out.print("Function : %sHOTELLIN%s\n\n\n", c.enlarged_on.c_str(), c.enlarged_off.c_str());
    const HotellinResult& r = *rep.result;
    out.print("\n\nDeterminant = %11.5f\n\n", r.determinant);
    out.print("T-Squared = %12.3f\n", r.t2);
    out.print("F = %6.2f ", r.f);
    out.print("with %d and %d Degrees of Freedom\n", r.df1, r.df2);
    out.print("Probability = %f\n\n\n", r.probability);
    out.write("Discriminant Coefficients\n");
    for (double a : r.coefficients) out.print("%11.3f\n", a);
    out.write("\n\nDiscriminant Scores\n");
    out.print("\n   Group %2d\n", 1);
    for (double s : r.scores1) out.print("%11.3f\n", s);
    out.print("\n   Group %2d\n", 2);
    for (double s : r.scores2) out.print("%11.3f\n", s);
    out.write("\n");
    out.write("Group:   Centroid:\n");
    out.write("------------------\n");
    out.print("    %2d  %10.3f\n", 1, r.centroid1);
    out.print("    %2d  %10.3f\n", 2, r.centroid2);
}

} // namespace analyses::hotellin
