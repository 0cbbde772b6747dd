#pragma once
// The Wichmann-Hill generator (Applied Statistics algorithm AS 183): three
// congruential generators with multipliers 171, 172, 170 and moduli 30269,
// 30307, 30323, u the fractional part of the sum of their ratios. The
// starting words 179, 38, 2661 are those of every program run.
#include <array>

namespace datamgmt::calc {

class WichmannHill {
public:
    double next()
    {
        // AS 183 in its form without overflow in 16-bit arithmetic.
        x_ = 171 * (x_ % 177) - 2 * (x_ / 177);
        if (x_ < 0) x_ += 30269;
        y_ = 172 * (y_ % 176) - 35 * (y_ / 176);
        if (y_ < 0) y_ += 30307;
        z_ = 170 * (z_ % 178) - 63 * (z_ / 178);
        if (z_ < 0) z_ += 30323;
        const double t = x_ / 30269.0 + y_ / 30307.0 + z_ / 30323.0;
        return t - static_cast<int>(t);
    }
    std::array<int, 3> state() const { return {x_, y_, z_}; }

private:
    int x_ = 179, y_ = 38, z_ = 2661;
};

} // namespace datamgmt::calc
