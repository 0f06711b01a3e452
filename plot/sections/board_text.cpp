// Conics written as on the board: canonical equations in the a² form, semi-axes, points in the
// plane and in space. Core, standard C++ only.
#include "board_text.h"

#include "board_number.h"

#include <initializer_list>

namespace saddleplot {

namespace {

constexpr std::string_view kMinus = "\u2212"; // a typeset minus
constexpr std::string_view kGlue = "\u00A0";  // a blank no line breaks at

// Joins by copying, so views of temporary strings built in the argument list are fine: they live
// until the full expression ends.
std::string concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

// A number written after "/", in brackets where it is a power of ten: "/(1,5·10⁻⁸)".
std::string denominator(const WideDouble& value, char mark) {
    const std::string number = boardNumber(value, mark);
    // The dot "·" appears only in the power-of-ten form, and that form needs brackets: "/1,5·10⁻⁸"
    // would read as a division followed by a multiplication.
    return number.find("·") == std::string::npos ? number : concat({"(", number, ")"});
}

} // namespace

// The sign becomes the operator and the number is written positive. At zero, −0 included, the name
// comes back alone without blanks, and callers repeat this zero test to decide on brackets.
std::string shiftedText(std::string_view name, double centre, char mark) {
    if (centre > 0)
        return concat({name, kGlue, kMinus, kGlue, boardNumber(centre, mark)});
    if (centre < 0)
        return concat({name, kGlue, "+", kGlue, boardNumber(-centre, mark)});
    return std::string(name);
}

// (x − x0)²/d: "x²" at x0 = 0, "(x + 2)²" for x0 = −2, no "/1".
std::string squareTermText(const SquareTerm& term, char mark) {
    const std::string from = shiftedText(term.name, term.centre, mark);
    std::string text = term.centre == 0 ? concat({from, "²"}) : concat({"(", from, ")²"});
    // The written text is compared, not the value, so a denominator that boardNumber writes as "1"
    // is dropped too and "/1" never appears.
    const std::string d = denominator(term.denominator, mark);
    if (d != "1")
        text += concat({"/", d});
    return text;
}

namespace {

// "(y; z)", "(1; −2)": a bracket of items, glued.
std::string bracket(const std::vector<std::string>& items) {
    // The separator is a semicolon because the decimal mark may be a comma: "(1,5; 2)" stays
    // unambiguous. An empty list gives "()".
    std::string text = "(";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += concat({i > 0 ? concat({";", kGlue}) : "", items[i]});
    return text + ")";
}

std::string namesText(const PlaneNames& names) {
    return bracket({names[0], names[1]});
}

} // namespace

// The pointer must cover count values; the array template in the header passes both from one
// array.
std::string coordinatesText(const double* coordinates, std::size_t count, char mark) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < count; ++i)
        items.push_back(boardNumber(coordinates[i], mark));
    return bracket(items);
}

std::string canonicalEquation(const HyperbolaForm& form, char mark) {
    return concat({squareTermText(form.real, mark), " ", kMinus, " ",
                   squareTermText(form.imaginary, mark), " = 1"});
}

// The slope is judged by its written form: "1" is left out together with the dot, and a power of
// ten is put in brackets. The across part needs brackets only when it is shifted. Slope 2 with
// centre −3 gives "y = ±2·(x + 3)", and with centre 0 "y = ±2·x".
std::string canonicalEquation(const LinePairForm& form, char mark) {
    const std::string across = shiftedText(form.across, form.centreAcross, mark);
    const std::string slope = boardNumber(form.slope, mark);
    const bool bare = form.centreAcross == 0;
    std::string right;
    if (slope == "1")
        right = bare ? across : concat({"(", across, ")"});
    else
        right = concat({slope.find("·") == std::string::npos ? slope : concat({"(", slope, ")"}),
                        "·", bare ? "" : "(", across, bare ? "" : ")"});
    return concat({shiftedText(form.up, form.centreUp, mark), " = ±", right});
}

