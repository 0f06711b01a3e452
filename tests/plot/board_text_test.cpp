// The sections written as on the board: a teacher's worked sections line by line, and a table of
// sections on both sides of the saddle whose texts are checked against the squares written out
// here, for the digits every number may have, for "−0" and for the decimal mark.
#include "plain_text.h"
#include "plane_section.h"
#include "plot_errors.h"
#include "view_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace saddleplot {
namespace {

std::vector<std::string> plainLines(const std::vector<std::string>& lines) {
    std::vector<std::string> plain;
    for (const std::string& line : lines)
        plain.push_back(testing::plainText(line));
    return plain;
}

// a = 2, b = 1, the saddle at (1; 0; 0,5): the lesson the board is written for.
TEST(BoardText, TheTeachersSectionsAsOnTheBoard) {
    const Saddle lesson{2, 1, 1, 0, 0.5};
    const Saddle shifted{2, 1.5, 1, -2, 0.5};
    const Saddle plain{1, 1, 0, 0, 0};
    const struct {
        const char* name;
        Saddle saddle;
        SectionPlane plane;
        double at;
        std::vector<std::string> lines;
    } cases[] = {
        {"z = 0,6125: the squares as numbers, the roots as such",
         lesson,
         SectionPlane::Z,
         0.1125,
         {"Гипербола (x − 1)²/0,45 − y²/0,1125 = 1", "действительная ось ∥ Ox",
          "полуоси: действительная a = √0,45 ≈ 0,6708, мнимая b = √0,1125 ≈ 0,3354",
          "вершины (x; y) = (0,32918; 0) и (1,67082; 0)",
          "в пространстве (0,32918; 0; 0,6125) и (1,67082; 0; 0,6125)",
          "асимптоты y = ±0,5·(x − 1)"}},
        {"z = 2: a² = 6, not 2,44948974278317²",
         lesson,
         SectionPlane::Z,
         1.5,
         {"Гипербола (x − 1)²/6 − y²/1,5 = 1", "действительная ось ∥ Ox",
          "полуоси: действительная a = √6 ≈ 2,449, мнимая b = √1,5 ≈ 1,225",
          "вершины (x; y) = (−1,44949; 0) и (3,44949; 0)",
          "в пространстве (−1,44949; 0; 2) и (3,44949; 0; 2)", "асимптоты y = ±0,5·(x − 1)"}},
        {"z = −2: below the saddle the real axis is Oy, its term first",
         lesson,
         SectionPlane::Z,
         -2.5,
         {"Гипербола y²/2,5 − (x − 1)²/10 = 1", "действительная ось ∥ Oy",
          "полуоси: действительная a = √2,5 ≈ 1,581, мнимая b = √10 ≈ 3,162",
          "вершины (x; y) = (1; −1,58114) и (1; 1,58114)",
          "в пространстве (1; −1,58114; −2) и (1; 1,58114; −2)", "асимптоты y = ±0,5·(x − 1)"}},
        {"z = z0: the pair of lines",
         lesson,
         SectionPlane::Z,
         0,
         {"Пара прямых y = ±0,5·(x − 1)", "центр (x; y) = (1; 0)", "в пространстве (1; 0; 0,5)"}},
        {"x = 3: the vertex named in its plane (y; z) and in space",
         lesson,
         SectionPlane::X,
         2,
         {"Парабола z = 1,5 − y²", "вершина (y; z) = (0; 1,5)", "в пространстве (3; 0; 1,5)",
          "ветви вниз"}},
        {"y = 1 off the origin: opening up",
         shifted,
         SectionPlane::Y,
         3,
         {"Парабола z = −3,5 + (x − 1)²/4", "вершина (x; z) = (1; −3,5)",
          "в пространстве (1; 1; −3,5)", "ветви вверх"}},
        {"a square of a short decimal: the plain root",
         plain,
         SectionPlane::Z,
         0.25,
         {"Гипербола x²/0,25 − y²/0,25 = 1", "действительная ось ∥ Ox",
          "полуоси: действительная a = 0,5, мнимая b = 0,5",
          "вершины (x; y) = (−0,5; 0) и (0,5; 0)",
          "в пространстве (−0,5; 0; 0,25) и (0,5; 0; 0,25)", "асимптоты y = ±x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlaneSection section = sectionAt(c.saddle, c.plane, c.at);
        const std::vector<std::string> lines = canonicalText(section, ',');
        EXPECT_EQ(plainLines(lines), c.lines);
        // The readout names the curve with the same first line.
        EXPECT_EQ(equationText(section, ','), lines.front());
    }
    // Vertices beyond the double range are not written as infinite.
    EXPECT_THROW(canonicalText(sectionAt({1e300, 1, 0, 0, 0}, SectionPlane::Z, 1e300), '.'),
                 FloatingPointOverflow);
}

// "%.6g": the C library's rounding to six digits, to compare the texts' numbers with.
double sixDigits(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    return std::stod(text);
}

// The numbers of a text as written, and whether each keeps the board's rules: at most six
// significant digits, no −0, no other decimal mark than the one given.
void checkNumbers(const std::string& text, char mark) {
    const std::string other = mark == ',' ? "." : ",";
    // A number not part of a name ("x0", "Ox"): its digits, its mark and its fraction.
    static const std::regex number("(^|[^A-Za-z0-9.,])((?:−)?)([0-9]+)(?:[.,]([0-9]+))?");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        SCOPED_TRACE(m.str());
        const std::string whole = m[3], fraction = m[4];
        if (m[4].matched) {
            EXPECT_EQ(text.substr(static_cast<std::size_t>(m.position(3) + m.length(3)), 1),
                      std::string(1, mark));
            std::string digits = whole + fraction;
            digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
            EXPECT_LE(digits.size(), 6u);
            EXPECT_NE(fraction.back(), '0'); // trailing zeros dropped
        }
        EXPECT_FALSE(m[2].matched && m[2].length() > 0 && whole == "0" && !m[4].matched);
    }
    EXPECT_FALSE(std::regex_search(text, std::regex("[0-9][" + other + "][0-9]")));
}

// The squares of the canonical form's terms as the text writes them: "(x − 1)²/0,45" gives
// 0,45, "y²" gives 1.
std::vector<double> denominators(const std::string& equation) {
    static const std::regex term("²(?:/\\(?([−0-9.,·⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+)\\)?)?");
    std::vector<double> found;
    for (auto it = std::sregex_iterator(equation.begin(), equation.end(), term);
         it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].matched ? testing::numberOf((*it)[1].str()) : 1.0);
    return found;
}

TEST(BoardText, EveryNumberIsShortAndEverySquareExact) {
    const Saddle saddles[] = {
        {2, 1, 1, 0, 0.5},       // the lesson
        {2, 1.5, 1, -2, 0.5},    // a != b off the origin
        {0.1, 10, 0, 0, 0},      // extreme
        {10, 0.1, -3, 0.25, -1}, // the other way round
        {3, 0.7, -1.3, 2.2, -0.4},
    };
    const double levels[] = {0.1125, -0.37, 1.0 / 3, -2.5, 1.7, 0};
    for (const Saddle& s : saddles) {
        for (const char mark : {',', '.'}) {
            for (const double c : levels) {
                SCOPED_TRACE(::testing::Message() << "a = " << s.A << ", b = " << s.B
                                                  << ", z − z0 = " << c << " " << mark);
                const PlaneSection level = sectionAt(s, SectionPlane::Z, c);
                const std::vector<std::string> lines = canonicalText(level, mark);
                for (const std::string& line : lines)
                    checkNumbers(testing::plainText(line), mark);
                if (c == 0)
                    continue;
                // x²/(a²c) − y²/(b²c) = 1 above the saddle, y²/(b²|c|) − x²/(a²|c|) = 1 below
                const double alongX = s.A * s.A * std::fabs(c), alongY = s.B * s.B * std::fabs(c);
                const std::vector<double> squares = denominators(lines.front());
                ASSERT_EQ(squares.size(), 2u);
                EXPECT_EQ(squares[0], sixDigits(c > 0 ? alongX : alongY));
                EXPECT_EQ(squares[1], sixDigits(c > 0 ? alongY : alongX));
            }
            for (const double x : {0.35, -1.7, 2.0 / 3}) {
                SCOPED_TRACE(::testing::Message() << "x − x0 = " << x);
                const std::vector<std::string> lines =
                    canonicalText(sectionAt(s, SectionPlane::X, x), mark);
                for (const std::string& line : lines)
                    checkNumbers(testing::plainText(line), mark);
                // z = z0 + x²/a² − (y − y0)²/b²
                EXPECT_EQ(denominators(lines.front()), std::vector<double>{sixDigits(s.B * s.B)});
                const double height = s.Z0 + x * x / (s.A * s.A);
                const std::string written = lines.front().substr(lines.front().find("= ") + 2);
                if (std::fabs(height) > 1e-9) {
                    EXPECT_EQ(testing::numberOf(written.substr(0, written.find(' '))),
                              sixDigits(height));
                }
                const std::vector<std::string> across =
                    canonicalText(sectionAt(s, SectionPlane::Y, x), mark);
                EXPECT_EQ(denominators(across.front()), std::vector<double>{sixDigits(s.A * s.A)});
            }
        }
    }
}

// Wrapped to a narrow width, a text breaks between its terms: every line holds whole brackets,
// and the lines joined again are the text.
TEST(BoardText, WrapsBetweenTermsNeverInsideABracket) {
    const PlaneSection section = sectionAt({2, 1.5, 1, -2, 0.5}, SectionPlane::Z, 0.1125);
    const std::vector<std::string> lines = canonicalText(section, ',');
    for (double width : {170.0, 250.0, 400.0}) {
        SCOPED_TRACE(width);
        const std::vector<std::string> wrapped = wrappedLines(lines, width, 12);
        EXPECT_GT(wrapped.size(), lines.size());
        std::string joined;
        for (const std::string& line : wrapped) {
            SCOPED_TRACE(line);
            EXPECT_EQ(std::count(line.begin(), line.end(), '('),
                      std::count(line.begin(), line.end(), ')'));
            EXPECT_NE(line.front(), ' ');
            EXPECT_NE(line.back(), ' ');
            // a line wider than the width only where a bracket alone is wider
            if (textWidth(line, 12) > width) {
                EXPECT_EQ(line.find(' '), std::string::npos);
            }
            joined += (joined.empty() ? "" : " ") + line;
        }
        std::string original;
        for (const std::string& line : lines)
            original += (original.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, original);
    }
}

} // namespace
} // namespace saddleplot
