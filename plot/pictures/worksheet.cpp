// A set of worksheet variants from a seed: the numbers drawn at halves, the planes of the
// questions, and the answers as the board writes them. Core, standard C++ only.
#include "worksheet.h"

#include "board_number.h"
#include "cutting_plane_text.h"
#include "cutting_plane_view.h"
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <stdexcept>
#include <tuple>
#include <variant>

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
    std::string_view name, caption;
};

constexpr std::array kKindNames{
    KindName{QuestionKind::X, "x", "Вид и уравнение сечения плоскостью x = c"},
    KindName{QuestionKind::Y, "y", "Вид и уравнение сечения плоскостью y = c"},
    KindName{QuestionKind::ZAbove, "z-above", "Сечение плоскостью z = c выше седловой точки"},
    KindName{QuestionKind::ZSaddle, "z-saddle",
             "Сечение плоскостью z = c на высоте седловой точки"},
    KindName{QuestionKind::ZBelow, "z-below", "Сечение плоскостью z = c ниже седловой точки"},
    KindName{QuestionKind::Elements, "elements", "Элементы сечения: вершины, полуоси, асимптоты"},
    KindName{QuestionKind::Surface, "surface", "Назвать поверхность по рисунку (без уравнения)"},
    KindName{QuestionKind::Rulings, "rulings", "Прямолинейные образующие через точку"},
    KindName{QuestionKind::Vertical, "vertical",
             "Сечение вертикальной плоскостью под углом через ось"},
    KindName{QuestionKind::Tangent, "tangent", "Касательная плоскость в точке и её сечение"},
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
    question.args = {"--section", std::string(1, axisAcross(plane)) + "=" + question.valueText};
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

// Numbers as the renderer's option takes them, "3;-4;0;2,5" (with the decimal point "3,-4,0,2.5"),
// and the values it reads of them.
struct OptionNumbers {
    std::string text;
    std::vector<double> read;
};

OptionNumbers optionNumbers(std::initializer_list<double> values, char mark) {
    OptionNumbers numbers;
    for (const double value : values) {
        const std::string field = editableNumber(value, mark);
        if (!numbers.text.empty())
            numbers.text += mark == ',' ? ';' : ',';
        numbers.text += field;
        numbers.read.push_back(parseRealField(field, mark));
    }
    return numbers;
}

// The rulings through the surface's point over (x0 + dx, y0 + dy), or its tangent plane: both
// answered by the tangent plane's section, the two lines through the point.
WorksheetQuestion pointQuestion(QuestionKind kind, const Saddle& saddle, double dx, double dy,
                                char mark) {
    WorksheetQuestion question;
    question.kind = kind;
    const OptionNumbers point = optionNumbers({saddle.X0 + dx, saddle.Y0 + dy}, mark);
    question.args = {"--tangent", point.text};
    question.general = tangentSection(saddle, point.read[0], point.read[1]);
    const auto& pair = std::get<ConicLinePair>(question.general->conic);
    // Appended: g++ 12 warns wrongly of an overlap where a one-character literal starts a sum
    // (-Wrestrict, GCC bug 105329).
    std::string where = "M";
    where += spaceText(pair.centreInSpace, mark);
    // The tangent plane, the pair in the plane's (u, v), its centre, the line of each family,
    // the plane's axes.
    const std::vector<std::string> lines = generalCanonicalText(*question.general, mark);
    if (kind == QuestionKind::Rulings) {
        question.text = "Найдите прямолинейные образующие поверхности, проходящие через её точку " +
                        where + ".";
        question.answer = {lines[3], lines[4]};
    } else {
        question.text = "Запишите уравнение касательной плоскости к поверхности в её точке " +
                        where + " и найдите линию их пересечения.";
        question.answer = {lines[0], lines[3], lines[4]};
    }
    return question;
}

// The section by the vertical plane A·(x − x0) + B·(y − y0) = 0 through the saddle's axis.
WorksheetQuestion verticalQuestion(const Saddle& saddle, double A, double B, char mark) {
    WorksheetQuestion question;
    question.kind = QuestionKind::Vertical;
    const OptionNumbers plane = optionNumbers({A, B, 0, A * saddle.X0 + B * saddle.Y0}, mark);
    question.args = {"--plane", plane.text};
    const CuttingPlane cutting{plane.read[0], plane.read[1], plane.read[2], plane.read[3]};
    question.general = generalSection(saddle, cutting);
    question.text = "Определите вид линии пересечения поверхности с вертикальной плоскостью " +
                    planeEquationText(cutting, mark) +
                    ", проходящей через её ось, и запишите уравнение этой линии.";
    // The plane, then a parabola's equation in the plane's (u, v), whose axes end the lines; or
    // the straight line and its equations.
    const std::vector<std::string> lines = generalCanonicalText(*question.general, mark);
    if (question.general->kind() == ConicKind::Line)
        question.answer = {lines[1], lines[2]};
    else
        question.answer = {lines[1], lines.back()};
    return question;
}

// A question on a plane at any angle, or none where its point lies outside the drawn region:
// the point a whole number of halves from the saddle, the vertical plane of a slope ±3/4 or
// ±4/3, whose axes are short numbers, or ±b/a, along a straight line of the surface.
std::optional<WorksheetQuestion> generalQuestion(QuestionKind kind, const PlotParameters& p,
                                                 WorksheetRandom& random, char mark) {
    const Saddle saddle = Saddle::of(p);
    if (kind == QuestionKind::Vertical) {
        const double sign = random.below(2) == 0 ? 1 : -1;
        switch (random.below(3)) {
        case 0:
            return verticalQuestion(saddle, p.B, sign * p.A, mark);
        case 1:
            return verticalQuestion(saddle, 3, sign * 4, mark);
        default:
            return verticalQuestion(saddle, 4, sign * 3, mark);
        }
    }
    const double dx = half(random, -4, 4);
    const double dy = half(random, -4, 4);
    const double height = (dx / p.A) * (dx / p.A) - (dy / p.B) * (dy / p.B);
    if (!(std::abs(dx) < p.P) || !(height > p.Q) || (dx == 0 && dy == 0))
        return std::nullopt;
    return pointQuestion(kind, saddle, dx, dy, mark);
}

// Whether every number the answer writes is short: the first line of a section across an axis
// (its elements follow from its numbers), every line of the others and the point or the plane
// their question names.
bool shortAnswer(const WorksheetQuestion& question, char mark) {
    if (!question.general)
        return shortNumbers(question.answer.front(), mark);
    return shortNumbers(question.text, mark) &&
           std::all_of(question.answer.begin(), question.answer.end(),
                       [mark](const std::string& line) { return shortNumbers(line, mark); });
}

// Halves from the saddle: ±0,5 ... ±2, or only one side.
double distance(WorksheetRandom& random, int sign) {
    const double d = half(random, 1, 4);
    if (sign != 0)
        return sign * d;
    return random.below(2) == 0 ? d : -d;
}

// Whether the section by the plane `fromSaddle` from the saddle crosses the drawn surface
// (|x − x0| < P, z − z0 > Q, strictly: a plane that only touches the region shows no curve), so
// that the picture shows it: x = c within the strip; y = c where
// its parabola rises above the lower plane at the strip's edge; z = c above the lower plane,
// and above the saddle where its hyperbola's vertices a·√c lie within the strip.
bool meetsDrawnRegion(const PlotParameters& p, SectionPlane plane, double fromSaddle) {
    switch (plane) {
    case SectionPlane::X:
        return std::abs(fromSaddle) < p.P;
    case SectionPlane::Y:
        return (Saddle::of(p).rise(p.P, fromSaddle) - WideDouble(p.Q)).significand() > 0;
    case SectionPlane::Z:
        return fromSaddle > p.Q && (fromSaddle <= 0 || p.A * p.A * fromSaddle < p.P * p.P);
    }
    return false;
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
        return std::any_of(
            variant.questions.begin(), variant.questions.end(),
            [&](const WorksheetQuestion& other) { return other.args == question.args; });
    };
    if (kind == QuestionKind::Rulings || kind == QuestionKind::Vertical ||
        kind == QuestionKind::Tangent) {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            auto question = generalQuestion(kind, variant.parameters, random, mark);
            if (question && shortAnswer(*question, mark) && !asked(*question))
                return question;
        }
        return std::nullopt;
    }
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
        default: // the elements; the planes at any angle are drawn above
            plane = static_cast<SectionPlane>(random.below(3));
            fromSaddle = distance(random, 0);
            break;
        }
        if (!meetsDrawnRegion(variant.parameters, plane, fromSaddle))
            continue;
        WorksheetQuestion question = sectionQuestion(kind, saddle, plane, fromSaddle, mark);
        if (shortAnswer(question, mark) && !asked(question))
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

