#include "datafile/mbf.h"

#include <bit>

namespace datafile {

bool ieee_to_mbf(float value, std::uint8_t out[4])
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t exponent = (bits >> 23) & 0xFF;
    if (exponent == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return true;
    }
    // MBF's bias is 2 higher, so IEEE exponents 254 and 255 have no MBF form.
    if (exponent >= 254)
        return false;
    const std::uint32_t sign = bits >> 31;
    out[0] = static_cast<std::uint8_t>(bits & 0xFF);
    out[1] = static_cast<std::uint8_t>((bits >> 8) & 0xFF);
    out[2] = static_cast<std::uint8_t>((sign << 7) | ((bits >> 16) & 0x7F));
    out[3] = static_cast<std::uint8_t>(exponent + 2);
    return true;
}

} // namespace datafile
