// WideDouble against MPFR at 53 bits with MPFR's widest exponent range: the same value for
// every operation, to the last bit, however far beyond the double range.
#include "plot_errors.h"
#include "wide_double.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

namespace saddleplot {

// Checks WideDouble arithmetic by computing each result a second time with a 53-bit MPFR number
// and comparing significand bits and exponent. reference() and computed() both turn a refusal into
// an empty optional, so sameAsMpfr() compares refusals in the same way as values. Hand-picked and
// random operands go through that path, while storing as a double and rounding to an integer are
// compared with MPFR directly. PrintTo stays outside the unnamed namespace because GoogleTest
// finds it by argument-dependent lookup, which would not look in there.
void PrintTo(const WideDouble& value, std::ostream* out) {
    *out << std::hexfloat << value.significand() << " * 2^" << std::dec << value.exponent();
}

namespace {

// The order matters: name() indexes its table by the enumerator's value, and the random test casts
// 0 to 4 to an Op.
enum class Op { Add, Subtract, Multiply, Divide, Sqrt };

const char* name(Op op) {
    static const char* const names[] = {"+", "-", "*", "/", "sqrt"};
    return names[static_cast<int>(op)];
}

// An MPFR number of 53 bits that lives for one scope.
class Mpfr {
public:
    // 53 bits is the precision of a double's significand, so MPFR rounds at the same place. The
    // number is NaN until something is assigned to it.
    Mpfr() { mpfr_init2(value_, 53); }
    explicit Mpfr(WideDouble w) : Mpfr() {
        mpfr_set_d(value_, w.significand(), MPFR_RNDN); // exact: 53 bits
        // Scaling by a power of two changes only the exponent, so the operand stays exact.
        mpfr_mul_2si(value_, value_, static_cast<long>(w.exponent()), MPFR_RNDN);
    }
    // A copied mpfr_t would share its digits with the source, and both destructors would then free
    // them.
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;
    ~Mpfr() { mpfr_clear(value_); }
    mpfr_ptr get() { return value_; }

