// FACTOR's experiment models: the catalogue, the names and df texts of the
// sources, and every df text checked against the degrees of freedom that the
// sums of squares by subtraction give.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "analyses/factor/experiment_model.h"
#include "stats/kernels/balanced.h"

namespace {

using namespace analyses::factor;

struct Row {
    int k;
    const char* name;
    const char* df;
};

void expect_rows(const ExperimentModel& m, const std::vector<Row>& rows)
{
    ASSERT_EQ(m.sources.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(m.sources[i].signed_k(), rows[i].k) << i;
        EXPECT_EQ(m.sources[i].name, rows[i].name) << i;
        EXPECT_EQ(m.sources[i].df_text, rows[i].df) << i;
    }
}

TEST(FactorModel, NamedDesignsReadAsPublished)
{
    expect_rows(catalogue_model(9), {{1, "Replication", "r-1"},
                                     {2, "Factor A", "a-1"},
                                     {-3, "Error", "(r-1)(a-1)"},
                                     {4, "Factor B", "b-1"},
                                     {6, "AB", "(a-1)(b-1)"},
                                     {-7, "Error", "a(r-1)(b-1)"}});
    expect_rows(catalogue_model(2), {{2, "Factor A", "a-1"},
                                     {-3, "Error", "a(r-1)"},
                                     {4, "Factor B", "b-1"},
                                     {6, "AB", "(a-1)(b-1)"},
                                     {-7, "Error", "a(r-1)(b-1)"}});
    expect_rows(catalogue_model(31), {{1, "Replication", "r-1"},
                                      {2, "Horizontal Factor A", "a-1"},
                                      {-3, "Error (a)", "(r-1)(a-1)"},
                                      {4, "Vertical Factor B", "b-1"},
                                      {-5, "Error (b)", "(r-1)(b-1)"},
                                      {6, "AB", "(a-1)(b-1)"},
                                      {-7, "Error (c)", "(r-1)(a-1)(b-1)"}});
    expect_rows(catalogue_model(16), {{1, "Year", "y-1"},
                                      {3, "L(Y)", "y(l-1)"},
                                      {7, "R(LY)", "yl(r-1)"},
                                      {8, "Factor A", "a-1"},
                                      {9, "YA", "(y-1)(a-1)"},
                                      {11, "LA(Y)", "y(l-1)(a-1)"},
                                      {-15, "Error", "y(r-1)(a-1)"}});
    const ExperimentModel m32 = catalogue_model(32);
    EXPECT_EQ(m32.sources[6].name, "Error (c)");
    EXPECT_EQ(m32.sources.back().name, "Error (d)");
}

TEST(FactorModel, CatalogueShapes)
{
    ASSERT_EQ(design_catalogue().size(), 34u);
    for (int d = 1; d <= 34; ++d) {
        const ExperimentModel m = catalogue_model(d);
        EXPECT_EQ(m.design, d);
        ASSERT_GE(m.nf, 2);
        ASSERT_LE(m.nf, 7);
        ASSERT_FALSE(m.sources.empty());
        EXPECT_EQ(m.sources.back().k, m.all_factors()) << d;
        EXPECT_TRUE(m.sources.back().error) << d;
        for (std::size_t i = 1; i < m.sources.size(); ++i) EXPECT_LT(m.sources[i - 1].k, m.sources[i].k) << d;
        for (const Source& s : m.sources) {
            EXPECT_LE(s.name.size(), 19u);
            EXPECT_LE(s.df_text.size(), 35u);
        }
    }
    EXPECT_EQ(catalogue_model(29).sources.size(), 49u);
    EXPECT_EQ(catalogue_model(30).sources.size(), 65u);
    EXPECT_STREQ(design_menu_name(35), "Other Type of Design");
    EXPECT_STREQ(design_description(28)[0], "Three Factor Randomized Complete Block Design, Combined over Locations ");
    EXPECT_STREQ(design_description(1)[1], "");
    // Final error terms whose masks are no key of their table.
    for (int d : {14, 27, 28, 29, 30}) EXPECT_EQ(catalogue_model(d).sources.back().df_text, "By Subtraction") << d;
}

TEST(FactorModel, FactorLetters)
{
    EXPECT_EQ(factor_letter("Factor A"), 'A');
    EXPECT_EQ(factor_letter("Horizontal Factor A"), 'A');
    EXPECT_EQ(factor_letter("Subplot Factor C"), 'C');
    EXPECT_EQ(factor_letter("Replication"), 'R');
    EXPECT_EQ(factor_letter("Location"), 'L');
    EXPECT_EQ(factor_letter("Year"), 'Y');
}

// Evaluates a df text: lower-case letters are numbers of levels, juxtaposition
// multiplies, + and - as usual.
class DfText {
public:
    DfText(const std::string& text, const std::map<char, long>& value) : s_(text), v_(value) {}
    bool eval(long& out)
    {
        out = expr();
        return ok_ && i_ == s_.size();
    }

private:
    long expr()
    {
        long a = term();
        while (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) {
            const char op = s_[i_++];
            const long b = term();
            a = op == '+' ? a + b : a - b;
        }
        return a;
    }
    long term()
    {
        long a = factor();
        while (i_ < s_.size() && (s_[i_] == '(' || std::isalnum(static_cast<unsigned char>(s_[i_])))) a *= factor();
        return a;
    }
    long factor()
    {
        if (i_ >= s_.size()) return ok_ = false, 0;
        const char c = s_[i_];
        if (c == '(') {
            ++i_;
            const long a = expr();
            if (i_ >= s_.size() || s_[i_] != ')') return ok_ = false, 0;
            ++i_;
            return a;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            long a = 0;
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) a = a * 10 + (s_[i_++] - '0');
            return a;
        }
        auto it = v_.find(c);
        if (it == v_.end()) return ok_ = false, 0;
        ++i_;
        return it->second;
    }
    std::string s_;
    const std::map<char, long>& v_;
    std::size_t i_ = 0;
    bool ok_ = true;
};

