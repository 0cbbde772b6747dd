#include "datamgmt/calc/formula.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "datafile/missing_value.h"
#include "ui/format/fmt.h"

namespace datamgmt::calc {

namespace {

constexpr std::string_view kOperators = "+-*/%^<>=";
// The largest magnitude a data file's MBF number holds is just below 2^127.
constexpr double kLargest = 1.7014118346046923e38;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return c >= 'a' && c <= 'z'; }
bool is_operator(char c) { return c != '\0' && kOperators.find(c) != std::string_view::npos; }

// A sign right after the "e" of a number's exponent ("1.5e-3") belongs to
// the number.
bool is_exponent_sign(const std::string& f, std::size_t i)
{
    if ((f[i] != '-' && f[i] != '+') || i < 2 || f[i - 1] != 'e')
        return false;
    std::size_t j = i - 1;
    bool digits = false;
    while (j > 0 && (is_digit(f[j - 1]) || f[j - 1] == '.')) {
        digits = digits || is_digit(f[j - 1]);
        --j;
    }
    return digits && (j == 0 || !(is_letter(f[j - 1]) || f[j - 1] == '#'));
}

bool splits(const std::string& f, std::size_t i)
{
    return (is_operator(f[i]) && !is_exponent_sign(f, i)) || f[i] == ',';
}

} // namespace

Prepared prepare_formula(const FormulaRows& rows, int nvars)
{
    Prepared out;
    std::string f = "(";
    for (const std::string& r : rows) {
        std::size_t n = r.find_last_not_of(' ');
        f += n == std::string::npos ? std::string() : r.substr(0, n + 1);
    }
    f += ")";
    long open = 0, close = 0;
    for (char c : f) {
        open += c == '(';
        close += c == ')';
    }
    if (open != close) {
        out.error = ui::fmt("ERROR: You have more %s parenthesis than %s.", open > close ? "left" : "right",
                            open > close ? "right" : "left");
        return out;
    }
    if (f.size() <= 2) {
        out.error = "ERROR: What kind of formula is that???";
        return out;
    }
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(f[i])));
        f[i] = c;
        if (std::string_view(kAllowed).find(c) == std::string_view::npos || c == '\0') {
            out.error = ui::fmt("ERROR: Illegal character '%c' found at position %d.", c, static_cast<int>(i));
            return out;
        }
    }
    for (std::size_t i = 0; i < f.size(); ++i)
        if ((f[i] == 'v' || f[i] == 'w') && (i == 0 || f[i - 1] != 'a'))
            f[i] = 'v';
    std::string packed;
    for (char c : f)
        if (c != ' ')
            packed += c;
    // The numbers are read once the blanks are gone ("V 1" is V1), and a
    // long digit string counts as too large, never as a wrapped number.
    for (std::size_t i = 0; i < packed.size(); ++i) {
        if (packed[i] != 'v' || (i > 0 && packed[i - 1] == 'a') || i + 1 >= packed.size() || !is_digit(packed[i + 1]))
            continue;
        std::size_t j = i + 1;
        long n = 0;
        while (j < packed.size() && is_digit(packed[j])) {
            if (n <= 1000000)
                n = n * 10 + (packed[j] - '0');
            ++j;
        }
        if (n < 1 || n > nvars) {
            const std::string digits = n > 1000000 ? packed.substr(i + 1, j - i - 1) : std::to_string(n);
            out.error = "ERROR: You refer to variable " + digits + " but you only have " + std::to_string(nvars) +
                        " varibles";
            return out;
        }
    }
    out.formula = std::move(packed);
    return out;
}

std::string rewrite_formula(std::string f)
{
    for (std::size_t i = 0; i + 1 < f.size(); ++i)
        if (f[i] == '(' && f[i + 1] == '-')
            f.insert(i + 1, 1, '0');
    for (std::string_view group : {std::string_view("^"), std::string_view("*/%"), std::string_view("+-")}) {
        for (std::size_t i = 0; i < f.size(); ++i) {
            if (group.find(f[i]) == std::string_view::npos || is_exponent_sign(f, i))
                continue;
            // The left operand: back to an unmatched "(", an operator or
            // comma at depth 0, or the start.
            std::size_t left = 0;
            int depth = 0;
            for (std::size_t j = i; j-- > 0;) {
                const char c = f[j];
                if (c == ')') {
                    ++depth;
                } else if (c == '(') {
                    if (depth == 0) {
                        left = j + 1;
                        break;
                    }
                    --depth;
                } else if (depth == 0 && splits(f, j)) {
                    left = j + 1;
                    break;
                }
            }
            std::size_t right = f.size();
            depth = 0;
            for (std::size_t j = i + 1; j < f.size(); ++j) {
                const char c = f[j];
                if (c == '(') {
                    ++depth;
                } else if (c == ')') {
                    if (depth == 0) {
                        right = j;
                        break;
                    }
                    --depth;
                } else if (depth == 0 && splits(f, j)) {
                    right = j;
                    break;
                }
            }
            f.insert(right, 1, ')');
            f.insert(left, 1, '(');
            ++i;  // the operator moved one place on
        }
    }
    return f;
}