std::string_view questionKindCaption(QuestionKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)].caption;
}

std::string variantHeading(const WorksheetVariant& variant) {
    return "Вариант " + std::to_string(variant.number);
}

std::optional<SectionView> questionView(const Drawing& drawing, const WorksheetQuestion& question,
                                        char decimalMark) {
    if (question.section)
        return sectionView(drawing, question.section->plane, question.section->at, decimalMark);
    if (question.general)
        return cuttingPlaneView(drawing, *question.general, kSectionViewWidth, kSectionViewHeight,
                                decimalMark);
    return std::nullopt;
}

std::optional<std::uint64_t> worksheetSeed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, seed);
    if (failure != std::errc() || stop != end)
        return std::nullopt;
    return seed;
}

std::string variantCountMessage() {
    return "Число вариантов — целое число от " + std::to_string(kFewestVariants) + " до " +
           std::to_string(kMostVariants) + ".";
}

std::string seedMessage() {
    return "Начальное число — целое число от 0 до " +
           std::to_string(std::numeric_limits<std::uint64_t>::max()) + ".";
}

bool hidesNumbers(const Worksheet& sheet) {
    return std::find(sheet.kinds.begin(), sheet.kinds.end(), QuestionKind::Surface) !=
           sheet.kinds.end();
}

std::string variantTask(const Worksheet& sheet, const WorksheetVariant& variant) {
    if (hidesNumbers(sheet))
        return "Исследуйте методом сечений поверхность, изображённую на рисунке.";
    return "Исследуйте методом сечений поверхность " +
           surfaceEquationText(Saddle::of(variant.parameters), sheet.decimalMark) + ".";
}

Worksheet makeWorksheet(int count, std::uint64_t seed, const std::vector<QuestionKind>& kinds,
                        char decimalMark) {
    if (count < kFewestVariants || count > kMostVariants)
        throw std::invalid_argument("a worksheet holds " + std::to_string(kFewestVariants) +
                                    " ... " + std::to_string(kMostVariants) + " variants");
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