TEST(FactorModel, DfTextsAgreeWithComputedDf)
{
    // Distinct primes, so that no wrong formula agrees by accident.
    const int primes[] = {2, 3, 5, 7, 11, 13, 17};
    std::vector<std::string> differing;
    for (int d = 1; d <= 34; ++d) {
        const ExperimentModel m = catalogue_model(d);
        std::vector<int> levels(primes, primes + m.nf);
        std::map<char, long> value;
        for (int f = 0; f < m.nf; ++f)
            value[static_cast<char>(std::tolower(factor_letter(m.factor_names[f])))] = levels[f];
        std::vector<unsigned> ks;
        for (const Source& s : m.sources) ks.push_back(s.k);
        const std::vector<long> df = stats::kernels::balanced_df(levels, ks);
        for (std::size_t i = 0; i < ks.size(); ++i) {
            const std::string& text = m.sources[i].df_text;
            if (text == "By Subtraction") continue;
            long v = 0;
            ASSERT_TRUE(DfText(text, value).eval(v)) << d << " " << text;
            if (v != df[i]) differing.push_back(std::to_string(d) + " " + std::to_string(m.sources[i].signed_k()) + " " + text);
        }
    }
    // Verbatim texts that do not give the design's df; kept as they are.
    // The texts come from tables keyed by the sources before the error term,
    // which cannot see that a factor is nested (new locations each year).
    const std::vector<std::string> known{"16 -15 y(r-1)(a-1)", "19 -15 l(r-1)(a-1)(b-1)", "24 -15 y(r-1)(a-1)",
                                         "24 -31 y(r-1)(lab-a-l)", "25 -31 yl(ra-1)(b-1)"};
    EXPECT_EQ(differing, known);
}

} // namespace
