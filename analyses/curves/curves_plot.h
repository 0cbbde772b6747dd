#pragma once
// CURVES' figure: one line of 117 characters per case, the case number at
// the left, a frame at columns 10 and 112, and each curve's symbol in the
// column of its scaled value; values off the scale just outside the frame.
#include <string>

namespace analyses::curves {

inline constexpr int kLineWidth = 117;

// (value - zero) / divisor + 0.5 cut toward zero: 9 below 0, c + 12 for
// 0..99, 113 from 100 on; decided in floating point, so huge values and
// tiny divisors need no integer conversion.
int plot_column(double value, int zero, double divisor);

// The empty line of a case.
std::string empty_line(int case_number);

// The divisor as the header table shows it: the first 7 characters of
// "%5.10f".
std::string divisor_text(double divisor);

} // namespace analyses::curves
