// Numbers as the board writes them: their digits against MPFR, a library made for exact
// rounding, at every magnitude and beyond the double's range; their layout, the ticks' exact
// numbers and the short roots by hand.
#include "board_number.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace saddleplot {
namespace {

// Significant digits without trailing zeros, and the decimal exponent of the first.
struct Digits {
    std::string digits;
    long exponent = 0;
    bool operator==(const Digits&) const = default;
};

void PrintTo(const Digits& d, std::ostream* out) {
    *out << d.digits << " e" << d.exponent;
}

Digits trimmed(std::string digits, long exponent) {
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return {digits, exponent};
}

// MPFR's digits of |value|, rounded to nearest with ties to even at `count` digits, or first
// to a whole number.
Digits mpfrDigits(const WideDouble& value, int count, bool whole = false) {
    mpfr_t x;
    mpfr_init2(x, 64);
    mpfr_set_d(x, std::fabs(value.significand()), MPFR_RNDN); // exact: 53 bits
    mpfr_mul_2si(x, x, static_cast<long>(value.exponent()), MPFR_RNDN);
    if (whole)
        mpfr_rint(x, x, MPFR_RNDN); // below 2^64, exact in 64 bits
    mpfr_exp_t exponent = 0;
    char* text =
        mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(count), x, MPFR_RNDN);
    const Digits digits = trimmed(text, static_cast<long>(exponent) - 1); // 0.ddd × 10^exponent
    mpfr_free_str(text);
    mpfr_clear(x);
    return digits;
}

// The digits a board number shows, read back as a reader would: "−1,5·10⁻⁸" is 15 at -8,
// "0,0000123" 123 at -5, "1234568" 1234568 at 6.
Digits shownDigits(const std::string& text, char mark) {
    static const std::string kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string number = text;
    long power = 0;
    if (const auto times = text.find("·10"); times != std::string::npos) {
        number = text.substr(0, times);
        std::string rest = text.substr(times + std::string("·10").size());
        const bool negative = rest.rfind("⁻", 0) == 0;
        if (negative)
            rest.erase(0, std::string("⁻").size());
        while (!rest.empty()) {
            int digit = 0;
            while (rest.rfind(kSuperscripts[digit], 0) != 0)
                ++digit;
            power = power * 10 + digit;
            rest.erase(0, kSuperscripts[digit].size());
        }
        power = negative ? -power : power;
    }
    if (number.rfind("−", 0) == 0)
        number.erase(0, std::string("−").size());
    const std::size_t at = number.find(mark);
    const std::string whole = number.substr(0, at);
    const std::string fraction = at == std::string::npos ? "" : number.substr(at + 1);
    std::string digits = whole + fraction;
    long exponent = static_cast<long>(whole.size()) - 1 + power;
    while (digits.size() > 1 && digits.front() == '0') {
        digits.erase(0, 1);
        --exponent;
    }
    return trimmed(digits, exponent);
}

TEST(BoardNumber, DigitsAreMpfrsRoundedToSixOrTheWholeIntegerPart) {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    std::mt19937_64 random(24);
    std::uniform_real_distribution<double> significand(1, 2);
    std::uniform_int_distribution<int> binaryExponent(-1074, 1023);
    std::uniform_int_distribution<int> beyond(1024, 5000);
    std::vector<WideDouble> values{1000.125,
                                   1000.375,
                                   999999.7,
                                   999999999999999.9,
                                   0.45,
                                   272.749999999999,
                                   9.9999996e-6,
                                   1e-5,
                                   1e15,
                                   std::numeric_limits<double>::denorm_min(),
                                   std::numeric_limits<double>::max()};
    for (int k = 0; k < 4000; ++k) {
        values.push_back(WideDouble::fromParts(significand(random), binaryExponent(random)));
        const int far = k % 2 == 0 ? beyond(random) : -beyond(random);
        values.push_back(WideDouble::fromParts(significand(random), far));
    }
    for (const WideDouble& value : values) {
        for (const char mark : {',', '.'}) {
            const std::string text = boardNumber(value, mark);
            SCOPED_TRACE(text);
            Digits expected = mpfrDigits(value, kBoardDigits);
            // An integer part longer than the digits is kept whole, below 10^15.
            if (expected.exponent >= kBoardDigits && expected.exponent < 15)
                expected = mpfrDigits(value, 20, true);
            ASSERT_EQ(shownDigits(text, mark), expected);
            ASSERT_EQ(text.find(mark == ',' ? '.' : ','), std::string::npos);
            if (std::fabs(value.significand()) > 0 && value.exponent() >= -1022 &&
                value.exponent() <= 1023) { // the double's own path says the same
                ASSERT_EQ(boardNumber(value.stored(), mark), text);
            }
        }
    }
}

