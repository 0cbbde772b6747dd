// STAT's report, character for character, from statistics given directly
// (the numbers of the ten yields are R's, tests/unit/analyses/reference.R).
#include <gtest/gtest.h>

#include "analyses/stat/stat_report.h"

namespace {

using namespace analyses::stat;

// Not any real printer's: the report must take what it is given.
const services::PrinterCodes kCodes{.form_feed = "<FF>", .enlarged_on = "<E>", .enlarged_off = "</E>", .compressed_on = "<C>", .compressed_off = "</C>"};

TEST(StatReport, LayoutOfAllThreeTables)
{
    StatReport r;
    r.data_file_name = "/data/TRIAL";
    r.title = "Wheat trial";
    r.first = 1;
    r.last = 12;
    r.with_shape = true;
    r.codes = kCodes;
    VariableStats yield{.n = 10, .minimum = 9.75, .maximum = 18.75, .sum = 129.0, .mean = 12.9,
                        .variance = 7.2388888888889, .sd = 2.6905183308963, .se = 0.8508166012067,
                        .has_shape = true, .skewness = 1.1752493542296, .skewness_t = 1.7105908850463,
                        .skewness_prob = 0.0606603425723, .kurtosis = 1.3643198433561,
                        .kurtosis_t = 1.0225378310571, .kurtosis_prob = 0.1666121901026};
    VariableStats single{.n = 1, .minimum = 7.25, .maximum = 7.25, .sum = 7.25, .mean = 7.25};
    r.variables = {{2, "Grain yield", yield}, {3, "Empty", VariableStats{}}, {5, "Single", single}};

    services::StringSink sink;
    write_stat_report(sink, r);
    const char* expected =
        "\n"
        "          Data file : <E>TRIAL</E>\n"
        "          Title : Wheat trial\n"
        "\n"
        "          Function : STAT\n"
        "          Data case no. 1 to 12\n"
        "\n"
        "\n"
        "          Variable   No. of\n"
        "           Number     Cases     Minimum     Maximum          Sum\n"
        "         --------------------------------------------------------\n"
        "\n"
        "           Grain yield\n"
        "              2         10        9.750      18.750      129.000\n"
        "\n"
        "           Empty\n"
        "              3          0                                 0.000\n"
        "\n"
        "           Single\n"
        "              5          1        7.250       7.250        7.250\n"
        "\n"
        "         --------------------------------------------------------\n"
        "\n"
        "\n"
        "          Variable                          Standard    Standard\n"
        "           Number     Mean      Variance    Deviation   Error\n"
        "         --------------------------------------------------------\n"
        "\n"
        "              2     12.900         7.239        2.691      0.851\n"
        "\n"
        "              3      0.000         0.000        0.000      0.000\n"
        "\n"
        "              5      7.250         0.000        0.000      0.000\n"
        "\n"
        "         --------------------------------------------------------\n"
        "\n"
        "\n"
        "    Variable\n"
        "     Number     Skewness     T-val     Prob     Kurtosis     T-val     Prob\n"
        "   -------------------------------------------------------------------------\n"
        "\n"
        "        2         1.1752    1.7106   0.0607       1.3643    1.0225   0.1666\n"
        "\n"
        "   -------------------------------------------------------------------------\n"
        "\n"
        "<FF>";
    EXPECT_EQ(sink.text(), expected);
}

TEST(StatReport, WithoutShapeTheThirdTableIsLeftOut)
{
    StatReport r;
    r.data_file_name = "T";
    r.variables = {{1, "x", VariableStats{}}};
    r.codes = kCodes;
    services::StringSink sink;
    write_stat_report(sink, r);
    EXPECT_EQ(sink.text().find("Skewness"), std::string::npos);
    EXPECT_TRUE(sink.text().ends_with("<FF>"));
}

} // namespace
