#include "datamgmt/select/statement.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "datafile/missing_value.h"
#include "ui/format/fmt.h"

namespace datamgmt::select {

namespace {

using datafile::Criterion;

constexpr const char* kSymbols[] = {"", "=", ">", ">=", "<", "<=", "<>"};
constexpr const char* kNumericWords[] = {"",          "equal to",          "greater than", "greater than or equal to",
                                         "less than", "less than or equal to", "not equal to"};
constexpr const char* kTextWords[] = {"",
                                      "equal to",
                                      "after (alphabetically)",
                                      "equal to or after (alphabetically)",
                                      "before (alphabetically)",
                                      "equal to or before (alphabetically)",
                                      "not equal to"};
// "Is ... to what????": the relation without its closing "to".
constexpr const char* kAskWords[] = {"",          "equal",             "greater than", "greater than or equal",
                                     "less than", "less than or equal", "not equal"};

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Case numbers and variable numbers are 16-bit in the records: a larger
// number would select other cases than the ones typed.
constexpr const char* kTooLarge = "Numbers of cases and variables go up to 32767";

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[pos_]; }
    std::size_t pos() const { return pos_; }
    void advance() { ++pos_; }
    void skip_spaces()
    {
        while (!at_end() && is_space(text_[pos_])) ++pos_;
    }
    // Digits from here; nullopt when there are none; a number above 32767
    // reads as 32768 (refused by the caller).
    std::optional<long> digits()
    {
        if (at_end() || !is_digit(peek())) return std::nullopt;
        long value = 0;
        for (; !at_end() && is_digit(peek()); ++pos_)
            value = std::min<long>(value * 10 + (peek() - '0'), kMaxCaseNumber + 1);
        return value;
    }
    // Moves to the next digit, if any.
    bool find_digit()
    {
        while (!at_end() && !is_digit(peek())) ++pos_;
        return !at_end();
    }
    std::string_view rest() const { return at_end() ? std::string_view{} : text_.substr(pos_); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

Parsed refuse(std::string message) { return Parsed{std::nullopt, std::move(message)}; }

Parsed accept(Criterion c) { return Parsed{std::move(c), {}}; }

std::int16_t i16(long v) { return static_cast<std::int16_t>(v); }

Parsed case_forms(Scanner& s, int base)
{
    const long x = *s.digits();
    if (x > kMaxCaseNumber) return refuse(kTooLarge);
    s.skip_spaces();
    Criterion c;
    if (s.at_end()) {
        c.kind = i16(base + 2);
        c.first = i16(x);
        return accept(c);
    }
    const char form = upper(s.peek());
    if (form == 'N') {
        // A period of 0 would divide by zero.
        if (x == 0) return refuse("The number before the 'n' must be at least 1");
        long offset = 0;
        s.advance();
        while (!s.at_end() && s.peek() != '+' && s.peek() != '-') s.advance();
        if (!s.at_end()) {
            const bool negative = s.peek() == '-';
            if (!s.find_digit()) return refuse("Expecting a number after the '+'");
            const long y = *s.digits();
            if (y > kMaxCaseNumber) return refuse(kTooLarge);
            offset = negative ? -y : y;
        }
        while (offset < 0) offset += x;
        c.kind = i16(base + 1);
        c.first = i16(x);
        c.second = i16(offset % x);
        return accept(c);
    }
    if (form == 'T') {
        s.advance();
        if (!s.find_digit()) return refuse("Expecting another number after the 'to'");
        long y = *s.digits();
        if (y > kMaxCaseNumber) return refuse(kTooLarge);
        long first = std::min(x, y), last = std::max(x, y);
        if (first == last) {
            c.kind = i16(base + 2);
            c.first = i16(first);
            return accept(c);
        }
        c.kind = i16(base + 5);
        c.first = i16(first);
        c.second = i16(last);
        return accept(c);
    }
    return refuse(ui::fmt("Expecting 'n' or 't' in position %d but found '%c'", static_cast<int>(s.pos()) + 1,
                          s.peek()));
}

bool number_char(char c) { return is_digit(c) || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e'; }

Parsed comparison(Scanner& s, int base)
{
    s.advance();  // the V or W
    const std::optional<long> variable = s.digits();
    if (!variable) return refuse("Which variable???");
    if (*variable > kMaxCaseNumber) return refuse(kTooLarge);
    int relation = 0;
    for (; !s.at_end(); s.advance()) {
        const char ch = s.peek();
        const char u = upper(ch);
        if (ch == '"' || u == 'M' || u == 'V' || u == 'W' || number_char(ch)) break;
        if (ch == '<') relation |= 4;
        if (ch == '=') relation |= 1;
        if (ch == '>') relation |= 2;
    }
    const bool valid = relation != 0 && relation != 7;
    if (s.at_end() && valid) return refuse(ui::fmt("Is %s to what????", kAskWords[relation]));
    if (!valid) return refuse("This statement must have a valid relation! (=,<,etc.)");

    Criterion c;
    c.first = i16(*variable);
    const char ch = s.peek();
    const char u = upper(ch);
    if (number_char(ch)) {
        std::string number;
        for (; !s.at_end() && number_char(s.peek()); s.advance()) number += s.peek();
        char* end = nullptr;
        errno = 0;
        const double value = std::strtod(number.c_str(), &end);
        if (end == number.c_str() || *end != '\0') return refuse(ui::fmt("'%s' is not a number", number.c_str()));
        // The values compared are single precision; a larger constant would
        // also make a canonical line longer than a file line.
        if (!std::isfinite(value) || std::fabs(value) > FLT_MAX)
            return refuse("A number may not exceed 3.4E+38 in size");
        c.kind = i16(base + 3);
        c.number = value;
        c.flags = i16(relation | datafile::kOperandConstant);
        return accept(c);
    }
    if (u == 'M') {
        if (relation != datafile::kOpNotEqual) relation = datafile::kOpEqual;
        c.kind = i16(base + 3);
        c.number = datafile::missing_value();
        c.flags = i16(relation | datafile::kOperandConstant);
        return accept(c);
    }
    if (u == 'V' || u == 'W') {
        s.advance();
        const std::optional<long> other = s.digits();
        if (!other) return refuse("Is related to which variable???");
        if (*other > kMaxCaseNumber) return refuse(kTooLarge);
        c.kind = i16(base + 3);
        c.number = static_cast<double>(*other);
        c.flags = i16(relation | datafile::kOperandVariable);
        return accept(c);
    }
    s.advance();  // the opening quote
    const std::string_view rest = s.rest();
    const std::size_t close = rest.find('"');
    if (close == std::string_view::npos) return refuse("There is no ending quote!");
    c.kind = i16(base + 4);
    c.text = std::string(rest.substr(0, std::min<std::size_t>(close, kMaxTextConstant)));
    c.flags = i16(relation);
    return accept(c);
}

int relation_of(const Criterion& c)
{
    const int r = c.flags & 0x0F;
    return r >= 1 && r <= 6 ? r : 0;
}

bool is_missing_constant(const Criterion& c)
{
    return (c.flags & 0x60) != datafile::kOperandVariable &&
           static_cast<float>(c.number) == datafile::missing_value();
}

} // namespace

Parsed parse_statement(std::string_view line)
{
    line = line.substr(0, std::min<std::size_t>(line.size(), kLineLength));
    Scanner s(line);
    s.skip_spaces();
    if (s.at_end()) return refuse("A blank line is not a selection statement!");
    const char first = upper(s.peek());
    if (first == '!' || first == '#' || first == '*' || first == '/' || first == ';' || first == 'C') {
        s.advance();
        std::string text(s.rest());
        while (!text.empty() && is_space(text.back())) text.pop_back();
        Criterion c;
        c.kind = kKindComment;
        c.text = std::move(text);
        return accept(c);
    }
    int base = 0;
    if (first == 'D')
        base = 6;
    else if (first != 'A' && first != 'S')
        return refuse("Statement doesn't begin with either 'A' or 'D' or '#'.");
    const char* prefix = base == 0 ? "A" : "Dea";
    while (!s.at_end() && !is_space(s.peek())) s.advance();
    s.skip_spaces();
    if (s.at_end()) return refuse(ui::fmt("Nothing following the %sctivate", prefix));
    const char form = upper(s.peek());
    if (form == 'A') {
        Criterion c;
        c.kind = static_cast<std::int16_t>(base);
        return accept(c);
    }
    if (form == 'V' || form == 'W') return comparison(s, base);
    if (is_digit(s.peek())) return case_forms(s, base);
    return refuse(ui::fmt("%sctivate what????", prefix));
}

std::string canonical_text(const Criterion& c)
{
    if (c.kind == kKindComment) return "#" + c.text.substr(0, kStoredLength);
    if (c.kind < 0 || c.kind > 11) return "Unknown statement";
    const std::string prefix = c.kind < 6 ? "Activate " : "Deactivate ";
    const int r = relation_of(c);
    switch (c.kind % 6) {
    case 0: return prefix + "ALL";
    case 1: return prefix + (c.second == 0 ? ui::fmt("%dn", c.first) : ui::fmt("%dn+%d", c.first, c.second));
    case 2: return prefix + ui::fmt("%d", c.first);
    case 3: {
        std::string text = prefix + ui::fmt("v%d ", c.first) + kSymbols[r];
        if ((c.flags & 0x60) == datafile::kOperandVariable)
            return text + ui::fmt(" v%d", static_cast<int>(c.number));
        if (is_missing_constant(c)) return text + " missing value";
        return text + ui::fmt(" %.3f", c.number);
    }
    case 4: return prefix + ui::fmt("v%d ", c.first) + kSymbols[r] + " \"" + c.text + "\"";
    default: return prefix + ui::fmt("%d to %d", c.first, c.second);
    }
}

std::string explain(const Criterion& c)
{
    if (c.kind == kKindComment) return "This line is a comment.  It has no effect on which cases are used.";
    if (c.kind < 0 || c.kind > 11) return "Unknown statement";
    const bool activate = c.kind < 6;
    const char* a = activate ? "a" : "dea";
    const char* other = activate ? "dea" : "a";
    const int r = relation_of(c);
    switch (c.kind % 6) {
    case 0:
        return ui::fmt("This statement causes all cases in the datafile to be %sctivated, regardless of the contents "
                       "of the variables.  Later statements in the selection file can then selectively %sctivate "
                       "some cases.",
                       a, other);
    case 1: {
        const int start = c.second == 0 ? c.first : c.second;
        const int x = c.first;
        return ui::fmt("This statement results in the %sctivation of all case numbers of the form %dn+%d for n being "
                       "any integer. For example, this means that cases %d, %d, %d, %d, %d and so forth will be "
                       "%sctivated.",
                       a, x, c.second, start, start + x, start + 2 * x, start + 3 * x, start + 4 * x, a);
    }
    case 2: return ui::fmt("This statement %sctivates only case number %d.", a, c.first);
    case 3: {
        std::string text =
            ui::fmt("This statement %sctivates every case in which variable %d is %s", a, c.first, kNumericWords[r]);
        if ((c.flags & 0x60) == datafile::kOperandVariable)
            return text + ui::fmt(" variable %d.", static_cast<int>(c.number));
        if (is_missing_constant(c))
            text += ui::fmt(" a missing value.  If variable %d in your file", c.first);
        else
            text += ui::fmt(" %.3f.  If variable %d in your file", c.number, c.first);
        return text + " happens to be a text variable, this statement will do nothing.";
    }
    case 4:
        return ui::fmt("This statement %sctivates every case in which variable %d is %s \"%s\".  If variable %d in "
                       "your file happens to be a numeric variable, this statement will do nothing.",
                       a, c.first, kTextWords[r], c.text.c_str(), c.first);
    default:
        return ui::fmt("This statement %sctivates a range of cases beginning with case %d and ending with case %d.", a,
                       c.first, c.second);
    }
}

std::vector<std::string> wrap_text(std::string_view text)
{
    const std::size_t width = std::max<std::size_t>(44, text.size() / 5);
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ') ++end;
        std::string_view word = text.substr(i, end - i);
        i = end;
        if (word.empty()) break;
        while (word.size() > width) {  // a word longer than a line
            if (!line.empty()) lines.push_back(std::move(line)), line.clear();
            lines.emplace_back(word.substr(0, width));
            word.remove_prefix(width);
        }
        if (word.empty()) continue;
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

bool compares_variables(const std::vector<datafile::Criterion>& criteria)
{
    for (const Criterion& c : criteria)
        if (c.kind >= 0 && c.kind <= 11 && (c.kind % 6 == 3 || c.kind % 6 == 4)) return true;
    return false;
}

} // namespace datamgmt::select
