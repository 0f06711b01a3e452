// A set of worksheet variants from a seed: the numbers drawn at halves, the planes of the
// questions, and the answers as the board writes them. Core, standard C++ only.
#include "worksheet.h"

#include "board_number.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>

namespace saddleplot {

std::uint64_t WorksheetRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t WorksheetRandom::below(std::uint64_t bound) {
    // The numbers from the top that would favour the small results are drawn again.
    const std::uint64_t rejected = (0 - bound) % bound;
    std::uint64_t value = next();
    while (value < rejected)
        value = next();
    return value % bound;
}

namespace {

struct KindName {
    QuestionKind kind;
    std::string_view name;
};

constexpr std::array kKindNames{
    KindName{QuestionKind::X, "x"},
    KindName{QuestionKind::Y, "y"},
    KindName{QuestionKind::ZAbove, "z-above"},
    KindName{QuestionKind::ZSaddle, "z-saddle"},
    KindName{QuestionKind::ZBelow, "z-below"},
    KindName{QuestionKind::Elements, "elements"},
    KindName{QuestionKind::Surface, "surface"},
};

constexpr int kMostShortDigits = 3; // of every number in a canonical equation
constexpr int kTries = 64;          // of a plane before the variant is drawn again

// A half from `from` to `to`: 0,5 ... 3 as 1 ... 6 halves.
double half(WorksheetRandom& random, int from, int to) {
    return 0.5 * (from + static_cast<int>(random.below(static_cast<std::uint64_t>(to - from + 1))));
}

// Every number written in the text has at most kMostShortDigits significant digits: the digits
// of "0,1125" are 1125, four.
bool shortNumbers(std::string_view text, char decimalMark) {
    int digits = 0;
    bool leading = true;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const char c = at < text.size() ? text[at] : ' ';
        if (c >= '0' && c <= '9') {
            leading = leading && c == '0';
            digits += leading ? 0 : 1;
        } else if (c != decimalMark || at + 1 >= text.size() || text[at + 1] < '0' ||
                   text[at + 1] > '9') {
            if (digits > kMostShortDigits)
                return false;
            digits = 0;
            leading = true;
        }
    }
    return true;
}

// "x = 1,5" with no-break spaces, never wrapped at its "=".
std::string planeWords(char axis, double value, char mark) {
    return std::string(1, axis) + "\u00A0=\u00A0" + boardNumber(value, mark);
}

// The question on the section by one plane, its value a whole number of halves from the saddle.
WorksheetQuestion sectionQuestion(QuestionKind kind, const Saddle& saddle, SectionPlane plane,
                                  double fromSaddle, char mark) {
    WorksheetQuestion question;
    question.kind = kind;
    const double value = saddle.coordinate(axisAcross(plane)) + fromSaddle;
    question.valueText = editableNumber(value, mark);
    // Read back as the renderer reads the option, so that its answer is the renderer's own.
    const double read = parseRealField(question.valueText, mark);
    question.section = sectionAt(saddle, plane, planeFromSaddle(saddle, plane, read));
    const std::string where = planeWords(axisAcross(plane), read, mark);
    if (kind != QuestionKind::Elements) {
        question.text = "Определите вид линии пересечения поверхности с плоскостью " + where +
                        " и запишите её каноническое уравнение.";
        question.answer = {equationText(*question.section, mark)};
    } else {
        question.text = question.section->kind == SectionKind::Parabola
                            ? "Найдите вершину параболы, по которой плоскость " + where +
                                  " пересекает поверхность, и направление её ветвей."
                            : "Найдите полуоси, вершины и асимптоты гиперболы, по которой "
                              "плоскость " +
                                  where + " пересекает поверхность.";
        question.answer = canonicalText(*question.section, mark);
    }
    return question;
}

// Halves from the saddle: ±0,5 ... ±2, or only one side.
double distance(WorksheetRandom& random, int sign) {
    const double d = half(random, 1, 4);
    if (sign != 0)
        return sign * d;
    return random.below(2) == 0 ? d : -d;
}

// One question of the kind, drawn until its canonical equation is short and its plane is not
// one the variant asks about already; none when no draw is.
std::optional<WorksheetQuestion> drawQuestion(QuestionKind kind, const WorksheetVariant& variant,
                                              WorksheetRandom& random, char mark) {
    const Saddle saddle = Saddle::of(variant.parameters);
    if (kind == QuestionKind::Surface) {
        WorksheetQuestion question;
        question.kind = kind;
        question.text = "Назовите поверхность и запишите её уравнение по рисунку.";
        question.answer = {"Гиперболический параболоид " + surfaceEquationText(saddle, mark)};
        return question;
    }
    const auto asked = [&](const WorksheetQuestion& question) {
        return std::any_of(variant.questions.begin(), variant.questions.end(),
                           [&](const WorksheetQuestion& other) {
                               return other.section &&
                                      other.section->plane == question.section->plane &&
                                      other.valueText == question.valueText;
                           });
    };
    for (int attempt = 0; attempt < kTries; ++attempt) {
        SectionPlane plane = SectionPlane::Z;
        double fromSaddle = 0;
        switch (kind) {
        case QuestionKind::X:
            plane = SectionPlane::X;
            fromSaddle = distance(random, 0);
            break;
        case QuestionKind::Y:
            plane = SectionPlane::Y;
            fromSaddle = distance(random, 0);
            break;
        case QuestionKind::ZAbove:
            fromSaddle = distance(random, 1);
            break;
        case QuestionKind::ZSaddle:
            break;
        case QuestionKind::ZBelow:
            fromSaddle = distance(random, -1);
            break;
        case QuestionKind::Elements:
        case QuestionKind::Surface:
            plane = static_cast<SectionPlane>(random.below(3));
            fromSaddle = distance(random, 0);
            break;
        }
        // Within the drawn strip, and above the lower plane.
        if ((plane == SectionPlane::X && !(std::abs(fromSaddle) < variant.parameters.P)) ||
            (plane == SectionPlane::Z && !(fromSaddle > variant.parameters.Q)))
            continue;
        WorksheetQuestion question = sectionQuestion(kind, saddle, plane, fromSaddle, mark);
        if (shortNumbers(question.answer.front(), mark) && !asked(question))
            return question;
    }
    return std::nullopt;
}

// A variant's numbers, or none where b/a, the asymptotes' slope, is no short number.
std::optional<WorksheetVariant> drawVariant(WorksheetRandom& random,
                                            const std::vector<QuestionKind>& kinds, char mark) {
    WorksheetVariant variant;
    PlotParameters& p = variant.parameters;
    p.A = half(random, 1, 6);
    p.B = half(random, 1, 6);
    p.X0 = half(random, -4, 4);
    p.Y0 = half(random, -4, 4);
    p.Z0 = half(random, -4, 4);
    p.P = half(random, 4, 6);  // 2 ... 3
    p.Q = -half(random, 4, 8); // 2 ... 4 below the saddle
    p.NX = 20;                 // the fields' start-up 41 and 40 planes
    p.NZ = 20;
    if (!shortNumbers(boardNumber(p.B / p.A, mark), mark))
        return std::nullopt;
    const auto field = [mark](double value) { return editableNumber(value, mark); };
    variant.fields = {field(p.A),  field(p.B),        field(p.X0),      field(p.Y0),
                      field(p.Z0), field(p.X0 + p.P), field(p.Z0 + p.Q)};
    for (const QuestionKind kind : kinds) {
        auto question = drawQuestion(kind, variant, random, mark);
        if (!question)
            return std::nullopt;
        variant.questions.push_back(std::move(*question));
    }
    return variant;
}

} // namespace