// The coefficient is split into a sign, written before the term, and a magnitude, whose reciprocal
// becomes the denominator. For −0.25 with height 1 and centre 0 the denominator is 4 and the
// result is "z = 1 − x²/4"; at height 0 it is "z = −x²/4". The coefficient must not be zero, since
// it is divided by.
std::string canonicalEquation(const ParabolaForm& form, char mark) {
    const bool up = form.coefficient.significand() > 0;
    const std::string term =
        squareTermText({form.across, form.centre, WideDouble(1) / abs(form.coefficient)}, mark);
    const std::string right =
        form.height == 0
            ? concat({up ? "" : kMinus, term})
            : concat({boardNumber(form.height, mark), " ", up ? "+" : kMinus, " ", term});
    return concat({form.up, " = ", right});
}

// Glued too: a line breaks before "a = …" or "b = …", not inside them.
std::string semiAxisText(std::string_view letter, const WideDouble& square, char mark) {
    // When shortRoot finds a short root, that root is the whole answer: a square of 4 gives "a =
    // 2". Otherwise the square stays under the root sign, and the approximation is computed from
    // the full square, not from its rounded text.
    if (const auto root = shortRoot(square, mark))
        return concat({letter, kGlue, "=", kGlue, *root});
    return concat({letter, kGlue, "=", kGlue, "√", boardNumber(square, mark), kGlue, "≈", kGlue,
                   boardNumber(sqrt(square), mark, kApproximateDigits)});
}

// The letter a goes with the real term and b with the imaginary one, whichever is larger and
// whichever way the real axis points. The vertices are written in the order given, and nothing
// here checks them against the form.
std::vector<std::string> hyperbolaLines(const HyperbolaForm& form, const PlaneNames& names,
                                        const std::array<ConicPoint, 2>& vertices, char mark) {
    // The asymptotes v − v0 = ±k·(u − u0): k is the up term's semi-axis over the across one's.
    const bool realAcross = form.real.name == names[0];
    // The real axis is recognised by name, so form.real.name must be spelled exactly as names[0]
    // when it runs across; any other name counts as up. The slope then needs the terms by
    // direction, not by role: denominators 4 across and 1 up give √(1/4) = 0.5 whichever of them
    // is real.
    const SquareTerm& across = realAcross ? form.real : form.imaginary;
    const SquareTerm& up = realAcross ? form.imaginary : form.real;
    const LinePairForm asymptotes{across.name, up.name, across.centre, up.centre,
                                  sqrt(up.denominator / across.denominator)};
    return {concat({kHyperbolaWord, canonicalEquation(form, mark)}),
            concat({"действительная ось ∥ O", form.real.name}),
            concat({"полуоси: действительная ", semiAxisText("a", form.real.denominator, mark),
                    ", мнимая ", semiAxisText("b", form.imaginary.denominator, mark)}),
            concat({"вершины ", namesText(names), " = ", coordinatesText(vertices[0].inPlane, mark),
                    " и ", coordinatesText(vertices[1].inPlane, mark)}),
            concat({"в пространстве ", coordinatesText(vertices[0].inSpace, mark), " и ",
                    coordinatesText(vertices[1].inSpace, mark)}),
            concat({"асимптоты ", canonicalEquation(asymptotes, mark)})};
}

// The equation takes its centre from the form and the other two lines from the ConicPoint. They
// are not compared, so the caller must pass the same centre in both.
std::vector<std::string> linePairLines(const LinePairForm& form, const PlaneNames& names,
                                       const ConicPoint& centre, char mark) {
    return {concat({kLinePairWord, canonicalEquation(form, mark)}),
            concat({"центр ", namesText(names), " = ", coordinatesText(centre.inPlane, mark)}),
            concat({"в пространстве ", coordinatesText(centre.inSpace, mark)})};
}

// The last line tests the same sign as canonicalEquation, so the words about the branches always
// agree with the plus or minus in the equation.
std::vector<std::string> parabolaLines(const ParabolaForm& form, const PlaneNames& names,
                                       const ConicPoint& vertex, char mark) {
    return {concat({kParabolaWord, canonicalEquation(form, mark)}),
            concat({"вершина ", namesText(names), " = ", coordinatesText(vertex.inPlane, mark)}),
            concat({"в пространстве ", coordinatesText(vertex.inSpace, mark)}),
            form.coefficient.significand() > 0 ? "ветви вверх" : "ветви вниз"};
}

} // namespace saddleplot
