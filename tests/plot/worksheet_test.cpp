// The worksheet's variants: the same on every platform for a seed, never two of one surface,
// their numbers at halves and their answers short and of the kind each plane cuts.
#include "worksheet.h"

#include "board_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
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

TEST(Worksheet, CountsAndKindsAsAsked) {
    EXPECT_THROW(makeWorksheet(0, 1, kAllKinds, ','), std::invalid_argument);
    EXPECT_THROW(makeWorksheet(61, 1, kAllKinds, ','), std::invalid_argument);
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
    for (const QuestionKind kind : kAllKinds)
        EXPECT_EQ(questionKindNamed(questionKindName(kind)), kind);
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

} // namespace
} // namespace saddleplot