std::string bounds_message(const std::string& reference, int c)
{
    if (!reference.empty() && reference.back() == '.')
        return ui::fmt("Error in case number %d: %s", c, reference.c_str());
    std::string name = reference;
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return ui::fmt("Argument out of bounds for %s function.", name.c_str());
}

namespace {

enum Function {
    f_abs, f_acos, f_acot, f_acsc, f_asec, f_asin, f_atan, f_atan2, f_ave, f_bess0, f_bess1, f_cos, f_cot,
    f_csc, f_exp, f_fract, f_fact, f_int, f_lag, f_lead, f_ln, f_log, f_max, f_mb, f_min, f_rand, f_round,
    f_rnorm, f_sec, f_sin, f_sqrt, f_tan, f_count
};

constexpr std::array<const char*, f_count> kNames{
    "abs", "acos", "acot", "acsc", "asec", "asin", "atan", "atan2", "ave", "bess0", "bess1",
    "cos", "cot", "csc", "exp", "fract", "fact", "int", "lag", "lead", "ln", "log",
    "max", "mb", "min", "rand", "round", "rnorm", "sec", "sin", "sqrt", "tan"};

struct Stop {
    int status;
    std::string message;
};

class Evaluator {
public:
    Evaluator(const std::string& f, CaseContext* values, WichmannHill* random)
        : f_(f), values_(values), random_(random)
    {
    }

    Evaluation run()
    {
        Evaluation e;
        try {
            p_ = 0;
            const float v = expr();
            if (comma_ || p_ != f_.size())
                syntax_error();
            e.value = v;
        } catch (const Stop& s) {
            e.status = s.status;
            e.message = s.message;
        }
        e.missing = missing_;
        return e;
    }

private:
    char at(std::size_t i) const { return i < f_.size() ? f_[i] : '\0'; }
    bool check_mode() const { return values_ == nullptr; }

    [[noreturn]] void syntax_error() const
    {
        if (p_ >= f_.size())
            throw Stop{status_syntax, ui::fmt("Syntax Error at position %d (end of formula).", static_cast<int>(p_))};
        throw Stop{status_syntax,
                   ui::fmt("Syntax Error at position %d (character '%c').", static_cast<int>(p_), f_[p_])};
    }
    [[noreturn]] static void out_of_bounds(const char* reference) { throw Stop{status_bounds, reference}; }

    // A value the data file can hold, or a case error naming where it came from.
    static float narrow(double x, const char* reference)
    {
        if (!std::isfinite(x) || std::fabs(x) >= kLargest)
            out_of_bounds(reference);
        return static_cast<float>(x);
    }

    // E: advances past the character at p (an opening parenthesis, an
    // operator or a comma), reads an operand and what follows it. A ")" is
    // consumed, a "," is left for the caller (comma_ tells which).
    float expr()
    {
        ++p_;
        const float left = operand();
        const char c = at(p_);
        if (c == ')') {
            ++p_;
            comma_ = false;
            return left;
        }
        if (c == ',') {
            comma_ = true;
            return left;
        }
        if (!is_operator(c)) {
            if (c == '\0')
                syntax_error();
            throw Stop{status_syntax, ui::fmt("Unrecognized binary operator '%c'", c)};
        }
        const float right = expr();
        return combine(c, left, right);
    }

    float combine(char op, float l, float r) const
    {
        constexpr const char* kRange = "Result too large for the data file.";
        switch (op) {
        case '+': return narrow(static_cast<double>(l + r), kRange);
        case '-': return narrow(static_cast<double>(l - r), kRange);
        case '*': return narrow(static_cast<double>(l * r), kRange);
        case '/':
            if (r == 0.0f)
                out_of_bounds("Division by zero.");
            return narrow(static_cast<double>(l / r), kRange);
        case '%':
            if (r == 0.0f)
                out_of_bounds("Cannot perform modulo zero operation.");
            return static_cast<float>(std::fmod(static_cast<double>(l), static_cast<double>(r)));
        case '^': {
            double e = r;
            if (l < 0.0f) {
                if (std::fabs(e - std::nearbyint(e)) > 0.01)
                    out_of_bounds("Non-integral negative power.");
                e = std::nearbyint(e);
            }
            return narrow(std::pow(static_cast<double>(l), e), kRange);
        }
        case '<': return l < r ? 1.0f : 0.0f;
        case '>': return l > r ? 1.0f : 0.0f;
        default: return std::fabs(l - r) < 0.0001f ? 1.0f : 0.0f;  // '='
        }
    }

