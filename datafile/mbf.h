#pragma once
// Microsoft Binary Format single precision, the number format of the case
// records: bytes 0-2 the fraction (low byte first, sign in bit 7 of byte 2),
// byte 3 the exponent biased by 129 (0 means zero). Leading 1 implied.
#include <bit>
#include <cstdint>

namespace datafile {

// IEEE single to MBF. Zero and denormals give four zero bytes. A magnitude of
// 2^127 or more, infinity and NaN cannot be stored: returns false and leaves
// out as it was.
bool ieee_to_mbf(float value, std::uint8_t out[4]);

// The four bytes of a field as one little-endian word (a single load where
// the machine allows it).
inline std::uint32_t field_word(const std::uint8_t* in)
{
    return static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
           static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
}

// MBF to IEEE single from the field's word: the exponent moves from the top
// byte down by 2 below the sign, which moves up from bit 23. An exponent of
// 0, 1 or 2 would be an IEEE denormal or zero; the format calls them 0.
inline float mbf_word_to_ieee(std::uint32_t w)
{
    const std::uint32_t exponent = w >> 24;
    if (exponent <= 2)
        return 0.0f;
    const std::uint32_t sign = (w >> 23) & 1u;
    return std::bit_cast<float>(sign << 31 | (exponent - 2u) << 23 | (w & 0x7FFFFFu));
}

// MBF to IEEE single. An exponent byte of 0, 1 or 2 gives 0.0.
inline float mbf_to_ieee(const std::uint8_t in[4]) { return mbf_word_to_ieee(field_word(in)); }

} // namespace datafile
