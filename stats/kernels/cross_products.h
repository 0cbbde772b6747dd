#pragma once
// Sums of squares and cross products of paired values (x, y) and of the
// variables of a case, accumulated about a provisional mean (the first case
// added): d = x - x1, and only the deviation sums D, Dxx, Dxy... are kept.
// The corrected sums are moved to the sample mean when asked for,
//   SSx = Dxx - Dx^2/n,   SPxy = Dxy - Dx Dy/n,
// so data with many constant leading digits keep their precision and a
// constant variable gives exactly 0.
//
// Groups of pairs are pooled with merge (Chan, Golub and LeVeque, Amer.
// Statistician 37 (1983) 242-247):
//   SS = SSa + SSb + na nb/n (mean_a - mean_b)^2,
//   SP = SPa + SPb + na nb/n (mean_a - mean_b)(mean_y_a - mean_y_b),
// which is what one pass over all the pairs would give.
//
//     stats::kernels::PairSums total, group;
//     group.add(x, y);
//     total.merge(group);
//     double b = total.sp_xy() / total.ss_x();
#include <span>
#include <vector>

namespace stats::kernels {

class PairSums {
public:
    void add(double x, double y);
    // Pools another set of pairs into this one.
    void merge(const PairSums& other);

    long count() const { return n_; }
    double sum_x() const;
    double sum_y() const;
    // 0 while empty.
    double mean_x() const;
    double mean_y() const;
    // Corrected sums of squares (>= 0) and cross products; 0 while empty.
    double ss_x() const;
    double ss_y() const;
    double sp_xy() const;

private:
    long n_ = 0;
    double x0_ = 0, y0_ = 0;  // provisional means
    double dx_ = 0, dy_ = 0, dxx_ = 0, dyy_ = 0, dxy_ = 0;
};

// The same for the p variables of a case, with the extremes of each.
class CrossProductMatrix {
public:
    explicit CrossProductMatrix(int p);
    // values holds p numbers.
    void add(std::span<const double> values);

    int variables() const { return p_; }
    long count() const { return n_; }
    double sum(int v) const;
    double mean(int v) const;  // 0 while empty
    double minimum(int v) const { return min_[static_cast<std::size_t>(v)]; }
    double maximum(int v) const { return max_[static_cast<std::size_t>(v)]; }
    // Corrected cross product of variables v and w (0-based); the diagonal
    // is >= 0.
    double corrected(int v, int w) const;
    // The raw sum of x_v x_w, rebuilt from the deviations for display:
    //   D_vw + x0_v D_w + x0_w D_v + n x0_v x0_w.
    double uncorrected(int v, int w) const;

private:
    double d2(int v, int w) const;

    int p_;
    long n_ = 0;
    std::vector<double> x0_, d_, min_, max_;
    std::vector<double> dd_;  // lower triangle, row v holds w = 0..v
};

} // namespace stats::kernels
