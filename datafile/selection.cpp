#include "datafile/selection.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "datafile/data_file.h"
#include "datafile/detail.h"
#include "datafile/missing_value.h"
#include "datafile/single.h"

namespace datafile {

namespace {

struct SelectionState {
    bool active = false;
    std::vector<Criterion> criteria;
    std::string file;
    int case_selected = 1;
};

SelectionState& state()
{
    static SelectionState s;
    return s;
}

bool apply_operator(int op, int cmp)
{
    switch (op) {
    case kOpEqual: return cmp == 0;
    case kOpGreater: return cmp > 0;
    case kOpGreaterEqual: return cmp >= 0;
    case kOpLess: return cmp < 0;
    case kOpLessEqual: return cmp <= 0;
    case kOpNotEqual: return cmp != 0;
    default: return false;
    }
}

// An empty text sorts before any other; otherwise bytes are compared over the
// shorter length, so "AB" equals "ABC".
int compare_texts(const std::string& a, const std::string& b)
{
    if (a.empty())
        return b.empty() ? 0 : -1;
    if (b.empty())
        return 1;
    const int r = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

bool read_var(const DataFile* df, double number, VarValue& out)
{
    if (!df || !(number >= 1.0 && number <= 32767.0))
        return false;
    return detail::read_value(*df, static_cast<int>(number), out, false);
}

bool variable_test(const Criterion& c, const DataFile* df)
{
    VarValue a;
    if (!df || !detail::read_value(*df, c.first, a, false))
        return false;
    const int op = c.flags & 0x0F;
    const bool other_variable = (c.flags & 0x60) == kOperandVariable;
    if (a.is_text()) {
        VarValue b;
        return other_variable && read_var(df, c.number, b) && b.is_text() &&
               apply_operator(op, compare_texts(a.text, b.text));
    }
    const float missing = missing_value();
    float b = missing;
    if (other_variable) {
        VarValue v;
        if (read_var(df, c.number, v) && !v.is_text())
            b = v.number;
    } else {
        b = to_single(c.number);
    }
    if (op == kOpEqual)
        return a.number == b;
    if (op == kOpNotEqual)
        return a.number != b;
    if (a.number == missing || b == missing)
        return false;
    const int cmp = a.number < b ? -1 : a.number > b ? 1 : 0;
    return apply_operator(op, cmp);
}

bool text_test(const Criterion& c, const DataFile* df)
{
    VarValue a;
    if (!df || !detail::read_value(*df, c.first, a, false) || !a.is_text())
        return false;
    std::string constant = c.text.substr(0, 49);
    if (auto nul = constant.find('\0'); nul != std::string::npos)
        constant.resize(nul);
    return apply_operator(c.flags & 0x0F, compare_texts(a.text, constant));
}

bool matches(const Criterion& c, int test, const DataFile* df, int n)
{
    switch (test) {
    case 0: return true;
    case 1: return c.first != 0 && n % c.first == c.second;
    case 2: return n == c.first;
    case 3: return variable_test(c, df);
    case 4: return text_test(c, df);
    case 5: return c.first <= n && n <= c.second;
    default: return false;
    }
}

} // namespace

void set_selection(std::vector<Criterion> criteria, std::string file)
{
    state().criteria = std::move(criteria);
    state().file = std::move(file);
    state().active = true;
}

void clear_selection()
{
    state().criteria.clear();
    state().file.clear();
    state().active = false;
}

bool selection_active() { return state().active; }
const std::vector<Criterion>& selection_criteria() { return state().criteria; }
const std::string& selection_file_name() { return state().file; }
int case_selected() { return state().case_selected; }

void detail::note_case_selected(int flag) { state().case_selected = flag; }

int evaluate_selection(const std::vector<Criterion>& criteria, const DataFile* df, int n)
{
    int result = 1;
    for (const Criterion& c : criteria) {
        if (c.kind < 0 || c.kind > 11)
            continue;
        const bool exclude = c.kind >= 6;
        if (matches(c, exclude ? c.kind - 6 : c.kind, df, n))
            result = exclude ? 0 : 1;
    }
    return result;
}

} // namespace datafile
