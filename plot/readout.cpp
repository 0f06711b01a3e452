// The picture explains itself: the curve near a pixel, its plane and equation in the user's
// numbers, its highlight, and the picture summed up in a sentence. Core, standard C++ only.
#include "readout.h"

#include "drawing_passes.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string_view>

namespace saddleplot {

namespace {

constexpr std::string_view kMinus = "\u2212"; // a typeset minus, as in the equations
constexpr std::string_view kSpacedMinus = " \u2212 ";

// The parts are copied into the result during the call, so temporaries such as number(...) may be
// passed straight in the braces.
std::string concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

// A number as the messages write it, with a typeset minus. Far beyond the double range (a
// saddle point near 1e308 and a tall strip) a place is infinite.
std::string number(double value, char separator) {
    // Infinity is written here and never reaches the formatter; its sign is chosen by hand, so
    // negative infinity gives "−∞".
    if (std::isinf(value))
        return concat({value < 0 ? kMinus : "", "∞"});
    std::string text;
    // Every hyphen is replaced, not just a leading one, so a negative exponent would get the
    // typeset minus as well.
    for (char c : formatMessageNumber(value, separator)) {
        if (c == '-')
            text += kMinus;
        else
            text += c;
    }
    return text;
}

// (x - x0)^2/a^2 as a teacher writes it: x^2 at x0 = 0, (x + 2)^2 for x0 = -2, no /1^2.
std::string squareTerm(char variable, double centre, double divisor, char separator) {
    // A one-character view of the parameter itself. It is valid only inside this call, and concat
    // copies it before the function returns.
    const std::string_view name(&variable, 1);
    std::string term;
    // The sign of the centre picks the operator and the number is written without its own sign, so
    // −2 gives "(x + 2)²" and never "x − −2". Zero of either sign falls through to the bare
    // square.
    if (centre > 0)
        term = concat({"(", name, kSpacedMinus, number(centre, separator), ")²"});
    else if (centre < 0)
        term = concat({"(", name, " + ", number(-centre, separator), ")²"});
    else
        term = concat({name, "²"});
    if (divisor != 1) {
        // The divisor is written unsquared with "²" after it, so 2 gives "/2²". A number in
        // exponent form gets brackets, because otherwise the square would seem to belong to the
        // exponent alone.
        const std::string d = number(divisor, separator);
        const bool exponentForm = d.find('E') != std::string::npos;
        term += concat({"/", exponentForm ? "(" : "", d, exponentForm ? ")" : "", "²"});
    }
    return term;
}

// constant + term, or constant - term, with no "0 +" and no "+ -".
std::string constantAnd(double constant, bool plus, const std::string& term, char separator) {
    // With a zero constant the term stands alone and keeps only a minus: 0 and "y²" give "−y²",
    // while 1.5 gives "1,5 − y²" with a comma as separator.
    if (constant == 0)
        return plus ? term : concat({kMinus, term});
    return concat({number(constant, separator), plus ? " + " : kSpacedMinus, term});
}

} // namespace

// Everything follows from z = Z0 + (x − X0)²/A² − (y − Y0)²/B². The family tells which coordinate
// is fixed, the passes turn the index into its offset from the saddle point, and adding X0 or Z0
// gives the value in the user's numbers. Taking the offsets from the same functions the passes
// namespace offers keeps the index's meaning in one place.
SectionReadout describeCurve(Curve curve, const Drawing& drawing, char separator) {
    const PlotParameters& p = drawing.parameters;
    const std::string x = squareTerm('x', p.X0, p.A, separator);
    const std::string y = squareTerm('y', p.Y0, p.B, separator);
    // Here c is the height above the saddle, not the plane's z: with Z0 = 1 the plane z = 3 has c
    // = 2 and the right side is 2. At c = 0 the hyperbola degenerates into two straight lines,
    // hence the other word.
    const auto level = [&](double c) {
        return concat({c == 0 ? "Пара прямых " : "Гипербола ", x, kSpacedMinus, y, " = ",
                       number(c, separator)});
    };

    // A zero plane character means that the family has no plane of its own, and readout.plane then
    // keeps its default.
    SectionReadout readout;
    if (const char plane = factsOf(curve.family).plane)
        readout.plane = plane;
    std::string equation; // the curve in its plane
    switch (curve.family) {
    case Family::XSection: {
        // X is measured from the saddle, so the plane is X0 + X. Fixing it turns the x term into a
        // constant: with Z0 = 1, X = 3 and A = 2 the vertex height is 1 + 1.5² = 3.25, and the y
        // term is subtracted from it.
        const double X = passes::sectionX(p, curve.index);
        readout.value = p.X0 + X;
        readout.planeText = concat({"x = ", number(readout.value, separator)});
        const double height = p.Z0 + (X / p.A) * (X / p.A); // on the line y = y0; never NaN
        equation = concat({"Парабола z = ", constantAnd(height, false, y, separator)});
        break;
    }
    case Family::Z0Line:
        readout.value = p.Z0;
        readout.planeText = concat({"z = z0 = ", number(p.Z0, separator)});
        equation = level(0);
        break;
    case Family::LevelBelow:
    case Family::LevelAbove: {
        // Only the levels above need the frame as well as the parameters. Both functions give an
        // offset from Z0, which goes unchanged into the equation and is added to Z0 for the plane.
        const double c = curve.family == Family::LevelBelow
                             ? passes::levelBelow(p, curve.index)
                             : passes::levelAbove(p, drawing.frame, curve.index);
        readout.value = p.Z0 + c;
        readout.planeText = concat({"z = ", number(readout.value, separator)});
        equation = level(c);
        break;
    }
    // In the plane y = y0 the y term vanishes, which leaves Z0 plus the x term, a parabola opening
    // upward.
    case Family::Parabola:
        readout.value = p.Y0;
        readout.planeText = concat({"y = y0 = ", number(p.Y0, separator)});
        equation = concat({"Парабола z = ", constantAnd(p.Z0, true, x, separator)});
        break;
    // The index counts from 1 and is clamped before it becomes an array position, so an index out
    // of range picks the first or last letter. An axis is no section: it returns early, with its
    // name as the whole text and no value or equation.
    case Family::Axis: {
        const auto axis = static_cast<std::size_t>(
            std::clamp(curve.index, 1, static_cast<std::int32_t>(kAxisLetters.size())) - 1);
        readout.planeText = concat({"Ось O", kAxisLetters[axis]});
        readout.text = readout.planeText;
        return readout;
    }
    }
    readout.text = concat({"Сечение плоскостью ", readout.planeText, "\n", equation});
    return readout;
}

namespace {

// The Russian noun that goes with a count: 1 сечение, 2 сечения, 5 сечений, 21 сечение.
std::string_view agreeing(std::int64_t count, std::string_view one, std::string_view few,
                          std::string_view many) {
    // The numbers 11 to 14 must be tested before the last digit: 11 ends in 1 but takes the third
    // form, while 21 takes the first.
    const std::int64_t lastTwo = count % 100, last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return many;
    if (last == 1)
        return one;
    if (last >= 2 && last <= 4)
        return few;
    return many;
}

} // namespace

std::string describePicture(const Drawing& drawing) {
    const PlotParameters& p = drawing.parameters;
    // Both counts are widened to 64 bits before doubling, so a large NX or NZ cannot overflow. NX
    // = 10 gives 21 sections and NZ = 3 gives 5 levels.
    const std::int64_t sections = 2 * std::int64_t{p.NX} + 1, levels = 2 * std::int64_t{p.NZ} - 1;
    std::string text =
        concat({std::to_string(sections), " ", agreeing(sections, "сечение", "сечения", "сечений"),
                " плоскостями x = const, ", std::to_string(levels), " ",
                agreeing(levels, "уровень", "уровня", "уровней"),
                " z = const, пара прямых в плоскости z = z0, парабола в плоскости "
                "y = y0"});
    if (drawing.options.axes)
        text += ", оси координат";
    return text;
}

std::optional<Pixel> nearestPaintedPixel(const PlotSurface& surface, int column, int row,
                                         int radius) {
    std::optional<Pixel> nearest;
    // One more than the squared radius, so that the strict comparison below still accepts a pixel
    // exactly at the radius. For radius 2 the offset (2, 0) has distance 4 and passes, while (2,
    // 1) has 5 and does not.
    int nearestDistance = radius * radius + 1;
    for (int r = row - radius; r <= row + radius; ++r) {
        for (int c = column - radius; c <= column + radius; ++c) {
            // The bounds are tested first, so curveAt is asked only about pixels inside the raster
            // even when the pointer is at its edge.
            if (c < 0 || c >= kPlotSize || r < 0 || r >= kPlotSize || !surface.curveAt(c, r))
                continue;
            const int distance = (c - column) * (c - column) + (r - row) * (r - row);
            // Strictly smaller, so among equally near pixels the first one scanned wins: the
            // topmost, then the leftmost.
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = Pixel{c, r};
            }
        }
    }
    return nearest;
}

