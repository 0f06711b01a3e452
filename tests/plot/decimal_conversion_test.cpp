// Our exact conversions stand in for the standard library's where it lacks them, so they are
// checked here against the standard ones: same value bits, same texts, same errors.
#include "decimal_conversion.h"
#include "standard_charconv.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace saddleplot {
namespace {

#if defined(__cpp_lib_to_chars)

// Comparing bits rather than values tells -0.0 from 0.0 and lets a NaN match an identical NaN,
// neither of which == would do. Copying the bytes is the well-defined way to see a double as an
// integer.
std::uint64_t bitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The inverse of bitsOf. Any 64-bit pattern is accepted, so random input also yields infinities,
// NaNs and subnormals, and a caller that needs finite numbers has to filter them out.
double fromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Reads text with both and compares what each consumed, its error and the value's bits; an
// untouched value must stay untouched.
void expectSameReading(const std::string& text) {
    // The text is cut to 80 characters because some cases run to hundreds of digits.
    SCOPED_TRACE("reading \"" + text.substr(0, 80) + "\"");
    const char* first = text.data();
    const char* last = first + text.size();
    // Both start from the same number, which a failed read has to leave alone. For "-" nothing is
    // parsed, so a reader that stored 0 before giving up would differ from the other in the bit
    // comparison below.
    double ours = 42.0, theirs = 42.0;
    const auto [ourEnd, ourError] = decimal::fromChars(first, last, ours);
    const auto [standardEnd, standardError] = standard::fromChars(first, last, theirs);
    EXPECT_EQ(ourEnd - first, standardEnd - first);
    EXPECT_EQ(ourError, standardError);
    EXPECT_EQ(bitsOf(ours), bitsOf(theirs)) << ours << " vs " << theirs;
}

using Writer = std::to_chars_result (*)(char*, char*, double, int);

// Returns the text written, or the error's message in angle brackets, so that one string
// comparison covers success and failure alike. The default room suffices for the longest text
// asked for here: -max in fixed form with 400 decimals takes 1 + 309 + 1 + 400 = 711 characters.
std::string written(Writer writer, double value, int precision, std::size_t room = 2000) {
    std::string buffer(room, '\0');
    const auto [end, error] = writer(buffer.data(), buffer.data() + room, value, precision);
    if (error != std::errc())
        return "<" + std::make_error_code(error).message() + ">";
    // The writers add no terminating zero, so the length comes from the returned end; the rest of
    // the buffer is still filler.
    return buffer.substr(0, static_cast<std::size_t>(end - buffer.data()));
}

void expectSameWriting(double value, int precision) {
    SCOPED_TRACE("writing " + std::to_string(value) + " to " + std::to_string(precision));
    EXPECT_EQ(written(decimal::toCharsFixed, value, precision),
              written(standard::toCharsFixed, value, precision));
    EXPECT_EQ(written(decimal::toCharsScientific, value, precision),
              written(standard::toCharsScientific, value, precision));
}

// A fixed sequence of 64-bit numbers, so a failure can be repeated.
struct Xorshift {
    // Must never be zero, since shifts and xors of zero give zero for good. Each test makes its
    // own generator, so its numbers don't depend on which tests ran before.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    std::uint64_t next() {
        // Each of the three steps can be undone, so a nonzero state never turns into zero.
        // Changing a shift or their order changes every random case below.
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
};

TEST(DecimalConversion, ReadsEveryShapeAndEdgeAsTheStandardOne) {
    // The ties lie just above 2^53 = 9007199254740992, where doubles are 2 apart: ...993 is
    // halfway between ...992 and ...994 and goes down to ...992, ...995 goes up to ...996, and a
    // trailing nonzero decimal lifts ...993 to ...994. Digits and exponent must be weighed
    // together: 0.000001e314 is 1e308 and fits, though an exponent of 314 alone would not.
    const std::string cases[] = {
        // shapes, and where a number stops
        "0",
        "-0",
        "1",
        "-1",
        "0.1",
        ".5",
        "5.",
        "-.5",
        "1..",
        "12.34.56",
        "1.5x",
        "1e5",
        "1E+5",
        "1e-5",
        "1e",
        "1e+",
        "1e-x",
        "-",
        "-.",
        ".",
        ".e5",
        "+1",
        "",
        "e5",
        "x",
        "007",
        "0.000",
        "00000000000000000000000001e-20",
        "10000000000000000000000000000000000e-30",
        // ties between two doubles go to the even one, anything beyond a tie away from it
        "9007199254740993",
        "9007199254740995",
        "9007199254740993.0000000000000000001",
        "9007199254740992.9999999999999999999",
        "1e23",
        "8.5e-323",
        // the edges of the range: largest, beyond it, the exact midpoint to 2^1024
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.7976931348623159e308",
        "1e309",
        "-1e309",
        "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664"
        "70179775872070963302864166928879109465555478519404026306574886715058206819089020007083"
        "83676273854845817711531764475730270069855571366959622842914819860834936475292719074168"
        "444365510704342711559699508093042880177904174497792",
        // subnormals, and below half the smallest one
        "2.2250738585072011e-308",
        "2.2250738585072014e-308",
        "4.9406564584124654e-324",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "1e-310",
        "1e-400",
        "-1e-400",
        "2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264"
        "99181808179961898982823477228588654633283551779698981993873980053909390631503565951557"
        "02214",
        // exponents far beyond any double, with and without digits that matter
        "0e99999999999999999999",
        "1e99999999999999999999",
        "1e-99999999999999999999",
        "0.000001e314",
        "100000e-329",
        // a long mantissa: 300 digits, the last of them deciding the rounding
        "1." + std::string(298, '0') + "1",
        std::string(300, '9'),
        "0." + std::string(300, '9'),
    };
    for (const std::string& text : cases)
        expectSameReading(text);
}

TEST(DecimalConversion, ReadsRandomDecimalTextsAsTheStandardOne) {
    Xorshift random;
    for (int i = 0; i < 20000; ++i) {
        // 1 to 40 digits with a point somewhere and an exponent across the whole range
        std::string text = (random.next() % 4 == 0) ? "-" : "";
        const int digits = 1 + static_cast<int>(random.next() % 40);
        // The point may fall at either end: with 3 digits, 0 gives ".123", while 3 is never met in
        // the loop and gives "123" without a point.
        const int point = static_cast<int>(random.next() % static_cast<std::uint64_t>(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random.next() % 10);
        }
        // Exponents run from -350 to 349, so overflow and underflow both occur. The cast comes
        // before the subtraction, which would wrap around in unsigned arithmetic.
        text += "e" + std::to_string(static_cast<int>(random.next() % 700) - 350);
        expectSameReading(text);
    }
}

TEST(DecimalConversion, ReadsBackWhatTheStandardOneWrites) {
    Xorshift random;
    for (int i = 0; i < 20000; ++i) {
        const double value = fromBits(random.next());
        // An exponent field of all ones, about one pattern in 2048, is an infinity or a NaN and
        // has no digits to read back.
        if (!std::isfinite(value))
            continue;
        // The precision counts digits after the point, so 16 gives 17 significant digits, enough
        // to single out any double. The two readers are compared with each other, not with the
        // value written.
        for (const int precision : {16, 5}) // shortest exact form, and a rounded one
            expectSameReading(written(standard::toCharsScientific, value, precision));
    }
}

TEST(DecimalConversion, WritesEveryEdgeAsTheStandardOne) {
    const double max = std::numeric_limits<double>::max();
    // 0.5, 1.5 and 2.5 are exact ties at precision 0 and go to the even digit: 0, 2, 2. At
    // precision 2 so do 0.125 and 0.375, giving 0.12 and 0.38. Rounding 9.5 to a whole number
    // carries into a new digit, 10.
    const double values[] = {0.0,
                             -0.0,
                             0.5,
                             1.5,
                             2.5,
                             -2.5,
                             0.125,
                             0.375,
                             9.5,
                             0.05,
                             1.0 / 3.0,
                             2.0 / 3.0,
                             -1.0 / 3.0,
                             1e-20,
                             -1e-20,
                             123456.789,
                             1e15,
                             999999999999999.0,
                             1e22,
                             1e23,
                             9.9999999999999995e-1,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             max,
                             -max,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        // The smallest subnormal has its first nonzero digit at the 324th decimal, so in fixed
        // form only 400 reaches it. The negative precision is passed on as it is, to compare how
        // both treat it.
        for (const int precision : {-1, 0, 1, 2, 14, 15, 17, 30, 400})
            expectSameWriting(value, precision);
    }
}

TEST(DecimalConversion, WritesRandomDoublesAsTheStandardOne) {
    Xorshift random;
    for (int i = 0; i < 20000; ++i) {
        // Infinities and NaNs are kept here, unlike in the reading test, since both writers must
        // spell them alike.
        const double value = fromBits(random.next());
        const int precision = static_cast<int>(random.next() % 25);
        expectSameWriting(value, precision);
    }
}

TEST(DecimalConversion, ReportsABufferTooSmallAsTheStandardOne) {
    for (const double value : {0.0, -1.5, 1e300, 5e-324}) {
        for (const int precision : {0, 15}) {
            // The length is measured with ample room first; one character less is then the
            // narrowest shortfall. For 0.0 at precision 0 the text is "0", which leaves a buffer
            // of no characters at all.
            const std::size_t needed = written(standard::toCharsFixed, value, precision).size();
            EXPECT_EQ(written(decimal::toCharsFixed, value, precision, needed - 1),
                      written(standard::toCharsFixed, value, precision, needed - 1));
            // Measured anew, as the two forms differ widely in length: 1e300 at precision 0 takes
            // 301 characters in fixed form and 6 in scientific.
            const std::size_t neededE =
                written(standard::toCharsScientific, value, precision).size();
            EXPECT_EQ(written(decimal::toCharsScientific, value, precision, neededE - 1),
                      written(standard::toCharsScientific, value, precision, neededE - 1));
        }
    }
}

#else

// Without a standard conversion to compare with, the run reports a skipped test instead of
// silently having none.
TEST(DecimalConversion, NeedsTheStandardOnesToCompareWith) {
    GTEST_SKIP() << "this standard library has no floating-point from_chars and to_chars";
}

#endif

} // namespace
} // namespace saddleplot
