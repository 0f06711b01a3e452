// The first stage of the drawing command: fill-ins, conversions, count write-backs and the
// checks with their exact messages, in order.
#include "plot_errors.h"
#include "plot_parameters.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <map>

namespace saddleplot {
namespace {

using testing::TestWindow;
using Log = std::vector<std::string>;

// The log shows that only a, b, p and q needed a fill-in, in that order; the other fields already
// hold usable texts. The counts shown are 41 and 40 planes, which become NX = (41 - 1) / 2 = 20
// and NZ = 40 / 2 = 20.
TEST(ReadPlotParameters, FillsInTheEmptyFieldsAtStartUp) {
    TestWindow window;
    const auto p = readPlotParameters(window, '.');
    ASSERT_TRUE(p);
    EXPECT_EQ(window.log,
              (Log{"set Edit1 \"1\"", "set Edit2 \"1\"", "set Edit6 \"1\"", "set Edit7 \"-1\""}));
    EXPECT_EQ(p->A, 1);
    EXPECT_EQ(p->B, 1);
    EXPECT_EQ(p->X0, 0);
    EXPECT_EQ(p->Y0, 0);
    EXPECT_EQ(p->Z0, 0);
    EXPECT_EQ(p->P, 1);
    EXPECT_EQ(p->Q, -1);
    EXPECT_EQ(p->NX, 20);
    EXPECT_EQ(p->NZ, 20);
}

// A lone sign or separator counts as a number not yet typed and is replaced by the field's
// default. A count is filled in only when it is empty, and a blank is not treated as empty.
TEST(ReadPlotParameters, FillsInOnlyTheUnfinishedTextsOfEachField) {
    const struct {
        const char* name;
        Field field;
        const char* text;
        const char* after; // nullptr: left as it is
    } cases[] = {
        {"point in a", Field::Edit1, ".", "1"},
        {"comma in b", Field::Edit2, ",", "1"},
        {"minus in x0", Field::Edit3, "-", "0"},
        {"minus in y0", Field::Edit4, "-", "0"},
        {"comma in z0", Field::Edit5, ",", "0"},
        {"minus in x = p", Field::Edit6, "-", "1"},
        {"point in z = q", Field::Edit7, ".", "-1"},
        {"empty count across Ox", Field::Edit8, "", "41"},
        {"empty count across Oz", Field::Edit9, "", "40"},
        {"blank in a is no fill-in case", Field::Edit1, " ", nullptr},
        {"point in a count is no fill-in case", Field::Edit8, ".", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow window;
        window.text(c.field) = c.text;
        // A text that gets no fill-in can go on to fail its conversion. That is of no interest
        // here, where only the text left in the field is compared, so the error is swallowed.
        try {
            readPlotParameters(window, '.');
        } catch (const ConversionError&) {
        }
        EXPECT_EQ(window.text(c.field), c.after ? c.after : c.text);
    }
}

// The planes across Ox come back as 2 * NX + 1 with NX = (n - 1) / 2, and those across Oz as 2 *
// NZ with NZ = n / 2, both truncated: 42 gives 20 and then 41, while 41 across Oz gives 20 and
// then 40. For the smallest count n - 1 does not fit in 32 bits; a wrapped result would show
// 2147483647 instead of -2147483647.
TEST(ReadPlotParameters, WritesTheCountsBackBeforeAnyCheck) {
    const struct {
        const char* name;
        const char* acrossOx;
        const char* acrossOz;
        const char* shownOx;
        const char* shownOz;
    } cases[] = {
        {"even count across Ox drops one", "42", "40", "41", "40"},
        {"small even count", "4", "40", "3", "40"},
        {"odd count across Oz drops one", "41", "41", "41", "40"},
        {"prefixed and padded", " $2B", "+0x28", "43", "40"},
        {"smallest count", "-2147483648", "-2147483648", "-2147483647", "-2147483648"},
        {"largest count", "2147483647", "2147483647", "2147483647", "2147483646"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow window;
        window.text(Field::Edit1) = "0"; // stops at the first check, after the write-back
        window.text(Field::Edit8) = c.acrossOx;
        window.text(Field::Edit9) = c.acrossOz;
        EXPECT_FALSE(readPlotParameters(window, '.'));
        EXPECT_EQ(window.text(Field::Edit8), c.shownOx);
        EXPECT_EQ(window.text(Field::Edit9), c.shownOz);
    }
}

// Each failed check leaves the same three entries in this order: the message, the emptied field,
// the focus. Some cases break several rules at once to fix which one is reported. A count can also
// change before it is judged: 2 across Ox is written back as 1 and then refused as less than 3.
TEST(ReadPlotParameters, StopsAtTheFirstFailedCheckWithMessageEmptyFieldAndFocus) {
    const struct {
        const char* name;
        std::map<Field, std::string> texts;
        Log tail; // the log after the fill-ins and write-backs
    } cases[] = {
        {"a zero, b zero, p zero: only a is reported",
         {{Field::Edit1, "0"}, {Field::Edit2, "0"}, {Field::Edit6, "0"}},
         {"message Введите a>0 ", "set Edit1 \"\"", "focus Edit1"}},
        {"negative b",
         {{Field::Edit2, "-2"}},
         {"message Введите b>0 ", "set Edit2 \"\"", "focus Edit2"}},
        {"p equal to x0",
         {{Field::Edit3, "2"}, {Field::Edit6, "2"}},
         {"message Введите уравнение сечения x=p:  p > 2", "set Edit6 \"\"", "focus Edit6"}},
        {"q above z0",
         {{Field::Edit5, "-1"}, {Field::Edit7, "0"}},
         {"message Введите уравнение сечения z=q:  q < -1", "set Edit7 \"\"", "focus Edit7"}},
        {"q equal to a tiny z0",
         {{Field::Edit5, "0.000001"}, {Field::Edit7, "0.000001"}},
         {"message Введите уравнение сечения z=q:  q < 1E-6", "set Edit7 \"\"", "focus Edit7"}},
        {"two planes across Ox",
         {{Field::Edit8, "2"}},
         {"set Edit8 \"1\"", "message Введите целое число не меньше 3 ", "set Edit8 \"\"",
          "focus Edit8"}},
        {"1003 planes across Ox",
         {{Field::Edit8, "1003"}},
         {"message Введите целое число не больше 1001 ", "set Edit8 \"\"", "focus Edit8"}},
        {"one plane across Oz",
         {{Field::Edit9, "1"}},
         {"set Edit9 \"0\"", "message Введите целое число не меньше 2  ", "set Edit9 \"\"",
          "focus Edit9"}},
        {"1002 planes across Oz",
         {{Field::Edit9, "1002"}},
         {"message Введите целое число не больше 1000 ", "set Edit9 \"\"", "focus Edit9"}},
        {"too few across Ox is reported before too many across Oz",
         {{Field::Edit8, "0"}, {Field::Edit9, "5000"}},
         {"set Edit8 \"1\"", "message Введите целое число не меньше 3 ", "set Edit8 \"\"",
          "focus Edit8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow window;
        for (const auto& [field, text] : c.texts)
            window.text(field) = text;
        EXPECT_FALSE(readPlotParameters(window, '.'));
        // Guards the iterator arithmetic below: with a shorter log the start of the tail would lie
        // before the beginning of the vector.
        ASSERT_GE(window.log.size(), c.tail.size());
        EXPECT_EQ(
            Log(window.log.end() - static_cast<std::ptrdiff_t>(c.tail.size()), window.log.end()),
            c.tail);
    }
}

// 1001 is allowed across Ox and passes across Oz as well, although the limit there is 1000: the
// count is halved and written back as 1000 before the check sees it.
TEST(ReadPlotParameters, LargestAllowedCountsPass) {
    TestWindow window;
    window.text(Field::Edit8) = "1001";
    window.text(Field::Edit9) = "1001";
    const auto p = readPlotParameters(window, '.');
    ASSERT_TRUE(p);
    EXPECT_EQ(p->NX, 500);
    EXPECT_EQ(p->NZ, 500);
    EXPECT_EQ(window.text(Field::Edit9), "1000");
}

// The separator is used both ways: "2,5" has to be read as a number, and the message has to print
// it with the comma again.
TEST(ReadPlotParameters, MessagesUseTheLocaleSeparator) {
    TestWindow window;
    window.text(Field::Edit3) = "2,5";
    window.text(Field::Edit6) = "1";
    EXPECT_FALSE(readPlotParameters(window, ','));
    // The last three entries are the message, the emptied field and the focus, so the message is
    // third from the end. In a log shorter than that the index wraps to a huge value and at()
    // throws.
    EXPECT_EQ(window.log.at(window.log.size() - 3),
              "message Введите уравнение сечения x=p:  p > 2,5");
}

// "-." is more than a lone sign or separator, so it is not filled in and fails its conversion. The
// fields after Edit4 are filled in all the same, which shows that every fill-in comes before the
// first conversion.
TEST(ReadPlotParameters, ConversionErrorsEscapeAfterTheFillInsAndTouchNothingElse) {
    TestWindow window;
    window.text(Field::Edit4) = "-.";
    try {
        readPlotParameters(window, '.');
        FAIL() << "accepted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "\"-.\" is an invalid float");
    }
    // a, b, p and q were filled in; nothing was written back, emptied or focused
    EXPECT_EQ(window.log,
              (Log{"set Edit1 \"1\"", "set Edit2 \"1\"", "set Edit6 \"1\"", "set Edit7 \"-1\""}));
}

// Each text fits in a double, whose largest value is about 1.8e308, but the differences of 2e308
// and -3.4e308 do not. The overflow has to surface as an exception, so that no infinite p - x0 or
// q - z0 reaches the drawing.
TEST(ReadPlotParameters, OverflowingDifferencesRaiseFloatingPointOverflow) {
    const struct {
        const char* name;
        Field centre, plane;
        const char* centreText;
        const char* planeText;
    } cases[] = {
        {"p - x0", Field::Edit3, Field::Edit6, "-1e308", "1e308"},
        {"q - z0", Field::Edit5, Field::Edit7, "1.7e308", "-1.7e308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow window;
        window.text(c.centre) = c.centreText;
        window.text(c.plane) = c.planeText;
        EXPECT_THROW(readPlotParameters(window, '.'), FloatingPointOverflow);
    }
}

} // namespace
} // namespace saddleplot
