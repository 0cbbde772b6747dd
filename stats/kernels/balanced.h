#pragma once
// Sums of squares and products of balanced multi-factor designs. The data
// are a full factorial array of cells, one value each, numbered in mixed
// radix with factor 0 most significant; a factor set K (bit i for factor i)
// names the margin over the factors in K. A term's sum of products is its
// margin's between-cell sum of products reduced by that of every earlier term
// whose factor set lies within K, so nested terms and error strata come out
// of one rule (Yates's method for balanced data).
#include <cstddef>
#include <span>
#include <vector>

namespace stats::kernels {

// Cells of the margin of K: the product of the numbers of levels of its factors.
std::size_t margin_cells(std::span<const int> levels, unsigned k);

// Totals of the margin of K, in its own mixed-radix order.
std::vector<double> margin_totals(std::span<const double> cells, std::span<const int> levels, unsigned k);

// For terms ks (in order, ascending as numbers), the sums of products of x
// and y: sum_j x_j y_j / l - X Y / N over the margin totals, less the same
// quantity of every earlier term within K. Values are taken about the first
// cell of each array, so data with many constant leading digits keep their
// precision and constant data give exactly zero.
std::vector<double> balanced_products(std::span<const double> x, std::span<const double> y,
                                      std::span<const int> levels, std::span<const unsigned> ks);

// Degrees of freedom of the same terms: margin cells - 1 less the df of every
// earlier term within K.
std::vector<long> balanced_df(std::span<const int> levels, std::span<const unsigned> ks);

} // namespace stats::kernels