std::string_view questionKindName(QuestionKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)].name;
}

std::optional<QuestionKind> questionKindNamed(std::string_view name) {
    for (const KindName& known : kKindNames) {
        if (known.name == name)
            return known.kind;
    }
    return std::nullopt;
}

bool hidesNumbers(const Worksheet& sheet) {
    return std::find(sheet.kinds.begin(), sheet.kinds.end(), QuestionKind::Surface) !=
           sheet.kinds.end();
}

Worksheet makeWorksheet(int count, std::uint64_t seed, const std::vector<QuestionKind>& kinds,
                        char decimalMark) {
    if (count < kFewestVariants || count > kMostVariants)
        throw std::invalid_argument("a worksheet holds 1 ... 60 variants");
    // A kind asked twice would ask the same plane twice.
    std::vector<QuestionKind> once;
    for (const QuestionKind kind : kinds) {
        if (std::find(once.begin(), once.end(), kind) == once.end())
            once.push_back(kind);
    }
    Worksheet sheet{seed, decimalMark, once, {}};
    WorksheetRandom random(seed);
    std::set<std::tuple<double, double, double, double, double>> surfaces;
    while (static_cast<int>(sheet.variants.size()) < count) {
        auto variant = drawVariant(random, sheet.kinds, decimalMark);
        if (!variant)
            continue;
        const PlotParameters& p = variant->parameters;
        if (!surfaces.emplace(p.A, p.B, p.X0, p.Y0, p.Z0).second)
            continue;
        variant->number = static_cast<int>(sheet.variants.size()) + 1;
        sheet.variants.push_back(std::move(*variant));
    }
    return sheet;
}

} // namespace saddleplot
