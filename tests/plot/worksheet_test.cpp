// The worksheet's variants: the same on every platform for a seed, never two of one surface,
// their numbers at halves and their answers short and of the kind each plane cuts.
#include "worksheet.h"

#include "board_number.h"
#include "number_text.h"
#include "section_view_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

namespace saddleplot {
namespace {

const std::vector<QuestionKind> kAllKinds(kQuestionKinds.begin(), kQuestionKinds.end());

// The numbers of a variant and its answers, to tell sets apart.
std::vector<std::string> contents(const Worksheet& sheet) {
    std::vector<std::string> lines;
    for (const WorksheetVariant& variant : sheet.variants) {
        const VariantFields& f = variant.fields;
        lines.insert(lines.end(), {f.a, f.b, f.x0, f.y0, f.z0, f.p, f.q});
        for (const WorksheetQuestion& question : variant.questions) {
            lines.push_back(question.text);
            lines.insert(lines.end(), question.answer.begin(), question.answer.end());
        }
    }
    return lines;
}

bool isHalf(double value) {
    return std::isfinite(value) && std::floor(2 * value) == 2 * value;
}

TEST(WorksheetRandom, IsSplitMix64) {
    // The generator's published first outputs from the seed 0: any other standard library
    // draws the same.
    WorksheetRandom random(0);
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4ULL);
    // Bounded draws cover their range and stay in it.
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.below(6));
    EXPECT_EQ(seen, (std::set<std::uint64_t>{0, 1, 2, 3, 4, 5}));
}

TEST(Worksheet, SameSeedSameSetOtherSeedOtherSet) {
    const Worksheet first = makeWorksheet(30, 2027, kAllKinds, ',');
    EXPECT_EQ(contents(first), contents(makeWorksheet(30, 2027, kAllKinds, ',')));
    EXPECT_NE(contents(first), contents(makeWorksheet(30, 2028, kAllKinds, ',')));
    // A seed's first variants do not depend on how many are asked for.
    const std::vector<std::string> few = contents(makeWorksheet(3, 2027, kAllKinds, ','));
    const std::vector<std::string> all = contents(first);
    ASSERT_LT(few.size(), all.size());
    EXPECT_TRUE(std::equal(few.begin(), few.end(), all.begin()));
}

