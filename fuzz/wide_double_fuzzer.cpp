// The wide numbers against MPFR, a library made for exact rounding: every operation on any two
// operands, storing the result into a double, and rounding it to a 64-bit integer, to the last
// bit; and the plain path's inline rounding against nearbyint.
//
// Input: 21 bytes, shorter ones padded with zeros: the operation (+, -, *, /, sqrt by the
// first byte modulo 5), then each operand as 8 bytes of a double's bits, whose sign and fraction
// become its significand (all-zero exponent bits make it a zero), and 2 bytes of exponent.
#include "fuzz_check.h"
#include "plot_errors.h"
#include "stored_double.h"
#include "wide_double.h"

#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

using namespace saddleplot;

constexpr std::uint64_t kExponentBits = std::uint64_t{0x7FF} << 52;

WideDouble operand(const std::uint8_t* bytes) {
    std::uint64_t bits;
    std::int16_t exponent;
    std::memcpy(&bits, bytes, 8);
    std::memcpy(&exponent, bytes + 8, 2);
    if ((bits & kExponentBits) == 0)
        return WideDouble((bits >> 63) != 0 ? -0.0 : 0.0);
    const double significand =
        std::bit_cast<double>((bits & ~kExponentBits) | (std::uint64_t{1023} << 52));
    return WideDouble::fromParts(significand, exponent);
}

// A 53-bit MPFR number for one scope.
struct Mpfr {
    mpfr_t value;
    Mpfr() { mpfr_init2(value, 53); }
    explicit Mpfr(WideDouble w) : Mpfr() {
        mpfr_set_d(value, w.significand(), MPFR_RNDN);
        mpfr_mul_2si(value, value, static_cast<long>(w.exponent()), MPFR_RNDN);
    }
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;
    ~Mpfr() { mpfr_clear(value); }
};

bool equal(WideDouble w, mpfr_t exact) {
    Mpfr mine(w);
    return mpfr_equal_p(mine.value, exact) && mpfr_signbit(mine.value) == mpfr_signbit(exact);
}

std::optional<WideDouble> computed(int op, WideDouble a, WideDouble b) {
    try {
        switch (op) {
        case 0:
            return a + b;
        case 1:
            return a - b;
        case 2:
            return a * b;
        case 3:
            return a / b;
        default:
            return sqrt(a);
        }
    } catch (const InvalidFloatingPointOperation&) {
        return std::nullopt;
    }
}

void checkStoring(WideDouble value, mpfr_t exact) {
    const double nearest = mpfr_get_d(exact, MPFR_RNDN);
    try {
        const double stored = value.stored();
        FUZZ_CHECK(std::bit_cast<std::uint64_t>(stored) == std::bit_cast<std::uint64_t>(nearest));
    } catch (const FloatingPointOverflow&) {
        FUZZ_CHECK(std::isinf(nearest));
    }
}

void checkRounding(WideDouble value, mpfr_t exact) {
    Mpfr rounded;
    mpfr_rint(rounded.value, exact, MPFR_RNDN);
    const bool fits = mpfr_fits_slong_p(rounded.value, MPFR_RNDN) != 0;
    try {
        const std::int64_t integer = value.roundedToInt64();
        FUZZ_CHECK(fits && integer == mpfr_get_si(rounded.value, MPFR_RNDN));
    } catch (const InvalidFloatingPointOperation&) {
        FUZZ_CHECK(!fits);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[21] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const int op = bytes[0] % 5;
    const WideDouble a = operand(bytes + 1), b = operand(bytes + 11);

    Mpfr x(a), y(b), exact;
    bool refused = false;
    switch (op) {
    case 0:
        mpfr_add(exact.value, x.value, y.value, MPFR_RNDN);
        break;
    case 1:
        mpfr_sub(exact.value, x.value, y.value, MPFR_RNDN);
        break;
    case 2:
        mpfr_mul(exact.value, x.value, y.value, MPFR_RNDN);
        break;
    case 3:
        refused = mpfr_zero_p(y.value) != 0;
        mpfr_div(exact.value, x.value, y.value, MPFR_RNDN);
        break;
    default:
        refused = mpfr_sgn(x.value) < 0;
        mpfr_sqrt(exact.value, x.value, MPFR_RNDN);
        break;
    }
    const std::optional<WideDouble> result = computed(op, a, b);
    FUZZ_CHECK(result.has_value() == !refused);
    if (result) {
        FUZZ_CHECK(equal(*result, exact.value));
        checkStoring(*result, exact.value);
        checkRounding(*result, exact.value);
    }

    // The plain path's rounding, on the first operand's bytes read as a double.
    double plain;
    std::memcpy(&plain, bytes + 1, 8);
    if (std::fabs(plain) < 0x1p51)
        FUZZ_CHECK(roundToInt64(plain) == static_cast<std::int64_t>(std::nearbyint(plain)));
    return 0;
}
