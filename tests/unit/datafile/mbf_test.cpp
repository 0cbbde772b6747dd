// MBF bytes: the values 1.0, -2.0 and 0.0 are the format's own examples; 2.0,
// 3.0, 0.5, 10.0 and -1.0 were worked out by hand from the layout (fraction
// low byte first, sign in bit 7 of byte 2, exponent biased by 129).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "datafile/mbf.h"

namespace {

using Bytes = std::array<std::uint8_t, 4>;

struct Pair {
    float value;
    Bytes bytes;
};

TEST(Mbf, KnownValuesBothWays)
{
    const Pair pairs[] = {
        {1.0f, {0x00, 0x00, 0x00, 0x81}},  {-2.0f, {0x00, 0x00, 0x80, 0x82}},
        {0.0f, {0x00, 0x00, 0x00, 0x00}},  {2.0f, {0x00, 0x00, 0x00, 0x82}},
        {3.0f, {0x00, 0x00, 0x40, 0x82}},  {0.5f, {0x00, 0x00, 0x00, 0x80}},
        {10.0f, {0x00, 0x00, 0x20, 0x84}}, {-1.0f, {0x00, 0x00, 0x80, 0x81}},
        // From an independent Python encoder written from the format's
        // definition (frexp and exact fractions, no bit moves): a full
        // fraction with the sign, the smallest normal number (MBF exponent
        // 3) with and without the sign, and the default missing value.
        {0.1f, {0xCD, 0xCC, 0x4C, 0x7D}},
        {-0.1f, {0xCD, 0xCC, 0xCC, 0x7D}},
        {std::numeric_limits<float>::min(), {0x00, 0x00, 0x00, 0x03}},
        {-std::numeric_limits<float>::min(), {0x00, 0x00, 0x80, 0x03}},
        {-999999.0f, {0xF0, 0x23, 0xF4, 0x94}},
    };
    for (const auto& p : pairs) {
        Bytes out{0xAA, 0xAA, 0xAA, 0xAA};
        ASSERT_TRUE(datafile::ieee_to_mbf(p.value, out.data())) << p.value;
        EXPECT_EQ(out, p.bytes) << p.value;
        EXPECT_EQ(datafile::mbf_to_ieee(p.bytes.data()), p.value);
    }
}

TEST(Mbf, UnstorableValuesLeaveTheBytes)
{
    const float bad[] = {std::ldexp(1.0f, 127), -std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
    for (float v : bad) {
        Bytes out{1, 2, 3, 4};
        EXPECT_FALSE(datafile::ieee_to_mbf(v, out.data())) << v;
        EXPECT_EQ(out, (Bytes{1, 2, 3, 4}));
    }
    // The largest storable magnitude is just below 2^127.
    Bytes out{};
    EXPECT_TRUE(datafile::ieee_to_mbf(std::nextafter(std::ldexp(1.0f, 127), 0.0f), out.data()));
    EXPECT_EQ(out[3], 0xFF);
}

TEST(Mbf, DenormalsAndTinyExponentsAreZero)
{
    Bytes out{9, 9, 9, 9};
    EXPECT_TRUE(datafile::ieee_to_mbf(std::numeric_limits<float>::denorm_min(), out.data()));
    EXPECT_EQ(out, (Bytes{0, 0, 0, 0}));
    for (std::uint8_t e : {0, 1, 2})
        EXPECT_EQ(datafile::mbf_to_ieee(Bytes{0xFF, 0xFF, 0xFF, e}.data()), 0.0f);
}

TEST(Mbf, RoundTripKeepsEveryBit)
{
    for (float v : {3.14159265f, -1.0e-30f, 6.02e23f, 123456.78f, -0.1f, 1.0e38f})
        {
            Bytes b{};
            ASSERT_TRUE(datafile::ieee_to_mbf(v, b.data()));
            EXPECT_EQ(datafile::mbf_to_ieee(b.data()), v);
        }
    // Four blanks decode to about 7.9e-30 (0x202020 fraction, exponent 0x20).
    const float blanks = datafile::mbf_to_ieee(Bytes{0x20, 0x20, 0x20, 0x20}.data());
    EXPECT_NEAR(blanks, 7.9e-30f, 0.05e-30f);
}

} // namespace
