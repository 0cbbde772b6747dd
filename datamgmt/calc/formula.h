#pragma once
// The formula language of CALC, without a screen or a file: the checks and
// rewrites that turn the editor's six rows into a working formula, and the
// evaluator that computes it for one case in single precision.
//
//     Prepared p = prepare_formula(rows, df.nvars());     // stages 1-6
//     if (p.error.empty()) p.formula = rewrite_formula(p.formula);
//     Evaluation check = evaluate(p.formula, nullptr, nullptr);   // 97: refuse
//     ... per case: evaluate(p.formula, &values, &random)
#include <array>
#include <string>

#include "datamgmt/calc/wichmann_hill.h"

namespace datamgmt::calc {

inline constexpr int kRows = 6;
inline constexpr int kRowWidth = 72;
using FormulaRows = std::array<std::string, kRows>;

// The characters a formula may hold (after lower-casing), the blank included.
inline constexpr const char* kAllowed = "abcdefghijklmnopqrstuvwxyz+-*/%^<>=().,1234567890# ";

struct Prepared {
    std::string error;    // the message of the first stage that failed; empty when it passed
    std::string formula;  // "(" rows ")" lower case, references as "v", blanks removed
};

// Joins the rows (trailing blanks removed) into "(" ... ")" and checks the
// parentheses, the length, the characters and the variable numbers
// (1..nvars, read after the blanks are gone, without overflow).
Prepared prepare_formula(const FormulaRows& rows, int nvars);

// A "0" after every "(" followed by "-", then parentheses around the
// operands of "^", then of "*", "/", "%", then of "+", "-", each group from
// left to right; the sign of a number's exponent is no operator.
std::string rewrite_formula(std::string formula);

// The evaluation's view of the data: the current case, its values and
// those of other cases (for LAG and LEAD).
class CaseContext {
public:
    virtual ~CaseContext() = default;
    virtual int current_case() const = 0;
    virtual int ncases() const = 0;
    virtual int nvars() const = 0;
    // Variable n of case c (c == current_case() for a plain reference): 0
    // with the value, 1 when it cannot be read, 2 when it is a text.
    virtual int value(int c, int n, float& out) = 0;
};

enum Status : int {
    status_ok = 0,
    status_fatal = 1,
    status_syntax = 97,
    status_case = 98,    // this case only, message set
    status_bounds = 99,  // this case only, reference: a function's name or a message ending in "."
};

struct Evaluation {
    int status = status_ok;
    std::string message;  // 1, 97, 98: the message; 99: the reference text
    float value = 0.0f;
    bool missing = false;  // a reference gave the missing value
};

// Evaluates the rewritten formula. values null: check mode (every variable
// 2.0, the case number 1.0, no random numbers drawn).
Evaluation evaluate(const std::string& formula, CaseContext* values, WichmannHill* random);

// The text shown for a status 99 in case c.
std::string bounds_message(const std::string& reference, int c);

// What CALC keeps for the program run: the editor's rows and the random
// generator.
struct CalcSession {
    FormulaRows rows;
    WichmannHill random;
};

} // namespace datamgmt::calc
