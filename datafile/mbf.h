#pragma once
// Microsoft Binary Format single precision, the number format of the case
// records: bytes 0-2 the fraction (low byte first, sign in bit 7 of byte 2),
// byte 3 the exponent biased by 129 (0 means zero). Leading 1 implied.
#include <cstdint>

namespace datafile {

// IEEE single to MBF. Zero and denormals give four zero bytes. A magnitude of
// 2^127 or more, infinity and NaN cannot be stored: returns false and leaves
// out as it was.
bool ieee_to_mbf(float value, std::uint8_t out[4]);

// MBF to IEEE single. An exponent byte of 0, 1 or 2 gives 0.0.
float mbf_to_ieee(const std::uint8_t in[4]);

} // namespace datafile
