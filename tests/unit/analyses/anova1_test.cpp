// ANOVA-1's analysis, contrasts and report. Expected numbers from R
// (tests/unit/analyses/reference.R: aov, bartlett.test, the contrast sums of
// squares written out, pf) on the same single-precision values; the expected
// report text is R's numbers in the report's formats.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analyses/anova1/anova1_compute.h"
#include "analyses/anova1/anova1_report.h"

namespace {

using namespace analyses::anova1;
using stats::kernels::CellSums;

// Not any real printer's: the report must take what it is given.
const services::PrinterCodes kCodes{.form_feed = "<FF>", .enlarged_on = "<E>", .enlarged_off = "</E>", .compressed_on = "<C>", .compressed_off = "</C>"};

std::vector<CellSums> cells_of(const std::vector<std::vector<float>>& groups)
{
    std::vector<CellSums> cells(groups.size());
    for (std::size_t j = 0; j < groups.size(); ++j)
        for (float y : groups[j]) cells[j].add(y);
    return cells;
}

const std::vector<std::vector<float>> kFour = {
    {20.1f, 21.4f, 19.8f, 22.0f},
    {24.5f, 25.1f, 23.9f},
    {18.2f, 17.6f, 19.0f, 18.8f, 17.9f},
    {22.3f, 21.7f, 23.0f, 22.6f},
};

TEST(Anova1Compute, FourUnequalTreatmentsAgreeWithR)
{
    auto cells = cells_of(kFour);
    Anova1Result r = analyse_variable(cells, 1);
    ASSERT_EQ(r.status, Anova1Result::Status::ok);
    EXPECT_NEAR(r.ms_between, 26.978958809, 1e-8);
    EXPECT_NEAR(r.mse, 0.525624965, 1e-9);
    EXPECT_NEAR(r.f, 51.32739, 1e-4);
    EXPECT_TRUE(r.has_f_prob);
    EXPECT_NEAR(r.f_prob, 4.0558e-07, 1e-9);
    EXPECT_NEAR(r.cv, 3.432968223511, 1e-9);
    EXPECT_NEAR(r.total_sd, 2.411698930991, 1e-10);
    EXPECT_NEAR(r.total_se, 0.602924732748, 1e-10);
    ASSERT_EQ(r.treatments.size(), 4u);
    EXPECT_NEAR(r.treatments[1].sd, 0.600000381470, 1e-10);
    EXPECT_NEAR(r.treatments[2].se, 0.324229845953, 1e-10);
    ASSERT_EQ(r.bartlett, BartlettState::computed);
    EXPECT_NEAR(r.chi_square, 1.6217062691, 1e-7);
    EXPECT_EQ(r.bartlett_df, 3);
    // R's exact tail 0.65448; the series with pi = 3.14159, cut to four decimals.
    EXPECT_DOUBLE_EQ(r.bartlett_prob, 0.6544);
    EXPECT_FALSE(r.zero_variance_warning);
}

TEST(Anova1Compute, ContrastsUseEachTreatmentsOwnCount)
{
    auto cells = cells_of(kFour);
    Anova1Result r = analyse_variable(cells, 1);
    struct Case {
        std::vector<double> c;
        double ss, effect, error, f, p;
    };
    const Case cases[] = {
        {{1, 1, -1, -1}, 20.700602277633, 1.156249928474, 0.184246064612, 39.382836917502, 0.000040944869},
        {{1, -1, 0, 0}, 23.152502403259, -1.837500095367, 0.276863939028, 44.047569928188, 0.000024057547},
        {{3, -1, -1, -1}, 2.448009441187, -0.227083388964, 0.105224486458, 4.657330994613, 0.051888554334},
    };
    for (const Case& k : cases) {
        ContrastResult c = compute_contrast(cells, k.c, r.mse, r.table.df_within);
        EXPECT_NEAR(c.ss, k.ss, 1e-8);
        EXPECT_NEAR(c.effect, k.effect, 1e-9);
        EXPECT_NEAR(c.error, k.error, 1e-9);
        EXPECT_NEAR(c.f, k.f, 1e-7);
        ASSERT_TRUE(c.has_prob);
        EXPECT_NEAR(c.prob, k.p, 1e-7);
        // A single contrast can never take more than the whole between-treatment sum of squares.
        EXPECT_LE(c.ss, r.table.ss_between);
    }
}

TEST(Anova1Compute, BalancedContrastsAreTheTextbookOnes)
{
    // Three treatments of four: R gives SS 1.71125 and 6.933751 and
    // effects 0.4625 and -0.5375 for (1, 0, -1) and (1, -2, 1).
    auto cells = cells_of({{5.2f, 4.8f, 5.5f, 5.1f}, {6.3f, 6.0f, 6.8f, 6.1f}, {4.1f, 4.5f, 3.9f, 4.4f}});
    Anova1Result r = analyse_variable(cells, 0);
    EXPECT_NEAR(r.mse, 0.095277787, 1e-8);
    std::vector<double> linear{1, 0, -1}, quadratic{1, -2, 1};
    ContrastResult a = compute_contrast(cells, linear, r.mse, r.table.df_within);
    ContrastResult b = compute_contrast(cells, quadratic, r.mse, r.table.df_within);
    EXPECT_NEAR(a.ss, 1.71125, 1e-5);
    EXPECT_NEAR(a.effect, 0.4625, 1e-6);
    EXPECT_NEAR(a.error, 0.1091317, 1e-6);
    EXPECT_NEAR(b.ss, 6.933751, 1e-5);
    EXPECT_NEAR(b.f, 72.77405, 1e-4);
    // Orthogonal contrasts of a balanced design split SSB exactly.
    EXPECT_NEAR(a.ss + b.ss, r.table.ss_between, 1e-9);
    // The totals form L_T^2 / (n W) of the balanced case.
    const double lt = cells[0].total() - cells[2].total();
    EXPECT_NEAR(a.ss, lt * lt / (4 * 2), 1e-9);
}

TEST(Anova1Compute, ContrastWithoutValueOrError)
{
    auto cells = cells_of({{1.0f, 1.0f}, {}, {2.0f, 2.0f}});
    Anova1Result r = analyse_variable(cells, 1);
    EXPECT_EQ(r.mse, 0.0);
    std::vector<double> zeros{0, 0, 0}, uses_empty{1, -1, 0}, skips_empty{1, 0, -1};
    ContrastResult z = compute_contrast(cells, zeros, r.mse, r.table.df_within);
    EXPECT_EQ(z.ss, 0.0);
    EXPECT_EQ(z.f, 0.0);
    EXPECT_FALSE(z.has_prob);
    EXPECT_EQ(compute_contrast(cells, uses_empty, r.mse, 2).status, ContrastResult::Status::empty_treatment);
    // No error variation: the F sentinel, a finite error of 0.
    ContrastResult e = compute_contrast(cells, skips_empty, r.mse, r.table.df_within);
    EXPECT_EQ(e.status, ContrastResult::Status::ok);
    EXPECT_EQ(e.f, kInfiniteF);
    EXPECT_EQ(e.error, 0.0);
    EXPECT_TRUE(std::isfinite(e.effect));
}

TEST(Anova1Compute, ZeroErrorAndConstantTreatments)
{
    // Every treatment constant: F is the sentinel and its probability is shown.
    auto cells = cells_of({{3.0f, 3.0f, 3.0f}, {5.0f, 5.0f}, {4.0f, 4.0f}});
    Anova1Result r = analyse_variable(cells, 1);
    EXPECT_EQ(r.mse, 0.0);
    EXPECT_TRUE(r.has_f);
    EXPECT_EQ(r.f, kInfiniteF);
    EXPECT_TRUE(r.has_f_prob);
    // Bartlett: all variances equal (0), so chi-square 0 on 2 df, significance 1, with the warning.
    EXPECT_EQ(r.bartlett, BartlettState::computed);
    EXPECT_EQ(r.chi_square, 0.0);
    EXPECT_EQ(r.bartlett_df, 2);
    EXPECT_EQ(r.bartlett_prob, 1.0);
    EXPECT_TRUE(r.zero_variance_warning);
    // All values equal: no F at all.
    auto same = cells_of({{2.0f, 2.0f}, {2.0f, 2.0f}});
    Anova1Result s = analyse_variable(same, 1);
    EXPECT_FALSE(s.has_f);
    EXPECT_FALSE(s.has_f_prob);
}

TEST(Anova1Compute, SingleObservationsAndEmptyTreatments)
{
    auto cells = cells_of({{4.0f}, {}, {6.0f}, {5.0f}});
    Anova1Result r = analyse_variable(cells, 10);
    ASSERT_EQ(r.status, Anova1Result::Status::ok);
    EXPECT_EQ(r.table.df_within, 0);
    EXPECT_EQ(r.mse, 0.0);
    EXPECT_FALSE(r.has_f_prob);  // no error degrees of freedom
    ASSERT_EQ(r.treatments.size(), 3u);
    EXPECT_EQ(r.treatments[1].value, 12);
    EXPECT_FALSE(r.treatments[0].has_sd);
    EXPECT_EQ(r.bartlett, BartlettState::too_few_groups);
    for (const auto& t : r.treatments) EXPECT_TRUE(std::isfinite(t.se));

    EXPECT_EQ(analyse_variable(cells_of({{}, {}}), 1).status, Anova1Result::Status::no_data);
    EXPECT_EQ(analyse_variable(cells_of({{}, {1.0f, 2.0f}}), 1).status, Anova1Result::Status::one_level);
}

TEST(Anova1Compute, GrandMeanZeroHasNoCoefficientOfVariation)
{
    auto cells = cells_of({{-1.0f, -2.0f}, {1.0f, 2.0f}});
    Anova1Result r = analyse_variable(cells, 1);
    EXPECT_FALSE(r.has_cv);
}

TEST(Anova1Compute, BartlettIsScaleFree)
{
    // Values around 0.001 (variances near 1e-10): R bartlett.test gives
    // K2 = 0.2869394416 on 2 df. An absolute variance floor of 1e-6 made
    // the statistic negative here.
    auto cells = cells_of({{0.00101f, 0.00103f, 0.00099f, 0.00102f},
                           {0.00110f, 0.00108f, 0.00111f, 0.00109f},
                           {0.00095f, 0.00097f, 0.00096f, 0.00094f}});
    Anova1Result r = analyse_variable(cells, 1);
    EXPECT_NEAR(r.f, 95.07992, 1e-3);
    EXPECT_NEAR(r.chi_square, 0.2869394416, 1e-5);
    EXPECT_FALSE(r.zero_variance_warning);
    // The same data times 1e6 give the same statistic.
    std::vector<std::vector<float>> scaled = {{1010.f, 1030.f, 990.f, 1020.f},
                                              {1100.f, 1080.f, 1110.f, 1090.f},
                                              {950.f, 970.f, 960.f, 940.f}};
    EXPECT_NEAR(analyse_variable(cells_of(scaled), 1).chi_square, r.chi_square, 1e-4);
}

TEST(Anova1Compute, ZeroVarianceTreatmentRaisesTheWarning)
{
    auto cells = cells_of({{1.0f, 2.0f, 3.0f}, {5.0f, 5.0f, 5.0f}, {2.0f, 4.0f, 3.0f}});
    Anova1Result r = analyse_variable(cells, 1);
    ASSERT_EQ(r.bartlett, BartlettState::computed);
    EXPECT_TRUE(r.zero_variance_warning);
    EXPECT_GT(r.chi_square, 10.0);
    EXPECT_GE(r.bartlett_prob, 0.0);
    EXPECT_EQ(r.treatments[1].sd, 0.0);  // the floor is Bartlett's only
}

TEST(Anova1Compute, ManyTreatmentsAndLargeChiSquare)
{
    // 300 treatments, one of them with a variance far above the others: the
    // statistic is in the thousands and its probability 0, computed at once.
    std::vector<std::vector<float>> groups(300);
    for (int j = 0; j < 300; ++j)
        for (int i = 0; i < 4; ++i)
            groups[static_cast<std::size_t>(j)].push_back(static_cast<float>(j) + (j == 0 ? 1e4f : 0.01f) * static_cast<float>(i));
    Anova1Result r = analyse_variable(cells_of(groups), 0);
    ASSERT_EQ(r.bartlett, BartlettState::computed);
    EXPECT_EQ(r.bartlett_df, 299);
    EXPECT_GT(r.chi_square, 1420.0);
    EXPECT_EQ(r.bartlett_prob, 0.0);
}

TEST(Anova1Report, SectionAndContrastCharacterForCharacter)
{
    auto cells = cells_of(kFour);
    Anova1Result r = analyse_variable(cells, 1);
    services::StringSink sink;
    write_anova1_header(sink, {.data_file_name = "/data/TRIAL", .title = "Wheat trial", .first = 1, .last = 16,
                               .group = 1, .group_description = "Variety", .lo = 1, .hi = 4,
                               .codes = kCodes});
    write_variable_section(sink, true, 2, "Yield", 1, r);
    std::vector<double> c{1, 1, -1, -1};
    write_contrast(sink, 1, c, compute_contrast(cells, c, r.mse, r.table.df_within));
    write_anova1_end(sink, kCodes);
    const char* expected =
        "\n"
        "\n"
        "         Data file: <E>TRIAL</E>\n"
        "          Title: Wheat trial\n"
        "\n"
        "\n"
        "     Function: ANOVA-1\n"
        "     Data case no. 1 to 16\n"
        "\n"
        "     One way ANOVA grouped over variable 1 (Variety)\n"
        "     with values from 1 to 4.\n"
        "\n"
        "     Variable 2 (Yield)\n"
        "\n"
        "\n"
        "      A N A L Y S I S   O F   V A R I A N C E   T A B L E\n"
        "         Degrees of    Sum of           Mean\n"
        "          Freedom      Squares         Square          F-value    Prob.\n"
        "---------------------------------------------------------------------------\n"
        "Between       3         80.937          26.979          51.327    0.0000\n"
        "Within       12          6.307           0.526\n"
        "     ------------------------------------------------------------------\n"
        "Total        15         87.244\n"
        "\n"
        "          Coefficient of Variation = 3.43%\n"
        "\n"
        "       Var.     V A R I A B L E   No. 2\n"
        "        1      Number        Sum      Average          SD          SE\n"
        "     ------------------------------------------------------------------\n"
        "         1      4.00        83.300     20.825         1.05        0.36\n"
        "         2      3.00        73.500     24.500         0.60        0.42\n"
        "         3      5.00        91.500     18.300         0.59        0.32\n"
        "         4      4.00        89.600     22.400         0.55        0.36\n"
        "     ------------------------------------------------------------------\n"
        "     Total     16.00       337.900     21.119         2.41        0.60\n"
        "     Within                                           0.72\n"
        "\n"
        "\n"
        "     Bartlett's test\n"
        "     ---------------\n"
        "     Chi-square = 1.622\n"
        "     Number of Degrees of Freedom = 3\n"
        "     Approximate significance = 0.654\n"
        "\n"
        "\n"
        "     Orthogonal Contrast:\n"
        "     -------------------\n"
        "     Treat.    Coeff.     \n"
        "        1       1.00      \n"
        "        2       1.00      \n"
        "        3      -1.00      \n"
        "        4      -1.00      \n"
        "     \n"
        "\n"
        "     Sum of Squares:     20.701\n"
        "     Effect:              1.156\n"
        "     Error:               0.184\n"
        "     F value:            39.383\n"
        "     Probability:         0.000\n"
        "<FF>";
    EXPECT_EQ(sink.text(), expected);
}

TEST(Anova1Report, EdgeLinesHaveNoImpossibleNumbers)
{
    // One observation per treatment; grand mean 0; all-zero contrast.
    auto cells = cells_of({{-2.0f}, {2.0f}});
    Anova1Result r = analyse_variable(cells, 1);
    services::StringSink sink;
    write_variable_section(sink, false, 3, "x", 1, r);
    std::vector<double> zeros{0, 0};
    write_contrast(sink, 1, zeros, compute_contrast(cells, zeros, r.mse, r.table.df_within));
    const std::string& t = sink.text();
    EXPECT_EQ(t.rfind("\n\n\n\n\n" + std::string(77, '=') + "\n\n\n", 0), 0u);
    EXPECT_NE(t.find("Between       1          8.000           8.000         999.990          \n"), std::string::npos) << t;
    EXPECT_NE(t.find("Coefficient of Variation = ----"), std::string::npos);
    EXPECT_NE(t.find("        1      1.00        -2.000     -2.000        ----        0.00\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Not computed: fewer than two treatments"), std::string::npos);
    EXPECT_NE(t.find("     F value:             0.000\n"), std::string::npos);
    EXPECT_EQ(t.find("Probability"), std::string::npos);
    for (const char* bad : {"nan", "inf", "-0.000"}) EXPECT_EQ(t.find(bad), std::string::npos) << bad;
}

// The coefficient table: t = 7 gives one column of 7 rows; t = 12 two of 6;
// t = 17 three of 5 with treatments 5 and 11 on the last line.
TEST(Anova1Report, ContrastColumns)
{
    auto table = [](int t) {
        std::vector<double> c(static_cast<std::size_t>(t));
        for (int j = 0; j < t; ++j) c[static_cast<std::size_t>(j)] = j;
        services::StringSink sink;
        write_contrast(sink, 0, c, ContrastResult{});
        const std::string& s = sink.text();
        const std::size_t from = s.find("     Treat.");
        return s.substr(from, s.find("\n\n     Sum") - from);
    };
    auto cell = [](int j) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%4d %10.2f      ", j, static_cast<double>(j));
        return std::string(buf);
    };
    const std::string head = "     Treat.    Coeff.     ";
    std::string seven = head + "\n     ";
    for (int j = 0; j < 7; ++j) seven += cell(j) + "\n     ";
    EXPECT_EQ(table(7), seven);
    std::string twelve = head + "Treat.    Coeff.     " + "\n     ";
    for (int i = 0; i < 6; ++i) twelve += cell(i) + cell(6 + i) + "\n     ";
    EXPECT_EQ(table(12), twelve);
    std::string seventeen = head + "Treat.    Coeff.     Treat.    Coeff.     " + "\n     ";
    for (int i = 0; i < 5; ++i) seventeen += cell(i) + cell(6 + i) + cell(12 + i) + "\n     ";
    seventeen += cell(5) + cell(11);
    EXPECT_EQ(table(17), seventeen);
}

} // namespace
