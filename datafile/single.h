#pragma once
// Numbers compared with stored values are held as the store holds them: in
// single precision. A typed limit or constant of 0.1 is not the double 0.1
// but the float the value 0.1 was stored as, so a value typed equal to it
// compares equal. Beyond the range of a float the number becomes an infinity
// of its sign (never an undefined conversion).
#include <cfloat>
#include <cmath>

namespace datafile {

inline float to_single(double x)
{
    return std::fabs(x) > FLT_MAX ? static_cast<float>(std::copysign(HUGE_VAL, x)) : static_cast<float>(x);
}

} // namespace datafile