std::optional<Curve> curveNear(const PlotSurface& surface, int column, int row) {
    constexpr int kPointerReach = 2; // pixels
    if (!surface.drawing)
        return std::nullopt;
    const auto pixel = nearestPaintedPixel(surface, column, row, kPointerReach);
    if (!pixel)
        return std::nullopt;
    return surface.curveAt(static_cast<int>(pixel->column), static_cast<int>(pixel->row));
}

namespace {

template <class Painted>
std::vector<Pixel> pixelsWhere(const PlotSurface& surface, Painted&& painted) {
    std::vector<Pixel> pixels;
    const std::vector<CurveCode>& codes = surface.curveCodes();
    // The codes lie row by row, so the remainder is the column and the quotient the row: position
    // 1203 on a raster 500 wide is column 203, row 2. The pixels come out in that same order.
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (painted(codes[at]))
            pixels.push_back({static_cast<std::int64_t>(at % kPlotSize),
                              static_cast<std::int64_t>(at / kPlotSize)});
    }
    return pixels;
}

} // namespace

// Compares whole codes, so family and index must both match; curveHighlight uses the looser
// sameSection instead.
std::vector<Pixel> pixelsOfCurve(const PlotSurface& surface, Curve curve) {
    const CurveCode code = curveCode(curve);
    return pixelsWhere(surface, [code](CurveCode painted) { return painted == code; });
}