TEST(BoardNumber, WritesAsATeacherWrites) {
    const struct {
        double value;
        int digits;
        char mark;
        const char* text;
    } cases[] = {
        {0.45, 6, ',', "0,45"},
        {272.749999999999, 6, ',', "272,75"}, // float noise rounds away
        {0.30000000000000004, 6, '.', "0.3"},
        {-0.0, 6, ',', "0"},             // never −0
        {-2, 6, ',', "−2"},              // a typeset minus
        {1234567.89, 6, ',', "1234568"}, // the integer part whole
        {999999.7, 6, ',', "1000000"},
        {0.0000123456789, 6, ',', "0,0000123457"},
        {-1.5e-8, 6, ',', "−1,5·10⁻⁸"},
        {2.5e20, 6, '.', "2.5·10²⁰"},
        {999999999999999.9, 6, ',', "1·10¹⁵"},
        {0.67082039324993, 4, ',', "0,6708"},
        {1000.125, 6, '.', "1000.12"}, // a tie to even
        {INFINITY, 6, ',', "∞"},
        {-INFINITY, 6, ',', "−∞"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(boardNumber(c.value, c.mark, c.digits), c.text);
    }
    EXPECT_EQ(boardNumber(WideDouble::fromParts(1.5, 2000), ','), "1,7222·10⁶⁰²");
}

// A field shows the board's digits in a form it reads back.
TEST(EditableNumber, TheBoardsDigitsAsTheFieldsTakeThem) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{-0.25, "-0,25"},     {272.749999999999, "272,75"},
                 {-1.5e-8, "-1,5E-8"}, {2.5e20, "2,5E20"},
                 {-0.0, "0"},          {INFINITY, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(editableNumber(c.value, ','), c.text);
    }
}

// A tick's number has the spacing's decimals, whatever noise its product carries.
TEST(TickNumber, WritesTheSpacingsDecimalsExactly) {
    const struct {
        double value;
        std::int64_t power;
        const char* text;
    } cases[] = {
        {3 * 0.2, -1, "0,6"},       // 0.6000000000000001
        {0.1 * 3 - 0.1, -1, "0,2"}, // 0.19999999999999998
        {5 * 0.2, -1, "1"},         // 1, not 1,0
        {-0.0, 0, "0"},
        {1000001 * 0.1, -1, "100000,1"}, // seven digits, all needed
        {-272.75, -2, "−272,75"},
        {25 * 1e-9, -9, "2,5·10⁻⁸"},
        {4e20, 20, "4·10²⁰"},
        {2000000, 5, "2000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tickNumber(c.value, c.power, ','), c.text);
    }
}

TEST(ShortRoot, OnlyForTheSquaresOfShortDecimals) {
    const struct {
        WideDouble square;
        std::optional<std::string> root;
    } cases[] = {
        {4, "2"},
        {2.25, "1,5"},
        {0.09, "0,3"}, // 0.09 is not exact in binary, but as written it is 0,3 squared
        {1524155677489, "1234567"},
        {WideDouble::fromParts(1, -40), std::nullopt}, // 2^-40 as written: no short root
        {0.45, std::nullopt},
        {6, std::nullopt},
        {-4, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(boardNumber(c.square, ','));
        EXPECT_EQ(shortRoot(c.square, ','), c.root);
    }
}

} // namespace
} // namespace saddleplot
