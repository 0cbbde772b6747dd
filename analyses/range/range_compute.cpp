#include "analyses/range/range_compute.h"

#include <cmath>

#include "stats/kernels/studentized_range.h"
#include "stats/studin.h"

namespace analyses::range {

namespace {

constexpr double kSelf = 99999;  // a mean always joins its own group

} // namespace

std::vector<int> rank_means(std::span<const double> means)
{
    const int n = static_cast<int>(means.size());
    std::vector<int> rank(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) rank[static_cast<std::size_t>(i)] = i;
    auto at = [&](int b) -> int& { return rank[static_cast<std::size_t>(b)]; };
    auto mean = [&](int i) { return means[static_cast<std::size_t>(i)]; };
    for (int gap = n / 2; gap > 0;) {
        bool exchanged = false;
        for (int b = 0; b + gap < n; ++b) {
            if (mean(at(b)) < mean(at(b + gap))) {
                std::swap(at(b), at(b + gap));
                exchanged = true;
            }
        }
        if (!exchanged) gap /= 2;
    }
    return rank;
}

double critical_value(const RangeParams& p, double lsd, double s, int n, int j, int k)
{
    switch (p.test) {
    case RangeTest::duncan:
        return k == j ? kSelf : stats::kernels::duncan_range_d(p.alpha, p.df, k - j + 1) * s;
    case RangeTest::tukey:
        return stats::kernels::studentized_range_q(p.alpha, p.df, n) * s;
    case RangeTest::snk:
        return k == j ? kSelf : stats::kernels::studentized_range_q(p.alpha, p.df, k - j + 1) * s;
    case RangeTest::lsd:
    case RangeTest::none:
        break;
    }
    return lsd;
}

// Letters by rank. Each starting mean j opens a column holding j and the
// run of lower means within the critical value of it; a column that reaches
// no lower mean than the columns before it adds nothing and is taken back.
// The sweep ends once the smallest mean has a letter.
RangeResult compute_range(std::span<const double> means, const RangeParams& params)
{
    RangeResult r;
    const int n = static_cast<int>(means.size());
    r.t = stats::STUDIN(params.df, params.alpha);
    r.lsd = r.t * std::sqrt(2 * params.mse / params.r);
    r.s = std::sqrt(params.mse / params.r);
    r.ranking = rank_means(means);
    auto m = [&](int k) { return means[static_cast<std::size_t>(r.ranking[static_cast<std::size_t>(k)])]; };

    std::vector<std::string> rows(static_cast<std::size_t>(n), std::string(kMaxLetterColumns, ' '));
    auto cell = [&](int k, int i) -> char& { return rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)]; };
    auto letter = [](int i) { return static_cast<char>('A' + i); };

    int i = 0;
    int reach = 0;
    int columns = -1;
    for (int j = 0; j <= n - 2 && columns < 0; ++j) {
        int count = 0;
        bool failed = false;
        for (int k = j; k < n; ++k) {
            if (!failed && std::fabs(m(k) - m(j)) < critical_value(params, r.lsd, r.s, n, j, k)) {
                cell(k, i) = letter(i);
                ++count;
            } else {
                failed = true;
                cell(k, i) = ' ';
            }
        }
        if (j == 0) {
            reach = count;
            ++i;
        } else {
            if (j + count > reach) {
                reach = j + count;
            } else {
                for (int k = j; k < n; ++k) cell(k, i) = ' ';
                --i;
            }
            if (cell(n - 1, i) != ' ')
                columns = i + 1;
            else
                ++i;
        }
        if (columns < 0 && i >= kMaxLetterColumns) {
            r.too_many_columns = true;
            return r;
        }
    }
    if (columns < 0) {
        if (cell(n - 1, i) == ' ') cell(n - 1, i) = letter(i);
        columns = i + 1;
    }
    r.columns = columns;
    r.letters.assign(static_cast<std::size_t>(n), std::string());
    for (int k = 0; k < n; ++k)
        r.letters[static_cast<std::size_t>(r.ranking[static_cast<std::size_t>(k)])] =
            rows[static_cast<std::size_t>(k)].substr(0, static_cast<std::size_t>(columns));
    return r;
}

} // namespace analyses::range