    // The value as significand and exponent in WideDouble's form, or nothing for NaN.
    std::optional<WideDouble> wide() {
        // The root of a negative number arrives here as NaN, which is why reference() needs no
        // check of its own for it.
        if (mpfr_nan_p(value_))
            return std::nullopt;
        // Zero cannot be scaled into [1, 2), so it is returned apart, with its sign kept.
        if (mpfr_zero_p(value_))
            return WideDouble(mpfr_signbit(value_) ? -0.0 : 0.0);
        long exponent = 0;
        const double half = mpfr_get_d_2exp(&exponent, value_, MPFR_RNDN); // in [1/2, 1)
        // Moves the significand from [1/2, 1) to [1, 2): 3 comes as 0.75 * 2^2 and leaves as 1.5 *
        // 2^1.
        return WideDouble::fromParts(2 * half, exponent - 1);
    }

private:
    mpfr_t value_;
};

// MPFR's answer, or nothing where WideDouble must refuse (a negative root, a zero divisor).
std::optional<WideDouble> reference(Op op, WideDouble a, WideDouble b) {
    Mpfr x(a), y(b), result;
    switch (op) {
    case Op::Add:
        mpfr_add(result.get(), x.get(), y.get(), MPFR_RNDN);
        break;
    case Op::Subtract:
        mpfr_sub(result.get(), x.get(), y.get(), MPFR_RNDN);
        break;
    case Op::Multiply:
        mpfr_mul(result.get(), x.get(), y.get(), MPFR_RNDN);
        break;
    case Op::Divide:
        // MPFR divides a nonzero number by zero to infinity, not NaN, so wide() would not report
        // it as a refusal.
        if (mpfr_zero_p(y.get()))
            return std::nullopt;
        mpfr_div(result.get(), x.get(), y.get(), MPFR_RNDN);
        break;
    case Op::Sqrt:
        mpfr_sqrt(result.get(), x.get(), MPFR_RNDN);
        break;
    }
    return result.wide();
}

// Only InvalidFloatingPointOperation counts as a refusal; another exception leaves this function
// and fails the test.
std::optional<WideDouble> computed(Op op, WideDouble a, WideDouble b) {
    try {
        switch (op) {
        case Op::Add:
            return a + b;
        case Op::Subtract:
            return a - b;
        case Op::Multiply:
            return a * b;
        case Op::Divide:
            return a / b;
        case Op::Sqrt:
            return sqrt(a);
        }
    } catch (const InvalidFloatingPointOperation&) {
    }
    return std::nullopt;
}

// Same value to the last bit, and the same sign of zero.
::testing::AssertionResult sameAsMpfr(Op op, WideDouble a, WideDouble b) {
    const auto expected = reference(op, a, b);
    const auto actual = computed(op, a, b);
    const auto same = [](WideDouble x, WideDouble y) {
        // Comparing bits tells -0 from +0, which == on doubles would call equal.
        return std::bit_cast<std::uint64_t>(x.significand()) ==
                   std::bit_cast<std::uint64_t>(y.significand()) &&
               x.exponent() == y.exponent();
    };
    // Two refusals agree; a refusal on one side only is a failure.
    if (expected.has_value() == actual.has_value() && (!expected || same(*expected, *actual)))
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << ::testing::PrintToString(a) << " " << name(op) << " " << ::testing::PrintToString(b)
            << ": MPFR " << (expected ? ::testing::PrintToString(*expected) : "refuses")
            << ", WideDouble " << (actual ? ::testing::PrintToString(*actual) : "refuses");
    return failure;
}

WideDouble w(double significand, std::int64_t exponent = 0) {
    return WideDouble::fromParts(significand, exponent);
}

constexpr double kUlp = 0x1p-52; // of a significand in [1, 2)

class WideDoubleVsMpfr : public ::testing::Test {
protected:
    // Runs once, before the first test of the fixture. MPFR holds the exponent range as library
    // state, not in each number, so the setting reaches the Mpfr objects the tests create later.
    static void SetUpTestSuite() {
        mpfr_set_emin(mpfr_get_emin_min());
        mpfr_set_emax(mpfr_get_emax_max());
    }
};

TEST_F(WideDoubleVsMpfr, HandPickedCasesRoundLikeMpfr) {
    // 1 + 2^-53 lies halfway between 1 and 1 + 2^-52 and goes to the even 1; from 1 + 2^-52 the
    // same addend goes up. Below 1 the spacing halves, so the tie there is 1 - 2^-54. The product
    // (1 + 2^-26)(1 + 2^-27) ends in 2^-53, again half of the last place.
    const struct {
        const char* why;
        Op op;
        // Roots ignore b, but reference() still converts it, so those rows give 0.
        WideDouble a, b;
    } cases[] = {
        {"tie after the last bit rounds to even (down)", Op::Add, 1, w(1, -53)},
        {"tie after the last bit rounds to even (up)", Op::Add, 1 + kUlp, w(1, -53)},
        {"carry into the next binade", Op::Add, 2 - kUlp, w(1, -53)},
        {"just below a power of two: tie", Op::Subtract, 1, w(1, -54)},
        {"just below a power of two: below the tie", Op::Subtract, 1, w(1 + kUlp, -54)},
        {"total cancellation gives +0", Op::Subtract, w(1.25, 700), w(1.25, 700)},
        {"-0 + -0 is -0", Op::Add, -0.0, -0.0},
        {"+0 + -0 is +0", Op::Add, 0.0, -0.0},
        {"operands 2^1100 apart: the small one is lost", Op::Add, w(1, 550), w(1, -550)},
        {"operands 2^1100 apart, subtracted", Op::Subtract, w(1, -550), w(1, 550)},
        {"operands 60 binades apart", Op::Subtract, 1, w(1.75, -61)},
        {"operands 53 binades apart", Op::Subtract, 1, w(1 + kUlp, -53)},
        {"sum beyond the double range", Op::Add, w(1.5, 1023), w(1.5, 1023)},
        {"difference below the normal range", Op::Subtract, w(1 + kUlp, -1100), w(1, -1100)},
        {"square of 1 + ulp rounds", Op::Multiply, 1 + kUlp, 1 + kUlp},
        {"product tie", Op::Multiply, 1 + 0x1p-26, 1 + 0x1p-27},
        {"product carries into the next binade", Op::Multiply, 1.5, 1.5},
        {"product beyond the double range", Op::Multiply, 1e200, 1e200},
        {"product below the subnormals", Op::Multiply, 1e-200, 1e-200},
        {"product of a subnormal", Op::Multiply, 5e-324, 0.75},
        {"negative zero product", Op::Multiply, -0.0, 3},
        {"one third", Op::Divide, 1, 3},
        {"quotient 2^2000", Op::Divide, w(1, 1000), w(1, -1000)},
        {"quotient just below one", Op::Divide, 1, 1 + kUlp},
        {"zero divisor", Op::Divide, 1, 0.0},
        {"root of an odd exponent", Op::Sqrt, w(1, 1001), 0},
        {"root of an odd negative exponent", Op::Sqrt, w(1.5, -1101), 0},
        {"root of an even exponent", Op::Sqrt, w(1.9999, -2000), 0},
        {"root of a subnormal", Op::Sqrt, 5e-324, 0},
        {"root of -0", Op::Sqrt, -0.0, 0},
        {"root of a negative value", Op::Sqrt, -4, 0},
    };
    // EXPECT lets the remaining cases run after a failure, each reported with its reason.
    for (const auto& c : cases)
        EXPECT_TRUE(sameAsMpfr(c.op, c.a, c.b)) << c.why;
}

// Random significands of every bit pattern, exponents from deep below to far above the
// double range, and runs of equal exponents where cancellation and carries happen.
TEST_F(WideDoubleVsMpfr, RandomOperandsRoundLikeMpfr) {
    // The fixed seed repeats the same operands on every run with a given standard library.
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<std::uint64_t> fraction(0, (std::uint64_t{1} << 52) - 1);
    // A distance of up to 70 binades exceeds the 53 bits of a significand, so the smaller operand
    // may overlap the larger one or fall wholly below its last bit.
    std::uniform_int_distribution<std::int64_t> exponent(-2200, 2200), nearby(-70, 70);
    const auto operand = [&](std::int64_t e) {
        // The exponent field 1023 stands for 2^0, so whatever the fraction bits, the significand
        // lies in [1, 2).
        const double significand =
            std::bit_cast<double>((std::uint64_t{1023} << 52) | fraction(random));
        return w(random() & 1 ? -significand : significand, e);
    };
    for (int i = 0; i < 200'000; ++i) {
        const WideDouble a = operand(exponent(random));
        // Taken relative to a: two independent exponents would mostly lie too far apart for a sum
        // to cancel or carry.
        const WideDouble b = operand(a.exponent() + nearby(random));
        const Op op = static_cast<Op>(i % 5);
        // Without abs() about half of the roots would test nothing but the refusal.
        ASSERT_TRUE(sameAsMpfr(op, op == Op::Sqrt ? abs(a) : a, b));
    }
}

// Storing rounds to the nearest double, subnormals included; beyond the range it overflows.
TEST_F(WideDoubleVsMpfr, StoringRoundsToTheNearestDoubleLikeMpfr) {
    // Most values sit around the subnormal spacing of 2^-1074. 2^-1075 is a tie and goes to 0,
    // while (1 + ulp) * 2^-1075 goes up to 2^-1074. (2 - ulp) * 2^-1023 rounds up to 2^-1022, the
    // smallest normal double.
    const WideDouble values[] = {
        1.0 / 3,        w(1.5, -1022),      w(1.5, -1023),      w(1, -1074),
        w(1, -1075),    w(1.5, -1075),      w(1.25, -1075),     w(1 + kUlp, -1075),
        w(1.75, -1076), w(2 - kUlp, -1023), w(2 - kUlp, -1075), w(-1.5, -1074),
        w(1, -1100),    w(-1, -5000),       w(2 - kUlp, 1023),  w(1, 1024),
        w(-1.5, 1024),  w(1, 90000),        w(1.3, -1040),      -0.0,
    };
    for (WideDouble value : values) {
        Mpfr exact(value);
        const double nearest = mpfr_get_d(exact.get(), MPFR_RNDN);
        // The inputs are finite, so an infinity here means that rounding went beyond the largest
        // double.
        if (std::isinf(nearest)) {
            EXPECT_THROW(value.stored(), FloatingPointOverflow) << ::testing::PrintToString(value);
        } else {
            // Bits again, because -2^-5000 must be stored as -0.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(value.stored()),
                      std::bit_cast<std::uint64_t>(nearest))
                << ::testing::PrintToString(value);
        }
    }
}

TEST_F(WideDoubleVsMpfr, RoundingToAnIntegerAgreesWithMpfr) {
    std::mt19937_64 random(7);
    // Runs from magnitudes of 1/8, which round to 0, to beyond 2^63, so both branches below are
    // reached.
    std::uniform_int_distribution<std::int64_t> exponent(-3, 66);
    std::uniform_int_distribution<std::uint64_t> fraction(0, (std::uint64_t{1} << 52) - 1);
    for (int i = 0; i < 100'000; ++i) {
        // Every fourth value a half, where ties to even matter.
        const double significand =
            i % 4 == 0 ? 1.5
                       : std::bit_cast<double>((std::uint64_t{1023} << 52) | fraction(random));
        const WideDouble value = w(random() & 1 ? -significand : significand, exponent(random));
        Mpfr exact(value), rounded;
        // With MPFR_RNDN, mpfr_rint sends ties to the even integer: 1.5 becomes 2.
        mpfr_rint(rounded.get(), exact.get(), MPFR_RNDN);
        // The range is tested after rounding, on the integer itself. Where long has 64 bits, -2^63
        // fits and 2^63 does not.
        if (mpfr_fits_slong_p(rounded.get(), MPFR_RNDN)) {
            ASSERT_EQ(value.roundedToInt64(), mpfr_get_si(rounded.get(), MPFR_RNDN))
                << ::testing::PrintToString(value);
        } else {
            ASSERT_THROW(value.roundedToInt64(), InvalidFloatingPointOperation)
                << ::testing::PrintToString(value);
        }
    }
}

} // namespace
} // namespace saddleplot
