// Rounding of scaled coordinates to pixels: every pixel of a picture goes through
// roundToInt64, so it must agree bit for bit with rint() and its range check.
// Input: ten bytes, an x87 extended value (significand, then sign and exponent); shorter
// inputs are padded with zeros. Non-canonical encodings are made canonical first: the
// floating-point unit never produces them.
#include "fuzz_check.h"
#include "plot_errors.h"
#include "view_frame.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using namespace saddleplot;

static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended precision");

long double canonicalValue(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[10] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const std::uint16_t exponent = signAndExponent & 0x7FFF;
    constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    if (exponent == 0)
        significand &= ~kIntegerBit; // zero or denormal
    else
        significand |= kIntegerBit; // normal, infinity or NaN
    long double value = 0;
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<std::uint8_t*>(&value) + 8, &signAndExponent, 2);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const long double value = canonicalValue(data, size);
    const long double rounded = std::rint(value); // to nearest, halves to even
    const bool fits = rounded >= -0x1p63L && rounded < 0x1p63L;
    try {
        const std::int64_t pixel = roundToInt64(value);
        FUZZ_CHECK(fits && static_cast<long double>(pixel) == rounded);
    } catch (const InvalidFloatingPointOperation&) {
        FUZZ_CHECK(!fits);
    }
    return 0;
}
