// Worksheets for a class: a set of variants of «исследуйте поверхность методом сечений», one
// for every student, drawn from a seed the same way on every platform, with their questions and
// the answers computed from the exact sections. Core, standard C++ only.
#pragma once

#include "cutting_plane.h"
#include "plane_section.h"
#include "section_view.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saddleplot {

// Random numbers of our own, so that a seed gives the same set with any standard library:
// SplitMix64, and a whole number below a bound without the bias of a plain remainder.
class WorksheetRandom {
public:
    explicit WorksheetRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    std::uint64_t below(std::uint64_t bound); // 0 ... bound − 1, bound > 0

private:
    std::uint64_t state_;
};

// What a question asks: the kind and canonical equation of the section by x = c, y = c, or z =
// c above, at and below the saddle's height; the elements of a section; the surface named by
// its picture, whose numbers the page then hides; the straight lines of the surface through a
// point of it; the section by a vertical plane through the saddle's axis at an angle; the
// tangent plane at a point and its section.
enum class QuestionKind : std::uint8_t {
    X,
    Y,
    ZAbove,
    ZSaddle,
    ZBelow,
    Elements,
    Surface,
    Rulings,
    Vertical,
    Tangent
};

inline constexpr std::array kQuestionKinds{
    QuestionKind::X,        QuestionKind::Y,        QuestionKind::ZAbove,  QuestionKind::ZSaddle,
    QuestionKind::ZBelow,   QuestionKind::Elements, QuestionKind::Surface, QuestionKind::Rulings,
    QuestionKind::Vertical, QuestionKind::Tangent};
// Asked unless the kinds are chosen: every kind but the surface by its picture, which needs a
// page without the equation.
inline constexpr std::array kDefaultQuestionKinds{QuestionKind::X,      QuestionKind::Y,
                                                  QuestionKind::ZAbove, QuestionKind::ZSaddle,
                                                  QuestionKind::ZBelow, QuestionKind::Elements};

// "x", "y", "z-above", "z-saddle", "z-below", "elements", "surface", "rulings", "vertical",
// "tangent": as the command line and the JSON name them.
std::string_view questionKindName(QuestionKind kind);
std::optional<QuestionKind> questionKindNamed(std::string_view name);
// What a form that chooses the kinds calls them: «Вид и уравнение сечения плоскостью x = c»,
// «Касательная плоскость в точке и её сечение», …
std::string_view questionKindCaption(QuestionKind kind);

constexpr int kFewestVariants = 1;
constexpr int kMostVariants = 60;

// What a form asking for a set says of options it cannot take, the window's dialog and the
// page's: «Число вариантов — целое число от 1 до 60.», «Начальное число — целое число от 0 до
// 18446744073709551615.», from the limits they enforce.
std::string variantCountMessage();
std::string seedMessage();
inline constexpr std::string_view kNoKindMessage = "Отметьте хотя бы один вид вопросов.";

// The seed as a form's field gives it: decimal digits, blanks around them allowed, 0 ... 2⁶⁴ − 1;
// none for any other text.
std::optional<std::uint64_t> worksheetSeed(std::string_view text);

// A variant's numbers as the fields take them, with its decimal mark: "2", "-1,5".
struct VariantFields {
    std::string a, b, x0, y0, z0, p, q;
};

struct WorksheetQuestion {
    QuestionKind kind = QuestionKind::X;
    std::string text;                    // as the page asks it
    std::optional<PlaneSection> section; // a plane across an axis
    std::string valueText;               // its value as a field takes it: "1,5"
    // A plane at any angle: the rulings' question asks the tangent plane's section, the two
    // straight lines through its point.
    std::optional<GeneralSection> general;
    // The renderer's options naming the section, its numbers as they take them with the
    // variant's decimal mark: {"--section", "x=1,5"}, {"--plane", "3;-4;0;2,5"},
    // {"--tangent", "1;-0,5"}; none for the surface.
    std::vector<std::string> args;
    // The answer as the board writes it: the section's equation (and its elements, where they
    // are asked), or the surface's name and equation.
    std::vector<std::string> answer;
};

struct WorksheetVariant {
    int number = 1;
    PlotParameters parameters; // relative to the saddle point, as the drawing command has them
    VariantFields fields;
    std::vector<WorksheetQuestion> questions;
};

struct Worksheet {
    std::uint64_t seed = 0;
    char decimalMark = ',';
    std::vector<QuestionKind> kinds; // each once, in the order asked
    std::vector<WorksheetVariant> variants;
};

// "Вариант 3": a variant's heading, as its page, the key and the quiz name it.
std::string variantHeading(const WorksheetVariant& variant);

// The view of the question's section, kSectionViewWidth x kSectionViewHeight, as the key shows
// it beside the answer; none for the surface.
std::optional<SectionView> questionView(const Drawing& drawing, const WorksheetQuestion& question,
                                        char decimalMark);

// Whether the pages hide the surface's numbers (its equation, the picture's caption): where it
// is to be named by its picture.
bool hidesNumbers(const Worksheet& sheet);

// The task over a variant's questions: «Исследуйте методом сечений поверхность z = …», or the
// surface «изображённую на рисунке» where the pages hide its numbers.
std::string variantTask(const Worksheet& sheet, const WorksheetVariant& variant);

// `count` variants, kFewestVariants ... kMostVariants, no two of the same surface: a and b
// from 0,5 to 3, the saddle point within ±2 and the planes at halves, every square and number
// of a canonical form with at most 3 significant digits (the points of the rulings and the
// tangent plane a whole number of halves from the saddle, the vertical planes of the slopes
// ±3/4, ±4/3 or ±b/a, so that their answers are as short). Each holds a question of every kind
// given, in their order, a kind given twice asked once. Throws std::invalid_argument for any
// other count. The first variants of a seed are the same however many are asked for.
Worksheet makeWorksheet(int count, std::uint64_t seed, const std::vector<QuestionKind>& kinds,
                        char decimalMark);

} // namespace saddleplot
