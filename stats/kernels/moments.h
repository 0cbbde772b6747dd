#pragma once
// Running moments of one sample: count, sum, extremes and the sums of the
// second, third and fourth powers of the deviations from the mean.
//
// The powers are accumulated about a provisional mean, the first value added
// (d = x - x1), and moved to the sample mean only when they are asked for:
//   SS = D2 - D1^2/N
//   M3 = D3 - 3 D1 D2/N + 2 D1^3/N^2
//   M4 = D4 - 4 D1 D3/N + 6 D1^2 D2/N^2 - 3 D1^4/N^3
// With x1 close to the mean the D's are small, so data with many constant
// leading digits (1000000.25, 1000000.5, ...) lose nothing to cancellation and
// a constant sample gives exactly 0 (every d is 0). Raw power sums
// (S2 - S1^2/N) would cancel away up to all of the significant digits.
//
//     stats::kernels::Moments m;
//     for (float x : values) m.add(x);
//     double v = m.variance();   // 0 for N < 2
namespace stats::kernels {

class Moments {
public:
    void add(double x);

    long count() const { return n_; }
    double sum() const { return sum_; }
    // Extremes; 0 while the sample is empty.
    double minimum() const { return min_; }
    double maximum() const { return max_; }

    // Sample mean; 0 for N = 0.
    double mean() const;
    // Sum of squared deviations from the mean (>= 0); 0 for N = 0.
    double ss() const;
    // Sums of third and fourth powers of deviations from the mean.
    double m3() const;
    double m4() const;

    // SS / (N - 1), and its square root; 0 for N < 2.
    double variance() const;
    double standard_deviation() const;
    // sqrt(variance / N); 0 for N < 2.
    double standard_error() const;

private:
    long n_ = 0;
    double shift_ = 0;  // the provisional mean: the first value
    double d1_ = 0, d2_ = 0, d3_ = 0, d4_ = 0;
    double sum_ = 0;
    double min_ = 0, max_ = 0;
};

} // namespace stats::kernels
