// CALC's formula language: editor refusals, the rewrites, the evaluator's
// values and statuses. Expected values: calc_expected.py (step by step in
// float32) and calc_expected.R (Bessel functions); the first uniform draws
// are R's Wichmann-Hill with the seeds 179, 38, 2661.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "datafile/missing_value.h"
#include "datamgmt/calc/formula.h"

namespace {

using namespace datamgmt::calc;

// Three cases of six variables; variable 5 is missing everywhere and
// variable 6 is a text. The current case is 2.
class Cases : public CaseContext {
public:
    int current_case() const override { return 2; }
    int ncases() const override { return 3; }
    int nvars() const override { return 6; }
    int value(int c, int n, float& out) override
    {
        if (n == 6)
            return 2;
        static const float v[3][5] = {{1, 0, 0, 0, 0}, {2.5f, -4, 10, 10.00005f, 0}, {7, 0, 0, 0, 0}};
        out = n == 5 ? datafile::missing_value() : v[c - 1][n - 1];
        return 0;
    }
};

Evaluation run(const std::string& text, WichmannHill* random = nullptr)
{
    FormulaRows rows{};
    rows[0] = text;
    const Prepared p = prepare_formula(rows, 6);
    EXPECT_EQ(p.error, "") << text;
    const std::string w = rewrite_formula(p.formula);
    Cases cases;
    WichmannHill own;
    return evaluate(w, &cases, random ? random : &own);
}

TEST(CalcFormula, ValuesInSinglePrecision)
{
    struct Row {
        const char* formula;
        float value;
    } rows[] = {
        // Worked by hand.
        {"-V1", -2.5f}, {"2^3^2", 64}, {"V1<V2<V3", 0}, {"V2<V3<V1", 1}, {"1.5e2", 150}, {"1.5E+2/3", 50},
        {"V3=V4", 1}, {"V3=V4+1", 0}, {"SQ(16)", 4}, {"MAX(V1-1,V2)", 1.5f}, {"MIN(3,V1,V3)", 2.5f},
        {"FACT(3)", 6}, {"FACT(2.995)", 6}, {"FACT(0)", 1}, {"LAG(1,1)", 1}, {"LEAD(1,0.6)", 7}, {"LAG(1,0)", 2.5f},
        {"10%3", 1}, {"-7%3", -1}, {"INT(-2.5)", -3}, {"ROUND(2.5)", 3}, {"ROUND(-2.5)", -2},
        {"FRACT(94.125)", 0.125f}, {"ABS(V2)", 4}, {"#", 2}, {"MB", 2}, {"MB*#", 4}, {"V(1+1)", -4},
        {"(-2)^3", -8}, {"(-2)^2.995", -8}, {"2+3*4-5", 9}, {"10-4-3", 3}, {"2*(3+4)", 14}, {"w1 + V 2", -1.5f},
        {"2*3^2", 18}, {"8/4/2", 1}, {"1-2<3", 1}, {"ave(1, 2, 3)", 2},
        // calc_expected.py
        {"V1+V2*V3", -37.5f}, {"1.5e-2*4", 0.0599999987f}, {"ATAN(1)", 0.785398185f}, {"AVE(V1,V2)*2", -1.5f},
        {"ATAN2(1,-1)", 2.3561945f}, {"EXP(1)", 2.71828175f}, {"ACOS(0.5)", 1.04719758f},
        {"ASIN(0.5)", 0.52359879f}, {"ACOT(2)", 0.463647604f}, {"ASEC(2)", 1.04719758f},
        {"ACSC(2)", 0.52359879f}, {"COS(1)", 0.540302277f}, {"SIN(1)", 0.841470957f}, {"TAN(1)", 1.55740774f},
        {"SEC(1)", 1.85081577f}, {"CSC(1)", 1.18839514f}, {"COT(1)", 0.642092645f}, {"(2)^0.5", 1.41421354f},
        {"LOG(V3+5)", 1.17609131f}, {"LN(V3)", 2.30258512f}, {"FACT(33)", 8.68331851e+36f},
        // calc_expected.R
        {"BESS0(1,2.5)", static_cast<float>(0.497094102464274)},
        {"BESS1(0,2.5)", static_cast<float>(0.498070359615232)},
        {"BESS0(3.9,7)", static_cast<float>(-0.167555587995334)},
        {"BESS1(2,0.5)", static_cast<float>(-5.441370837174267)},
    };
    for (const Row& r : rows) {
        const Evaluation e = run(r.formula);
        EXPECT_EQ(e.status, 0) << r.formula << ": " << e.message;
        EXPECT_FALSE(e.missing) << r.formula;
        EXPECT_EQ(e.value, r.value) << r.formula;
    }
}

TEST(CalcFormula, MissingValuesSetTheFlag)
{
    for (const char* f : {"V5*0", "LAG(1,2)", "LEAD(1,2)", "LAG(7,1)", "LAG(5,1)", "MAX(1,V5)"}) {
        const Evaluation e = run(f);
        EXPECT_EQ(e.status, 0) << f;
        EXPECT_TRUE(e.missing) << f;
    }
}

TEST(CalcFormula, StatusesAndMessages)
{
    std::string fifty_one = "AVE(1";
    for (int i = 0; i < 50; ++i) fifty_one += ",1";
    fifty_one += ")";
    struct Row {
        std::string formula;
        int status;
        std::string message;
    } rows[] = {
        {"1/0", 99, "Division by zero."},
        {"V1%0", 99, "Cannot perform modulo zero operation."},
        {"(-2)^0.5", 99, "Non-integral negative power."},
        {"SQRT(V2)", 99, "sqrt"},
        {"LN(0)", 99, "ln"},
        {"LOG(-1)", 99, "log"},
        {"ACOS(2)", 99, "acos"},
        {"ASEC(0.5)", 99, "asec"},
        {"TAN(1.5707964)", 99, "tan"},
        {"SEC(-1.5707964)", 99, "sec"},
        {"COT(0)", 99, "cot"},
        {"CSC(3.1415927)", 99, "csc"},
        {"FACT(4.5)", 99, "fact"},
        {"FACT(41)", 99, "fact"},
        {"FACT(-1)", 99, "fact"},
        {"FACT(34)", 99, "fact"},  // beyond what a data file holds
        {"EXP(100)", 99, "exp"},
        {"BESS0(1,0)", 99, "bess0"},
        {"BESS1(100,0.1)", 99, "bess1"},
        {"1e30*1e30", 99, "Result too large for the data file."},
        {"V6", 1, "For that formula, variable 6 must be numeric."},
        {"LAG(6,1)", 1, "For that formula, variable 6 must be numeric."},
        {"V(#+10)", 1, "Error reading variable number 12"},
        {fifty_one, 1, "Maximum 50 arguments to min, max, or ave."},
        {"V(V5)", 98, "You have a missing value as a variable number in case 2."},
        {"CO(0)", 97, "Ambiguous function: CO."},
        {"XYZ(1)", 97, "Unrecognized function: XYZ."},
        {"2*-3", 97, "Syntax Error at position 5 (character ')')."},
        {"MAX()", 97, "Syntax Error at position 5 (character ')')."},
        {"SQRT(1,2)", 97, "Syntax Error at position 9 (character ')')."},
        {"ATAN2(1)", 97, "Syntax Error at position 8 (character ')')."},
        {"1)<(2", 97, "Syntax Error at position 3 (character '<')."},
        {"V1V2", 97, "Unrecognized binary operator 'v'"},
        {"1e99", 97, "Syntax Error at position 1 (character '1')."},
        {"V", 97, "Syntax Error at position 1 (character 'v')."},
    };
    for (const Row& r : rows) {
        const Evaluation e = run(r.formula);
        EXPECT_EQ(e.status, r.status) << r.formula;
        EXPECT_EQ(e.message, r.message) << r.formula;
    }
    EXPECT_EQ(bounds_message("sqrt", 7), "Argument out of bounds for SQRT function.");
    EXPECT_EQ(bounds_message("Division by zero.", 7), "Error in case number 7: Division by zero.");
}

TEST(CalcFormula, TheCheckUsesDummiesAndDrawsNoRandomNumbers)
{
    WichmannHill random;
    FormulaRows rows{};
    rows[0] = "RAND(1)+RNORM(0,1)+V(V1)+LAG(99,1)+#";
    const Prepared p = prepare_formula(rows, 6);
    ASSERT_EQ(p.error, "");
    const Evaluation check = evaluate(rewrite_formula(p.formula), nullptr, &random);
    EXPECT_EQ(check.status, 0) << check.message;
    EXPECT_EQ(random.state(), (std::array<int, 3>{179, 38, 2661}));
    // The first draws of the program run, as R's Wichmann-Hill gives them.
    EXPECT_EQ(run("RAND(10)", &random).value, 1.45271146f);
    EXPECT_EQ(run("RAND(10)", &random).value, 1.38647807f);
    EXPECT_EQ(run("RNORM(5,4)", &random).value, 5.9896822f);
}

TEST(CalcFormula, EditorRefusals)
{
    struct Row {
        std::vector<std::string> rows;
        std::string error;
    } rows[] = {
        {{"(V1"}, "ERROR: You have more left parenthesis than right."},
        {{"V1)", ""}, "ERROR: You have more right parenthesis than left."},
        {{"", "   "}, "ERROR: What kind of formula is that???"},
        {{"V1$2"}, "ERROR: Illegal character '$' found at position 3."},
        {{"1+", "V1;"}, "ERROR: Illegal character ';' found at position 5."},
        {{"V7"}, "ERROR: You refer to variable 7 but you only have 6 varibles"},
        {{"V 0"}, "ERROR: You refer to variable 0 but you only have 6 varibles"},
        {{"V1", "2"}, "ERROR: You refer to variable 12 but you only have 6 varibles"},
        {{"V99999999999999999999"},
         "ERROR: You refer to variable 99999999999999999999 but you only have 6 varibles"},
    };
    for (const Row& r : rows) {
        FormulaRows f{};
        for (std::size_t i = 0; i < r.rows.size(); ++i) f[i] = r.rows[i];
        EXPECT_EQ(prepare_formula(f, 6).error, r.error) << r.rows[0];
    }
}

TEST(CalcFormula, Rewrites)
{
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {
        {"(-v1)", "((0-v1))"},
        {"(2^3^2)", "(((2^3)^2))"},
        {"(1.5e-2*2)", "((1.5e-2*2))"},
        {"(1e+2-v1e)", "((1e+2-v1e))"},
        {"(v1<v2+v3)", "(v1<(v2+v3))"},
        {"(max(v1-1,v2))", "(max((v1-1),v2))"},
        {"(2*-3)", "(((2*)-3))"},
    };
    for (const Row& r : rows) EXPECT_EQ(rewrite_formula(r.in), r.out) << r.in;
}

} // namespace