// The index is ignored for Z0Line because its curves share the plane z = z0 and one equation, as
// describeCurve writes them.
bool sameSection(Curve one, Curve two) {
    return one.family == two.family && (one.family == Family::Z0Line || one.index == two.index);
}

CurveHighlight curveHighlight(const PlotSurface& surface, Curve curve) {
    const auto colourAt = [&](const Pixel& pixel) {
        return surface.pixel(static_cast<int>(pixel.column), static_cast<int>(pixel.row));
    };
    // A code that stands for no curve decodes to nothing and is skipped before the comparison.
    const std::vector<Pixel> pixels = pixelsWhere(surface, [curve](CurveCode painted) {
        const std::optional<Curve> of = curveOfCode(painted);
        return of && sameSection(*of, curve);
    });
    std::map<Rgb, int> colours;
    for (const Pixel& pixel : pixels)
        ++colours[colourAt(pixel)];
    // The section's own colour is taken to be the most frequent one among its pixels. On a tie the
    // smaller colour value wins, since the map is ordered and the test is strict. With no pixels
    // it stays black, and the result is white with an empty list.
    Rgb own = colors::kBlack;
    int most = 0;
    for (const auto& [colour, count] : colours) {
        if (count > most)
            own = colour, most = count;
    }

    constexpr Rgb kMagenta = 0xFF00FF;
    // White would not show on a curve that is itself white, so that one is marked in magenta.
    CurveHighlight highlight{own == colors::kWhite ? kMagenta : colors::kWhite, {}};
    // Pixels of the section that show some other colour are left out, so the highlight covers only
    // those in the section's own colour.
    std::copy_if(pixels.begin(), pixels.end(), std::back_inserter(highlight.pixels),
                 [&](const Pixel& pixel) { return colourAt(pixel) == own; });
    return highlight;
}

} // namespace saddleplot
