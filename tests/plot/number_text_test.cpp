// The fields' number texts: real and count conversion with both separators and every prefix,
// and the message number format.
#include "number_text.h"
#include "plot_errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace saddleplot {
namespace {

// Checks number parsing and formatting with tables of named rows, each run through one call and
// compared exactly. Accepted texts are matched by value, and rejected ones by the exception and
// its full message, which must quote the input unchanged. Real fields that are too large raise an
// overflow instead, while count fields treat a value out of range as an ordinary conversion error.
// The formatting tables pin the points where the output changes shape. The rows share no state, so
// their order does not matter.
struct RealCase {
    const char* name;
    std::string text;
    // The decimal mark of the locale. A point is accepted even when this is a comma, but a comma
    // only when it is the separator.
    char separator;
    double value;
};

TEST(ParseRealField, AcceptsNumbersInEveryAllowedShape) {
    const RealCase cases[] = {
        {"plain integer", "2", '.', 2.0},
        {"point as mark", "1.5", '.', 1.5},
        {"point also with comma locale", "1.5", ',', 1.5},
        {"comma with comma locale", "1,5", ',', 1.5},
        {"mark at the end", "5.", '.', 5.0},
        {"mark at the start", ".5", '.', 0.5},
        {"comma at the start", ",25", ',', 0.25},
        {"plus sign", "+3", '.', 3.0},
        {"minus sign", "-0.1", '.', -0.1},
        {"exponent", "1.5e20", '.', 1.5e20},
        {"capital exponent with sign", "2E-3", '.', 2e-3},
        {"exponent after bare mark", "1.e5", '.', 1e5},
        {"blanks and tabs trimmed", " \t 7 \n", '.', 7.0},
        {"control characters trimmed",
         "\x01"
         "8\x1f",
         '.', 8.0},
        {"correctly rounded", "0.1000000000000000055511151231257827", '.', 0.1},
        {"largest double", "1.7976931348623157e308", '.', std::numeric_limits<double>::max()},
        {"smallest denormal", "4.9406564584124654e-324", '.',
         std::numeric_limits<double>::denorm_min()},
        {"below the smallest denormal rounds to zero", "1e-400", '.', 0.0},
        {"huge negative exponent", "5e-99999999999999999999", '.', 0.0},
        {"zero with huge exponent", "0e99999999999", '.', 0.0},
        {"255 characters after trimming", "  " + std::string(254, '0') + "9  ", '.', 9.0},
        {"first comma only becomes the mark", "3,", ',', 3.0},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Exact equality is intended: parsing must give the nearest double, so the long text just
        // above 0.1 has to yield the very same bits as the literal 0.1.
        EXPECT_EQ(parseRealField(c.text, c.separator), c.value);
    }
    // Negative zero compares equal to zero, so the table could not notice a lost sign. It must
    // survive both a typed "-0" and a value too small for any denormal, such as -1e-999.
    EXPECT_TRUE(std::signbit(parseRealField("-0", '.')));
    EXPECT_TRUE(std::signbit(parseRealField("-1e-999", '.')));
}

TEST(ParseRealField, RejectsTextsThatAreNotNumbersWithTheFieldsOwnText) {
    const struct {
        const char* name;
        // Held as a std::string with an explicit length, since a C string would end at the
        // embedded NUL and the row would test only "1".
        std::string text;
        char separator;
    } cases[] = {
        {"empty", "", '.'},
        {"blanks only", "   ", '.'},
        {"lone minus", "-", '.'},
        {"minus and mark", "-.", '.'},
        {"minus and comma with comma locale", "-,", ','},
        {"comma with point locale", "1,5", '.'},
        {"two points", "1.2.3", '.'},
        {"point and comma with comma locale", "1.5,2", ','},
        {"second comma stays a comma", "1,5,2", ','},
        {"blank inside", "1 2", '.'},
        {"exponent without digits", "1e", '.'},
        {"exponent sign without digits", "1e+", '.'},
        {"exponent without mantissa", "e5", '.'},
        {"letters", "abc", '.'},
        {"hexadecimal", "0x10", '.'},
        {"infinity", "inf", '.'},
        {"not a number", "nan", '.'},
        {"two signs", "--1", '.'},
        {"256 characters after trimming", std::string(255, '0') + "9", '.'},
        {"non-ASCII digits", "\xd9\xa3", '.'},
        {"pasted NUL stays in the message",
         std::string("1\0"
                     "5",
                     3),
         '.'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Caught by hand because EXPECT_THROW alone would not look at the message. ADD_FAILURE
        // throws nothing; it records the failure and the loop goes on to the next row.
        try {
            parseRealField(c.text, c.separator);
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& error) {
            // The quoted text is the input before any trimming or change of separator: three
            // blanks stay three blanks, and "1,5,2" keeps both commas.
            EXPECT_EQ(error.message(), "\"" + c.text + "\" is an invalid float");
        }
    }
}

// The limit is judged on the whole value, not on the exponent alone: 0.000001e400 is 1e394 and
// overflows, while zero with a huge exponent is accepted above. 1.7976931348623159e308 lies past
// the halfway point to 2^1024, so it cannot round down to the largest double.
TEST(ParseRealField, ValuesBeyondTheDoubleRangeOverflow) {
    for (const char* text : {"1e309", "-1.8e308", "1.7976931348623159e308",
                             "1e99999999999999999999", "0.000001e400"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(parseRealField(text, '.'), FloatingPointOverflow);
    }
}

// Prefixed digits fill a 32-bit pattern that is then read as signed, so $FFFFFFFF is -1. A minus
// negates that result: -$FFFFFFFF gives 1, and -$80000000 wraps back to INT32_MIN. Decimal digits
// get no such reading, and 2147483648 is rejected.
TEST(ParseCountField, AcceptsDecimalAndPrefixedNumbers) {
    const struct {
        const char* name;
        std::string text;
        std::int32_t value;
    } cases[] = {
        {"plain", "41", 41},
        {"leading blanks and tabs", " \t 7", 7},
        {"plus", "+5", 5},
        {"minus", "-3", -3},
        {"leading zeros", "007", 7},
        {"largest", "2147483647", 2147483647},
        {"smallest", "-2147483648", INT32_MIN},
        {"dollar hexadecimal", "$1F", 31},
        {"0x hexadecimal", "0x10", 16},
        {"0X hexadecimal", "0Xff", 255},
        {"x hexadecimal", "x10", 16},
        {"X hexadecimal", "X10", 16},
        {"octal", "&17", 15},
        {"binary", "%101", 5},
        {"all 32 bits are the sign", "$FFFFFFFF", -1},
        {"top bit only", "$80000000", INT32_MIN},
        {"negated hexadecimal", "-$10", -16},
        {"negated all bits", "-$FFFFFFFF", 1},
        {"negated top bit wraps to itself", "-$80000000", INT32_MIN},
        {"32 binary digits", "%" + std::string(32, '1'), -1},
        {"255 characters", std::string(254, '0') + "9", 9},
        {"lone zero", "0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseCountField(c.text), c.value);
    }
}

// Blanks may lead but not trail, unlike in real fields, where both ends are trimmed. The
// 256-character row would be worth only 9, so its length alone makes it invalid.
TEST(ParseCountField, RejectsEverythingElseWithTheFieldsOwnText) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"blank only", " "},
        {"sign only", "-"},
        {"trailing blank", "41 "},
        {"blank after sign", "- 4"},
        {"decimal mark", "4.0"},
        {"above the range", "2147483648"},
        {"below the range", "-2147483649"},
        {"far beyond the range", "99999999999999999999"},
        {"33 bits in hexadecimal", "$100000000"},
        {"hexadecimal digit in decimal", "1A"},
        {"octal digit 8", "&8"},
        {"binary digit 2", "%2"},
        {"prefix without digits", "$"},
        {"0x without digits", "0x"},
        {"256 characters", std::string(255, '0') + "9"},
        {"exponent", "1e3"},
        {"embedded NUL", std::string("4\0"
                                     "1",
                                     3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            parseCountField(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.message(), "\"" + c.text + "\" is an invalid integer");
        }
    }
}

// Fixed form reaches up to 15 digits, with a minus sign taking one of those places: 1e15 is the
// first positive value in exponent form, but -1e14 the first negative one. At the small end
// 0.00001 is still fixed and 1e-6 is not. Long fractions are cut, so two thirds ends in 6, whereas
// the exponent form rounds its mantissa to 15 digits.
TEST(FormatMessageNumber, WritesFixedOrShortExponentForm) {
    const struct {
        const char* name;
        double value;
        char separator;
        const char* text;
    } cases[] = {
        {"zero", 0.0, '.', "0"},
        {"integer", 2.0, '.', "2"},
        {"negative integer", -1.0, '.', "-1"},
        {"tenth", 0.1, '.', "0.1"},
        {"one third is cut, not rounded", 1.0 / 3.0, '.', "0.33333333333333"},
        {"two thirds is cut, not rounded", 2.0 / 3.0, '.', "0.66666666666666"},
        {"negative third keeps a character for the sign", -1.0 / 3.0, '.', "-0.33333333333333"},
        {"comma locale", 2.5, ',', "2,5"},
        {"tiny", 1e-6, '.', "1E-6"},
        {"tiny negative", -2.5e-7, '.', "-2.5E-7"},
        {"smallest fixed", 0.00001, '.', "0.00001"},
        {"huge", 1.5e20, '.', "1.5E20"},
        {"huge with comma", 1.5e20, ',', "1,5E20"},
        {"first exponent form", 1e15, '.', "1E15"},
        {"last fixed form", 999999999999999.0, '.', "999999999999999"},
        {"negative first exponent form", -1e14, '.', "-1E14"},
        {"negative last fixed form", -99999999999999.0, '.', "-99999999999999"},
        {"mantissa of 15 digits", 1.23456789012345678e300, '.', "1.23456789012346E300"},
        {"largest double", 1.7976931348623157e308, '.', "1.79769313486232E308"},
        {"fixed with fraction cut at 16 characters", 123456.789, '.', "123456.789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatMessageNumber(c.value, c.separator), c.text);
    }
}

// Trailing zeros, a bare mark and the sign of a rounded zero disappear: 3.00 becomes "3" and
// -0.004 becomes "0". Both -2.125 and 0.125 are exact in binary, so they are true ties and go to
// the even digit.
TEST(DecimalNotation, RoundsToTheDecimalsAndDropsWhatSaysNothing) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {250.5, 2, "250.5"}, {3.0, 2, "3"},    {-2.125, 2, "-2.12"},
        {0.004, 2, "0"},     {-0.004, 2, "0"}, {1e14 + 0.25, 2, "100000000000000.25"},
        {0.125, 2, "0.12"}, // an exact tie, to even
    };
    // The rows have no names, so the value is streamed to tell which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(decimalNotation(c.value, c.decimals), c.text) << c.value;
}

} // namespace
} // namespace saddleplot
