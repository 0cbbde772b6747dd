// Evaluation of the case-selection criteria by getcase.
#include <gtest/gtest.h>

#include "datafile/data_file.h"
#include "datafile/missing_value.h"
#include "datafile/selection.h"
#include "tests/fixtures/fixture.h"

namespace {

using datafile::Criterion;
using datafile::DataFilePtr;

// Variables: 1 numeric, 2 text, 3 numeric, 4 text.
const char* kTable = "var N 5.1 A\nvar T 8 Name\nvar N 5.1 B\nvar T 8 Other\ndata\n"
                     "1   Sanilac  1   San\n"
                     "2   S        3   San\n"
                     ".   .        .   .\n"
                     "4   Bonus    .   Zed\n"
                     "5   San      5   Sanilac\n"
                     "6   AB       2   ABC\n";

Criterion crit(int kind, int first, int second = 0, double number = 0, int flags = 0,
               std::string text = {})
{
    Criterion c;
    c.kind = static_cast<std::int16_t>(kind);
    c.first = static_cast<std::int16_t>(first);
    c.second = static_cast<std::int16_t>(second);
    c.number = number;
    c.flags = static_cast<std::int16_t>(flags);
    c.text = std::move(text);
    return c;
}

class Selection : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::build_data_file(dir / "sel", kTable);
        ASSERT_EQ(datafile::initdfn(df, dir / "sel"), 0);
    }
    void TearDown() override { datafile::clear_selection(); }

    // The case-selected flags of all cases, as getcase leaves them.
    std::string flags(std::vector<Criterion> criteria)
    {
        datafile::set_selection(std::move(criteria));
        std::string out;
        for (int n = 1; n <= df->ncases(); ++n) {
            EXPECT_EQ(datafile::getcase(*df, n), 0);
            out += static_cast<char>('0' + datafile::case_selected());
        }
        return out;
    }

    fixtures::TempDir dir;
    DataFilePtr df;
};

TEST_F(Selection, NoSelectionSelectsEveryCase)
{
    EXPECT_FALSE(datafile::selection_active());
    for (int n = 1; n <= 6; ++n) {
        ASSERT_EQ(datafile::getcase(*df, n), 0);
        EXPECT_EQ(datafile::case_selected(), 1);
    }
}

struct Row {
    const char* what;
    std::vector<Criterion> criteria;
    const char* expected;  // flag of cases 1..6
};

TEST_F(Selection, Criteria)
{
    using namespace datafile;
    const int num = kOperandConstant, var = kOperandVariable;
    const float m = missing_value();
    const Row rows[] = {
        {"exclude even cases", {crit(7, 2, 0)}, "101010"},
        {"exclude all, include 4n+1", {crit(6, 0), crit(1, 4, 1)}, "100010"},
        {"one case", {crit(6, 0), crit(2, 3)}, "001000"},
        {"range, then exclude case 3", {crit(6, 0), crit(5, 2, 4), crit(8, 3)}, "010100"},
        {"last match decides", {crit(8, 2), crit(0, 0)}, "111111"},
        {"comment is ignored", {crit(6, 0), crit(12, 0, 0, 0, 0, "note")}, "000000"},
        {"divisor 0 never matches", {crit(7, 0, 0)}, "111111"},
        {"A > 2 skips missing", {crit(6, 0), crit(3, 1, 0, 2.0, num | kOpGreater)}, "000111"},
        {"A <= 2", {crit(6, 0), crit(3, 1, 0, 2.0, num | kOpLessEqual)}, "110000"},
        {"A = missing", {crit(9, 1, 0, m, num | kOpEqual)}, "110111"},
        {"A <> missing", {crit(6, 0), crit(3, 1, 0, m, num | kOpNotEqual)}, "110111"},
        {"A < missing never", {crit(6, 0), crit(3, 1, 0, m, num | kOpLess)}, "000000"},
        {"A = B, missing equals missing", {crit(6, 0), crit(3, 1, 0, 3, var | kOpEqual)}, "101010"},
        {"A > B, missing B", {crit(6, 0), crit(3, 1, 0, 3, var | kOpGreater)}, "000001"},
        {"A = text var: missing", {crit(6, 0), crit(3, 1, 0, 2, var | kOpEqual)}, "001000"},
        {"constant in single precision", {crit(6, 0), crit(3, 1, 0, 1.00000001, num | kOpEqual)}, "100000"},
        {"numeric test on text var", {crit(6, 0), crit(3, 2, 0, 1.0, num | kOpNotEqual)}, "000000"},
        {"text = \"San\"", {crit(6, 0), crit(4, 2, 0, 0, kOpEqual, "San")}, "110010"},
        {"text > \"Bonus\"", {crit(6, 0), crit(4, 2, 0, 0, kOpGreater, "Bonus")}, "110010"},
        {"empty text < anything", {crit(6, 0), crit(4, 2, 0, 0, kOpLess, "A")}, "001000"},
        {"empty = empty", {crit(6, 0), crit(4, 2, 0, 0, kOpEqual, "")}, "001000"},
        {"text test on numeric var", {crit(6, 0), crit(4, 1, 0, 0, kOpNotEqual, "x")}, "000000"},
        {"text var = text var", {crit(6, 0), crit(3, 2, 0, 4, var | kOpEqual)}, "111011"},
        {"text var with constant", {crit(6, 0), crit(3, 2, 0, 4, num | kOpEqual)}, "000000"},
        {"no such variable", {crit(6, 0), crit(3, 9, 0, 1, num | kOpNotEqual)}, "000000"},
        // The remaining operators, each operand kind, and the exclude forms
        // of the variable, text and range tests (worked out by hand).
        {"A >= 2", {crit(6, 0), crit(3, 1, 0, 2.0, num | kOpGreaterEqual)}, "010111"},
        {"A < 4", {crit(6, 0), crit(3, 1, 0, 4.0, num | kOpLess)}, "110000"},
        {"A <> B", {crit(6, 0), crit(3, 1, 0, 3, var | kOpNotEqual)}, "010101"},
        {"A >= B", {crit(6, 0), crit(3, 1, 0, 3, var | kOpGreaterEqual)}, "100011"},
        {"text >= \"San\"", {crit(6, 0), crit(4, 2, 0, 0, kOpGreaterEqual, "San")}, "110010"},
        {"text <= \"Bonus\"", {crit(6, 0), crit(4, 2, 0, 0, kOpLessEqual, "Bonus")}, "001101"},
        {"text <> \"San\"", {crit(6, 0), crit(4, 2, 0, 0, kOpNotEqual, "San")}, "001101"},
        {"text var < text var", {crit(6, 0), crit(3, 2, 0, 4, var | kOpLess)}, "000100"},
        {"exclude A > 4", {crit(9, 1, 0, 4.0, num | kOpGreater)}, "111100"},
        {"exclude text = \"S\"", {crit(10, 2, 0, 0, kOpEqual, "S")}, "001101"},
        {"exclude range 2 to 5", {crit(11, 2, 5)}, "100001"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(flags(r.criteria), r.expected) << r.what;
}

TEST_F(Selection, EvaluateWithoutAFileTestsOnlyCaseNumbers)
{
    using namespace datafile;
    const std::vector<Criterion> c = {crit(6, 0), crit(1, 5, 0), crit(3, 1, 0, 0, kOperandConstant | kOpNotEqual)};
    EXPECT_EQ(evaluate_selection(c, nullptr, 10), 1);
    EXPECT_EQ(evaluate_selection(c, nullptr, 11), 0);
}

} // namespace