// The seed as a form's field gives it: the whole 64-bit range, nothing else.
TEST(Worksheet, SeedFromAField) {
    const std::pair<std::string_view, std::optional<std::uint64_t>> cases[] = {
        {"0", 0},
        {" 2027\t", 2027},
        {"18446744073709551615", 18446744073709551615ULL},
        {"18446744073709551616", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-1", std::nullopt},
        {"+7", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& [text, seed] : cases)
        EXPECT_EQ(worksheetSeed(text), seed) << '"' << text << '"';
    // what the forms say of a seed they refuse names the range they take
    EXPECT_EQ(seedMessage(), "Начальное число — целое число от 0 до 18446744073709551615.");
}

TEST(Worksheet, CountsAndKindsAsAsked) {
    EXPECT_THROW(makeWorksheet(0, 1, kAllKinds, ','), std::invalid_argument);
    EXPECT_THROW(makeWorksheet(61, 1, kAllKinds, ','), std::invalid_argument);
    EXPECT_EQ(variantCountMessage(), "Число вариантов — целое число от 1 до 60.");
    const Worksheet sheet =
        makeWorksheet(60, 5, {QuestionKind::ZSaddle, QuestionKind::X, QuestionKind::ZSaddle}, '.');
    ASSERT_EQ(sheet.variants.size(), 60u);
    EXPECT_EQ(sheet.kinds, (std::vector{QuestionKind::ZSaddle, QuestionKind::X}));
    for (const WorksheetVariant& variant : sheet.variants) {
        EXPECT_EQ(variant.number, &variant - sheet.variants.data() + 1);
        ASSERT_EQ(variant.questions.size(), 2u);
        EXPECT_EQ(variant.questions[0].kind, QuestionKind::ZSaddle);
        EXPECT_EQ(variant.questions[1].kind, QuestionKind::X);
    }
    std::set<std::string_view> captions;
    for (const QuestionKind kind : kAllKinds) {
        EXPECT_EQ(questionKindNamed(questionKindName(kind)), kind);
        EXPECT_TRUE(captions.insert(questionKindCaption(kind)).second);
    }
    EXPECT_EQ(questionKindNamed("z"), std::nullopt);
}

// Every variant of large sets: a new surface, its numbers at halves within their ranges, and
// each answer of the kind its plane cuts, its numbers at most 3 significant digits long.
TEST(Worksheet, VariantsAreNewShortAndAnsweredByTheirPlanes) {
    for (const std::uint64_t seed : {1ULL, 42ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        const Worksheet sheet = makeWorksheet(60, seed, kAllKinds, ',');
        std::set<std::tuple<double, double, double, double, double>> surfaces;
        for (const WorksheetVariant& variant : sheet.variants) {
            const PlotParameters& p = variant.parameters;
            SCOPED_TRACE(variant.fields.a + " " + variant.fields.b + " " + variant.fields.x0);
            EXPECT_TRUE(surfaces.emplace(p.A, p.B, p.X0, p.Y0, p.Z0).second);
            for (const double value : {p.A, p.B, p.X0, p.Y0, p.Z0, p.P, p.Q})
                EXPECT_TRUE(isHalf(value));
            EXPECT_TRUE(p.A >= 0.5 && p.A <= 3 && p.B >= 0.5 && p.B <= 3);
            EXPECT_TRUE(p.P > 0 && p.Q < 0);
            EXPECT_EQ(variant.fields.p, editableNumber(p.X0 + p.P, ','));
            ASSERT_EQ(variant.questions.size(), kAllKinds.size());
            for (const WorksheetQuestion& question : variant.questions) {
                SCOPED_TRACE(question.text);
                ASSERT_FALSE(question.answer.empty());
                if (question.general) // the planes at any angle: their own test below
                    continue;
                if (question.kind == QuestionKind::Surface) {
                    EXPECT_FALSE(question.section);
                    EXPECT_EQ(question.answer.front().rfind("Гиперболический параболоид z = ", 0),
                              0u);
                    continue;
                }
                ASSERT_TRUE(question.section);
                const PlaneSection& section = *question.section;
                const double at = section.at;
                EXPECT_TRUE(isHalf(at));
                const char* word = section.plane != SectionPlane::Z ? "Парабола "
                                   : at == 0                        ? "Пара прямых "
                                                                    : "Гипербола ";
                EXPECT_EQ(question.answer.front().rfind(word, 0), 0u);
                EXPECT_NE(question.text.find(std::string(1, axisAcross(section.plane)) +
                                             "\u00A0=\u00A0" + boardNumber(section.value(), ',')),
                          std::string::npos);
                switch (question.kind) {
                case QuestionKind::ZAbove:
                    EXPECT_GT(at, 0);
                    break;
                case QuestionKind::ZSaddle:
                    EXPECT_EQ(at, 0);
                    break;
                case QuestionKind::ZBelow:
                    EXPECT_TRUE(at < 0 && at > p.Q);
                    break;
                case QuestionKind::X:
                    EXPECT_LT(std::abs(at), p.P);
                    break;
                default:
                    break;
                }
                // The squares of the canonical form, written in full, have 3 digits at most.
                if (section.kind == SectionKind::Hyperbola) {
                    for (const double square : {p.A * p.A * std::abs(at), p.B * p.B * std::abs(at)})
                        EXPECT_EQ(boardNumber(square, ',', 3), boardNumber(square, ','));
                }
                if (question.kind == QuestionKind::Elements) {
                    EXPECT_GT(question.answer.size(), 1u);
                }
            }
        }
    }
}

// The numbers of an option's list as the renderer reads them: "3;-4;0;2,5".
std::vector<double> optionNumbers(const std::string& text, char mark) {
    std::vector<double> numbers;
    std::stringstream list(text);
    for (std::string part; std::getline(list, part, mark == ',' ? ';' : ',');)
        numbers.push_back(parseRealField(part, mark));
    return numbers;
}

// Whether every number of a text has at most 3 significant digits: "0,125", "−2,25", "1,5·10³"
// ("10" and its power count apart).
bool shortNumbers(const std::string& text) {
    static const std::regex number(R"([0-9]+([.,][0-9]+)?)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it) {
        std::string digits;
        for (const char c : it->str()) {
            if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
                digits += c;
        }
        // Zeros that end a whole number hold its place, not its precision: 100.
        if (it->str().find_first_of(".,") == std::string::npos)
            digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.size() > 3)
            return false;
    }
    return true;
}

bool close(double value, double expected) {
    return std::abs(value - expected) <= 1e-12 * std::max(1.0, std::abs(expected));
}

double dot(const SpaceVector& u, const SpaceVector& v) {
    return u.x * v.x + u.y * v.y + u.z * v.z;
}

// Every variant of large sets: the rulings through a point and the tangent plane there, against
// the surface's own equation, and the vertical plane through the axis, against the parabola
// z − z0 = c·u² that a plane of the horizontal direction (−B, A) cuts, c = (B²/a² − A²/b²)/(A² +
// B²), or the level line where c = 0. Every answer and point short.
TEST(Worksheet, PlanesAtAnyAngleAnsweredByTheirGeometry) {
    const std::vector kinds{QuestionKind::Rulings, QuestionKind::Vertical, QuestionKind::Tangent};
    std::set<ConicKind> verticalKinds;
    int linesOfOtherSlopes = 0; // the planes along a straight line, b/a none of 1, 3/4, 4/3
    for (const auto& [seed, mark] :
         {std::pair{1ULL, ','}, std::pair{42ULL, '.'}, std::pair{0xFFFFFFFFFFFFFFFFULL, ','}}) {
        const Worksheet sheet = makeWorksheet(60, seed, kinds, mark);
        ASSERT_EQ(sheet.variants.size(), 60u);
        for (const WorksheetVariant& variant : sheet.variants) {
            const PlotParameters& p = variant.parameters;
            const double a = p.A, b = p.B, x0 = p.X0, y0 = p.Y0, z0 = p.Z0;
            const auto surface = [&](double x, double y) {
                return z0 + (x - x0) * (x - x0) / (a * a) - (y - y0) * (y - y0) / (b * b);
            };
            ASSERT_EQ(variant.questions.size(), 3u);
            for (const WorksheetQuestion& question : variant.questions) {
                SCOPED_TRACE(question.text);
                EXPECT_TRUE(shortNumbers(question.text));
                for (const std::string& line : question.answer)
                    EXPECT_TRUE(shortNumbers(line)) << line;
                ASSERT_TRUE(question.general);
                EXPECT_FALSE(question.section);
                const GeneralSection& section = *question.general;
                ASSERT_EQ(question.args.size(), 2u);
                const std::vector<double> numbers = optionNumbers(question.args[1], mark);
                if (question.kind == QuestionKind::Vertical) {
                    EXPECT_EQ(question.args[0], "--plane");
                    ASSERT_EQ(numbers.size(), 4u);
                    const double A = numbers[0], B = numbers[1];
                    EXPECT_EQ(numbers[2], 0);
                    EXPECT_EQ(numbers[3], A * x0 + B * y0); // through the axis
                    // Of the slopes ±3/4, ±4/3 or ±b/a.
                    const double slope = std::abs(A / B);
                    EXPECT_TRUE(slope == 0.75 || close(slope, 4.0 / 3) || close(slope, b / a))
                        << slope;
                    const double c = (B * B / (a * a) - A * A / (b * b)) / (A * A + B * B);
                    verticalKinds.insert(section.kind());
                    if (c == 0) {
                        ASSERT_EQ(section.kind(), ConicKind::Line);
                        const ConicLine& line = std::get<ConicLine>(section.conic);
                        EXPECT_EQ(line.ruling.k, 0); // the level line through the saddle
                        EXPECT_EQ(question.answer.front().rfind("Прямая — образующая ", 0), 0u);
                        linesOfOtherSlopes += a != b && slope != 0.75 && !close(slope, 4.0 / 3);
                        continue;
                    }
                    ASSERT_EQ(section.kind(), ConicKind::Parabola);
                    const ConicParabola& parabola = std::get<ConicParabola>(section.conic);
                    EXPECT_TRUE(close(parabola.parameter, 1 / (2 * std::abs(c))));
                    EXPECT_EQ(parabola.opening, c > 0 ? 1 : -1);
                    for (const auto& [got, expected] : {std::pair{parabola.vertexInSpace.x, x0},
                                                        std::pair{parabola.vertexInSpace.y, y0},
                                                        std::pair{parabola.vertexInSpace.z, z0}})
                        EXPECT_TRUE(close(got, expected));
                    EXPECT_EQ(question.answer.front().rfind("Парабола ", 0), 0u);
                    continue;
                }
                EXPECT_EQ(question.args[0], "--tangent");
                ASSERT_EQ(numbers.size(), 2u);
                const double x = numbers[0], y = numbers[1], z = surface(x, y);
                EXPECT_TRUE(isHalf(x - x0) && isHalf(y - y0));
                EXPECT_TRUE(std::abs(x - x0) < p.P && z - z0 > p.Q); // within the drawn region
                ASSERT_EQ(section.kind(), ConicKind::LinePair);
                EXPECT_TRUE(section.tangent);
                const ConicLinePair& pair = std::get<ConicLinePair>(section.conic);
                EXPECT_TRUE(close(pair.centreInSpace.x, x) && close(pair.centreInSpace.y, y) &&
                            close(pair.centreInSpace.z, z));
                // The tangent plane: z' − z = 2(x − x0)/a²·(x' − x) − 2(y − y0)/b²·(y' − y).
                const SpaceVector normal{2 * (x - x0) / (a * a), -2 * (y - y0) / (b * b), -1};
                const CuttingPlane& plane = section.plane;
                EXPECT_TRUE(close(plane.A, normal.x) && close(plane.B, normal.y) && plane.C == -1 &&
                            close(plane.D, normal.x * x + normal.y * y - z));
                // Its section, the two lines through the point, lie wholly on the surface and in
                // the plane, and are two.
                for (const SpaceVector& d : pair.directions) {
                    EXPECT_TRUE(close(dot(d, d), 1));
                    EXPECT_TRUE(std::abs(dot(d, normal)) < 1e-12);
                    for (const double t : {-3.0, -0.5, 1.0, 2.5}) {
                        const double along = z + t * d.z;
                        EXPECT_LT(std::abs(along - surface(x + t * d.x, y + t * d.y)), 1e-12) << t;
                    }
                }
                EXPECT_LT(std::abs(dot(pair.directions[0], pair.directions[1])), 1 - 1e-9);
                // The answer names the lines x/a ∓ y/b = k relative to the saddle, k = s ∓ w.
                const double s = (x - x0) / a, w = (y - y0) / b;
                const std::size_t first = question.kind == QuestionKind::Tangent ? 1 : 0;
                ASSERT_EQ(question.answer.size(), first + 2);
                if (first == 1) {
                    EXPECT_EQ(question.answer[0].rfind("Касательная плоскость в точке ", 0), 0u);
                }
                EXPECT_EQ(question.answer[first].rfind("Образующая первого семейства: ", 0), 0u);
                EXPECT_NE(question.answer[first].find(" = " + boardNumber(s - w, mark) + "; "),
                          std::string::npos);
                EXPECT_EQ(question.answer[first + 1].rfind("Образующая второго семейства: ", 0),
                          0u);
                EXPECT_NE(question.answer[first + 1].find(" = " + boardNumber(s + w, mark) + "; "),
                          std::string::npos);
            }
            // The rulings and the tangent plane at two points.
            EXPECT_NE(variant.questions[0].args, variant.questions[2].args);
        }
    }
    EXPECT_EQ(verticalKinds, (std::set{ConicKind::Parabola, ConicKind::Line}));
    EXPECT_GT(linesOfOtherSlopes, 0);
}

// The key shows each section beside its answer, and the picture shows it too: the curve crosses
// the drawn region; an axis plane's view has the answer's equation; the surface has none.
TEST(Worksheet, TheKeyViewsEachQuestionsSection) {
    const Worksheet sheet = makeWorksheet(60, 2027, kAllKinds, ',');
    for (const WorksheetVariant& variant : sheet.variants) {
        const Drawing drawing = drawingOf(variant.parameters);
        for (const WorksheetQuestion& question : variant.questions) {
            SCOPED_TRACE(question.text);
            const std::optional<SectionView> view = questionView(drawing, question, ',');
            ASSERT_EQ(view.has_value(), question.kind != QuestionKind::Surface);
            if (!view)
                continue;
            EXPECT_FALSE(view->solid.empty());
            if (question.section)
                EXPECT_EQ(view->equation.front(), question.answer.front());
            else
                EXPECT_FALSE(view->planeText.empty());
        }
    }
}

} // namespace
} // namespace saddleplot
