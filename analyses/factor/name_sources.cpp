#include <cctype>
#include <cstdint>

#include "analyses/factor/experiment_model.h"

namespace analyses::factor {

namespace {

constexpr const char* kBySubtraction = "By Subtraction";

// Error df texts in generic letters: A..E stand for factors 0..4.
constexpr std::array<const char*, 4> kE3{"AB-1", "A(B-1)", "B(A-1)", "(A-1)(B-1)"};

constexpr std::array<const char*, 64> kE7{
    "ABC-1",  // 0
    "A(BC-1)",  // 1
    "B(AC-1)",  // 2
    "ABC-A-B+1",  // 3
    "By Subtraction",  // 4
    "AB(C-1)",  // 5
    "AB(C-1)",  // 6
    "AB(C-1)",  // 7
    "C(AB-1)",  // 8
    "ABC-A-C+1",  // 9
    "ABC-B-C+1",  // 10
    "ABC-A-B-C+2",  // 11
    "ABC-AB-C+1",  // 12
    "ABC-AB-A+B-C+1",  // 13
    "ABC-AB+A-B-C+1",  // 14
    "(AB-1)(C-1)",  // 15
    "ABC-AC",  // 16
    "ABC-AC-A+C",  // 17
    "ABC-AC-B",  // 18
    "ABC-AC-A-B+C+1",  // 19
    "ABC-AB-AC-1",  // 20
    "By Subtraction",  // 21
    "By Subtraction",  // 22
    "ABC-AB-AC+1",  // 23
    "ABC-AC+A-C",  // 24
    "AC(B-1)",  // 25
    "By Subtraction",  // 26
    "(AC-1)(B-1)",  // 27
    "By Subtraction",  // 28
    "A(B-1)(C-1)",  // 29
    "By Subtraction",  // 30
    "A(B-1)(C-1)",  // 31
    "ABC-BC-1",  // 32
    "ABC-BC-A",  // 33
    "ABC-BC-B+C",  // 34
    "ABC-BC-A-B+C+1",  // 35
    "ABC-AB-BC-1",  // 36
    "ABC-AB-CB-A+B",  // 37
    "By Subtraction",  // 38
    "ABC-AB-BC+C",  // 39
    "ABC-BC+B-C",  // 40
    "By Subtraction",  // 41
    "BC(A-1)",  // 42
    "(BC-1)(A-1)",  // 43
    "ABC-AB-BC+B-C",  // 44
    "By Subtraction",  // 45
    "B(A-1)(C-1)",  // 46
    "B(A-1)(C-1)",  // 47
    "ABC-AC-BC-1",  // 48
    "ABC-AC-BC-A+C",  // 49
    "By Subtraction",  // 50
    "ABC-AC-BC-A-B+2C+1",  // 51
    "ABC-AB-AC-BC-1",  // 52
    "ABC-AB-AB-BC-A+B+C",  // 53
    "By Subtraction",  // 54
    "ABC-AB-AC-BC+2C",  // 55
    "ABC-AC-BC+A+B-C",  // 56
    "ABC-AC-BC+B",  // 57
    "ABC-AC-BC+A",  // 58
    "C(A-1)(B-1)",  // 59
    "By Subtraction",  // 60
    "ABC-AB-AC-BC+2B",  // 61
    "ABC-AB-AC-BC+2A",  // 62
    "(A-1)(B-1)(C-1)",  // 63
};

enum Table { E15, E31 };
struct MaskedText {
    Table table;
    std::uint32_t key;
    const char* text;
};
constexpr MaskedText kMasked[] = {
    {E15, 0x5C5, "A(C-1)(D-1)"},
    {E15, 0x5C7, "AB(C-1)(D-1)"},
    {E15, 0x7C7, "AB(C-1)(D-1)"},
    {E15, 0x199D, "A(B-1)(C-1)(D-1)"},
    {E15, 0x19DD, "AC(B-1)(D-1)"},
    {E15, 0x19FF, "AC(B-1)(D-1)"},
    {E15, 0x2AAA, "BCD(A-1)"},
    {E15, 0x2AAB, "(A-1)(BCD-1)"},
    {E15, 0x2AAF, "B(A-1)(CD-1)"},
    {E15, 0x2AFF, "BC(A-1)(D-1)"},
    {E31, 0x2AAAAAAA, "BCDE(A-1)"},
    {E31, 0x58585C5, "AB(C-1)(DE-1)"},
    {E31, 0x585FFFF, "A(C-1)(BDE-D-B)"},
    {E31, 0x78787C7, "AB(C-1)(DE-1)"},
    {E31, 0x787FFFF, "AB(CD-1)(E-1)"},
};

bool has(unsigned set, int factor) { return (set >> factor & 1u) != 0; }

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string cut(std::string s, std::size_t n)
{
    if (s.size() > n) s.resize(n);
    return s;
}

struct Letters {
    std::array<char, kMaxFactors> upper{};
    int nf = 0;
};

Letters letters_of(const ExperimentModel& m)
{
    Letters l;
    l.nf = m.nf;
    for (int i = 0; i < m.nf && i < kMaxFactors; ++i)
        l.upper[static_cast<std::size_t>(i)] = factor_letter(m.factor_names[static_cast<std::size_t>(i)]);
    return l;
}

void name_effect(const ExperimentModel& m, const Letters& l, std::size_t i, Source& s)
{
    const int k = static_cast<int>(s.k);
    const int low = k & -k;
    const int prev = i > 0 ? static_cast<int>(m.sources[i - 1].k) : 0;
    s.name.clear();
    s.df_text.clear();
    if (i > 0 && k - prev > low) {
        // A term nested in the factors the previous source adds to.
        const unsigned inner = static_cast<unsigned>(prev + 1);
        const unsigned outer = s.k & ~inner;
        for (int f = 0; f < l.nf; ++f)
            if (has(inner, f)) s.name += l.upper[static_cast<std::size_t>(f)];
        s.name += '(';
        for (int f = l.nf - 1; f >= 0; --f)
            if (has(outer, f)) s.name += l.upper[static_cast<std::size_t>(f)];
        s.name += ')';
        for (int f = 0; f < l.nf; ++f)
            if (has(outer, f)) s.df_text += lower(l.upper[static_cast<std::size_t>(f)]);
        for (int f = 0; f < l.nf; ++f)
            if (has(inner, f)) s.df_text += std::string("(") + lower(l.upper[static_cast<std::size_t>(f)]) + "-1)";
        return;
    }
    int count = 0, only = 0;
    for (int f = 0; f < l.nf; ++f)
        if (has(s.k, f)) {
            ++count;
            only = f;
        }
    if (count == 1) {
        s.name = m.factor_names[static_cast<std::size_t>(only)];
        s.df_text = std::string(1, lower(l.upper[static_cast<std::size_t>(only)])) + "-1";
        return;
    }
    for (int f = 0; f < l.nf; ++f)
        if (has(s.k, f)) {
            s.name += l.upper[static_cast<std::size_t>(f)];
            s.df_text += std::string("(") + lower(l.upper[static_cast<std::size_t>(f)]) + "-1)";
        }
}

const char* masked_text(Table table, std::uint32_t mask)
{
    for (const MaskedText& t : kMasked)
        if (t.table == table && t.key == mask) return t.text;
    return kBySubtraction;
}

std::string error_df_text(const ExperimentModel& m, std::size_t i)
{
    const unsigned k = m.sources[i].k;
    const bool strips = m.design == 31 || m.design == 32;
    if (k == 3) {
        int index = 0;
        if (m.sources[0].k == 1) index |= 1;
        // A model of one source has no second one to look at.
        if (m.sources[0].k == 2 || (m.sources.size() > 1 && m.sources[1].k == 2)) index |= 2;
        return kE3[static_cast<std::size_t>(index)];
    }
    if (k == 5 && strips) return "(A-1)(C-1)";
    if (k == 7) {
        int index = 0;
        for (std::size_t n = 0; n < i; ++n)
            if (m.sources[n].k >= 1 && m.sources[n].k <= 6) index |= 1 << (m.sources[n].k - 1);
        return kE7[static_cast<std::size_t>(index)];
    }
    if (k == 15 || k == 31) {
        std::uint32_t mask = 0;
        for (std::size_t n = 0; n < i; ++n) {
            const unsigned kn = m.sources[n].k;
            if (kn < 1 || kn > 32) continue;
            if (m.sources[n].error)
                mask |= kn >= 32 ? 0xFFFFFFFFu : (1u << kn) - 1u;
            else
                mask |= 1u << (kn - 1);
        }
        return masked_text(k == 15 ? E15 : E31, mask);
    }
    return kBySubtraction;
}

const char* error_suffix(const ExperimentModel& m, unsigned k)
{
    if (m.design != 31 && m.design != 32) return "";
    switch (k) {
    case 3: return " (a)";
    case 5: return " (b)";
    case 7: return " (c)";
    case 15: return " (d)";
    default: return "";
    }
}

void name_error(const ExperimentModel& m, const Letters& l, std::size_t i, Source& s)
{
    s.name = std::string("Error") + error_suffix(m, s.k);
    s.df_text = error_df_text(m, i);
    if (s.df_text == kBySubtraction) return;
    for (char& c : s.df_text)
        if (c >= 'A' && c <= 'E' && c - 'A' < l.nf) c = lower(l.upper[static_cast<std::size_t>(c - 'A')]);
}

} // namespace

char factor_letter(std::string_view name)
{
    if (name.empty()) return ' ';
    const char last = name.back();
    return static_cast<unsigned char>(last) <= 'G' ? last : name.front();
}

void name_sources(ExperimentModel& model, std::size_t first)
{
    const Letters l = letters_of(model);
    for (std::size_t i = first; i < model.sources.size(); ++i) {
        Source& s = model.sources[i];
        if (s.error)
            name_error(model, l, i, s);
        else
            name_effect(model, l, i, s);
        s.name = cut(s.name, kNameLength);
        s.df_text = cut(s.df_text, kDfTextLength);
    }
}

} // namespace analyses::factor