    float operand()
    {
        const char c = at(p_);
        if (c == '(') {
            const float v = expr();
            if (comma_)
                syntax_error();
            return v;
        }
        if (c == 'v') {
            if (is_digit(at(p_ + 1))) {
                ++p_;
                long n = 0;
                while (is_digit(at(p_))) {
                    if (n <= 1000000)
                        n = n * 10 + (at(p_) - '0');
                    ++p_;
                }
                return variable(n);
            }
            if (at(p_ + 1) == '(') {
                // V(expr): the expression's whole part is the variable number.
                ++p_;
                const float n = expr();
                if (comma_)
                    syntax_error();
                if (!check_mode() && n == datafile::missing_value())
                    throw Stop{status_case, ui::fmt("You have a missing value as a variable number in case %d.",
                                                    values_->current_case())};
                return variable(static_cast<long>(n));
            }
            syntax_error();
        }
        if (c == '#') {
            ++p_;
            return check_mode() ? 1.0f : static_cast<float>(values_->current_case());
        }
        if (is_digit(c) || c == '.' || ((c == '-' || c == '+') && is_digit(at(p_ + 1))))
            return number();
        if (is_letter(c))
            return function();
        syntax_error();
    }

    float number()
    {
        const std::size_t start = p_;
        if (at(p_) == '-' || at(p_) == '+')
            ++p_;
        while (is_digit(at(p_))) ++p_;
        if (at(p_) == '.') {
            ++p_;
            while (is_digit(at(p_))) ++p_;
        }
        std::string text = f_.substr(start, p_ - start);
        if (at(p_) == 'e') {
            ++p_;
            std::string exponent;
            if (at(p_) == '-' || at(p_) == '+')
                exponent += f_[p_++];
            while (is_digit(at(p_))) exponent += f_[p_++];
            if (exponent.empty() || exponent == "-" || exponent == "+")
                exponent = "0";
            text += "e" + exponent;
        }
        if (text == "." || text == "-." || text == "+.") {
            p_ = start;
            syntax_error();
        }
        const float v = std::strtof(text.c_str(), nullptr);
        if (!std::isfinite(v) || std::fabs(static_cast<double>(v)) >= kLargest) {
            p_ = start;
            syntax_error();
        }
        return v;
    }

    float variable(long n)
    {
        if (check_mode())
            return 2.0f;
        return read_value(values_->current_case(), n);
    }

    float read_value(int c, long n)
    {
        float v = 0.0f;
        const int rc = n >= 1 && n <= values_->nvars() ? values_->value(c, static_cast<int>(n), v) : 1;
        if (rc == 1)
            throw Stop{status_fatal, ui::fmt("Error reading variable number %ld", n)};
        if (rc == 2)
            throw Stop{status_fatal, ui::fmt("For that formula, variable %ld must be numeric.", n)};
        if (v == datafile::missing_value())
            missing_ = true;
        return v;
    }

    int lookup(const std::string& name) const
    {
        if (name == "atan")
            return f_atan;
        int found = -1, matches = 0;
        for (int i = 0; i < f_count; ++i)
            if (std::string_view(kNames[static_cast<std::size_t>(i)]).starts_with(name)) {
                found = i;
                ++matches;
            }
        std::string upper = name;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (matches == 0)
            throw Stop{status_syntax, ui::fmt("Unrecognized function: %s.", upper.c_str())};
        if (matches > 1)
            throw Stop{status_syntax, ui::fmt("Ambiguous function: %s.", upper.c_str())};
        return found;
    }

    float function()
    {
        const std::size_t start = p_;
        while (is_letter(at(p_)) || is_digit(at(p_))) ++p_;
        const int fn = lookup(f_.substr(start, p_ - start));
        if (fn == f_mb) {
            if (at(p_) == '(' && at(p_ + 1) == ')')
                p_ += 2;
            return check_mode() ? 1.0f : static_cast<float>(values_->current_case());
        }
        if (at(p_) != '(')
            syntax_error();
        const bool list = fn == f_ave || fn == f_max || fn == f_min;
        std::vector<float> args;
        for (;;) {
            if (list && args.size() == 50)
                throw Stop{status_fatal, "Maximum 50 arguments to min, max, or ave."};
            args.push_back(expr());
            if (!comma_)
                break;
        }
        const std::size_t want =
            fn == f_atan2 || fn == f_bess0 || fn == f_bess1 || fn == f_lag || fn == f_lead || fn == f_rnorm ? 2 : 1;
        if (!list && args.size() != want) {
            --p_;
            syntax_error();
        }
        return apply(fn, args);
    }

