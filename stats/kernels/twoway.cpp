#include "stats/kernels/twoway.h"

#include <algorithm>

namespace stats::kernels {

void TwoWayTable::reset(std::size_t rows, std::size_t cols)
{
    rows_ = rows;
    cols_ = cols;
    sum_.assign(rows * cols, 0.0);
    count_.assign(rows * cols, 0);
    row_has_.assign(rows, 0);
    col_has_.assign(cols, 0);
}

void TwoWayTable::add(std::size_t i, std::size_t j, double y)
{
    const std::size_t k = i * cols_ + j;
    sum_[k] += y;
    ++count_[k];
    row_has_[i] = 1;
    col_has_[j] = 1;
}

void TwoWayTable::set(std::size_t i, std::size_t j, double y)
{
    const std::size_t k = i * cols_ + j;
    sum_[k] = y;
    count_[k] = 1;
}

std::size_t TwoWayTable::rows_with_data() const
{
    return static_cast<std::size_t>(std::count(row_has_.begin(), row_has_.end(), 1));
}

std::size_t TwoWayTable::cols_with_data() const
{
    return static_cast<std::size_t>(std::count(col_has_.begin(), col_has_.end(), 1));
}

std::size_t TwoWayTable::empty_cells() const
{
    return static_cast<std::size_t>(std::count(count_.begin(), count_.end(), 0));
}

void TwoWayTable::average_duplicates(const std::function<void(std::size_t, std::size_t, long, double)>& found)
{
    for (std::size_t i = 0; i < rows_; ++i)
        for (std::size_t j = 0; j < cols_; ++j) {
            const std::size_t k = i * cols_ + j;
            if (count_[k] < 2) continue;
            const double mean = sum_[k] / static_cast<double>(count_[k]);
            if (found) found(i, j, count_[k], mean);
            sum_[k] = mean;
            count_[k] = 1;
        }
}

TwoWayMargins margins(const TwoWayTable& t)
{
    TwoWayMargins m;
    m.row_totals.assign(t.rows(), 0.0);
    m.col_totals.assign(t.cols(), 0.0);
    for (std::size_t i = 0; i < t.rows(); ++i)
        for (std::size_t j = 0; j < t.cols(); ++j) {
            if (!t.present(i, j)) continue;
            const double y = t.value(i, j);
            m.row_totals[i] += y;
            m.col_totals[j] += y;
            m.grand_total += y;
            ++m.cells;
        }
    return m;
}

AdditiveSS additive_ss(const TwoWayTable& t)
{
    AdditiveSS s;
    s.A = t.rows_with_data();
    s.B = t.cols_with_data();
    s.row_means.assign(t.rows(), 0.0);
    s.col_means.assign(t.cols(), 0.0);
    if (s.A == 0 || s.B == 0) return s;
    for (std::size_t i = 0; i < t.rows(); ++i) {
        if (!t.row_has_data(i)) continue;
        for (std::size_t j = 0; j < t.cols(); ++j) {
            if (!t.col_has_data(j)) continue;
            if (!t.present(i, j)) {
                s.complete = false;
                return s;
            }
            const double y = t.value(i, j);
            s.row_means[i] += y;
            s.col_means[j] += y;
            s.grand_total += y;
        }
    }
    const double a = static_cast<double>(s.A), b = static_cast<double>(s.B);
    s.grand_mean = s.grand_total / (a * b);
    for (std::size_t i = 0; i < t.rows(); ++i)
        if (t.row_has_data(i)) {
            s.row_means[i] /= b;
            const double d = s.row_means[i] - s.grand_mean;
            s.ss_rows += b * d * d;
        }
    for (std::size_t j = 0; j < t.cols(); ++j)
        if (t.col_has_data(j)) {
            s.col_means[j] /= a;
            const double d = s.col_means[j] - s.grand_mean;
            s.ss_cols += a * d * d;
        }
    for (std::size_t i = 0; i < t.rows(); ++i) {
        if (!t.row_has_data(i)) continue;
        for (std::size_t j = 0; j < t.cols(); ++j) {
            if (!t.col_has_data(j)) continue;
            const double y = t.value(i, j);
            const double d = y - s.grand_mean;
            const double e = y - s.row_means[i] - s.col_means[j] + s.grand_mean;
            s.ss_total += d * d;
            s.ss_error += e * e;
        }
    }
    if (s.ss_error <= 1e-12 * s.ss_total) s.ss_error = 0;
    return s;
}

TukeyTerms tukey_terms(const TwoWayTable& t, const AdditiveSS& s, double ybar)
{
    TukeyTerms k;
    double cross = 0;
    for (std::size_t j = 0; j < t.cols(); ++j)
        if (t.col_has_data(j)) {
            const double e = s.col_means[j] - ybar;
            k.d_cols += e * e;
        }
    for (std::size_t i = 0; i < t.rows(); ++i) {
        if (!t.row_has_data(i)) continue;
        const double d = s.row_means[i] - ybar;
        k.d_rows += d * d;
        for (std::size_t j = 0; j < t.cols(); ++j) {
            if (!t.col_has_data(j) || !t.present(i, j)) continue;
            cross += d * (s.col_means[j] - ybar) * t.value(i, j);
        }
    }
    k.p = cross * cross;
    return k;
}

} // namespace stats::kernels