    static bool near_whole(double t) { return std::fabs(t - std::nearbyint(t)) <= 0.01; }

    float apply(int fn, const std::vector<float>& a)
    {
        const char* name = kNames[static_cast<std::size_t>(fn)];
        const double x = a[0];
        switch (fn) {
        case f_abs: return std::fabs(a[0]);
        case f_acos:
        case f_asin:
            if (std::fabs(x) > 1.0)
                out_of_bounds(name);
            return narrow(fn == f_acos ? std::acos(x) : std::asin(x), name);
        case f_acot: return narrow(std::atan(1.0 / x), name);
        case f_acsc:
        case f_asec:
            if (std::fabs(x) < 1.0)
                out_of_bounds(name);
            return narrow(fn == f_acsc ? std::asin(1.0 / x) : std::acos(1.0 / x), name);
        case f_atan: return narrow(std::atan(x), name);
        case f_atan2: return narrow(std::atan2(x, static_cast<double>(a[1])), name);
        case f_ave:
        case f_max:
        case f_min: {
            float r = a[0];
            for (std::size_t i = 1; i < a.size(); ++i) {
                if (fn == f_ave)
                    r = narrow(static_cast<double>(r + a[i]), name);
                else if (fn == f_max ? a[i] > r : a[i] < r)
                    r = a[i];
            }
            return fn == f_ave ? r / static_cast<float>(a.size()) : r;
        }
        case f_bess0:
        case f_bess1: {
            const double v = a[1];
            if (v <= 0.0)
                out_of_bounds(name);
            const int n = static_cast<int>(a[0]);
            return narrow(fn == f_bess0 ? ::jn(n, v) : ::yn(n, v), name);
        }
        case f_cos: return narrow(std::cos(x), name);
        case f_sin: return narrow(std::sin(x), name);
        case f_tan:
        case f_sec:
            if (near_whole(x / M_PI + 0.5))
                out_of_bounds(name);
            return narrow(fn == f_tan ? std::tan(x) : 1.0 / std::cos(x), name);
        case f_cot:
        case f_csc:
            if (near_whole(x / M_PI))
                out_of_bounds(name);
            return narrow(fn == f_cot ? 1.0 / std::tan(x) : 1.0 / std::sin(x), name);
        case f_exp: return narrow(std::exp(x), name);
        case f_fract: return a[0] - std::floor(a[0]);
        case f_fact: {
            if (x < 0.0 || x > 40.0 || !near_whole(x))
                out_of_bounds(name);
            // The nearest whole number: a computed 2.9999998 is 3.
            const int n = static_cast<int>(std::nearbyint(x));
            float r = 1.0f;
            for (int i = 2; i <= n; ++i) r = narrow(static_cast<double>(r * static_cast<float>(i)), name);
            return r;
        }
        case f_int: return std::floor(a[0]);
        case f_round: return std::floor(a[0] + 0.5f);
        case f_ln:
        case f_log:
            if (x <= 0.0)
                out_of_bounds(name);
            return narrow(fn == f_ln ? std::log(x) : std::log10(x), name);
        case f_sqrt:
            if (x < 0.0)
                out_of_bounds(name);
            return narrow(std::sqrt(x), name);
        case f_rand:
            if (check_mode())
                return a[0];
            return narrow(random_->next() * x, name);
        case f_rnorm: {
            if (check_mode())
                return a[0];
            const double u1 = random_->next();
            const double u2 = random_->next();
            return narrow(x + std::sqrt(-2.0 * a[1] * std::log(u1)) * std::cos(6.2831852 * u2), name);
        }
        case f_lag:
        case f_lead: {
            if (check_mode())
                return 2.0f;
            const long n = static_cast<long>(std::floor(x));
            const long k = static_cast<long>(std::floor(static_cast<double>(a[1]) + 0.5));
            const long c = values_->current_case() + (fn == f_lag ? -k : k);
            if (n < 1 || n > values_->nvars() || c < 1 || c > values_->ncases()) {
                missing_ = true;
                return datafile::missing_value();
            }
            return read_value(static_cast<int>(c), n);
        }
        default: return 0.0f;
        }
    }

    const std::string& f_;
    CaseContext* values_;
    WichmannHill* random_;
    std::size_t p_ = 0;
    bool comma_ = false;
    bool missing_ = false;
};

} // namespace

Evaluation evaluate(const std::string& formula, CaseContext* values, WichmannHill* random)
{
    return Evaluator(formula, values, random).run();
}

} // namespace datamgmt::calc
