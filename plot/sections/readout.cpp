// The picture explains itself: the curve near a pixel, its plane and equation in the user's
// numbers, and its highlight. Core, standard C++ only.
#include "readout.h"

#include "cutting_plane_text.h"
#include "plane_section.h"
#include "plot_errors.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>

namespace saddleplot {

namespace {

// Leaves plane empty and value at zero, since a straight line is given by its two equations and
// its point and direction instead of by one cutting plane.
SectionReadout describeRuling(const Ruling& line, const Drawing& drawing, char separator) {
    const Saddle saddle = Saddle::of(drawing.parameters);
    SectionReadout readout;
    readout.planeText = rulingEquations(saddle, line, separator);
    readout.text = std::string(rulingName(line.family)) + ":\n" + readout.planeText;
    constexpr double kFar = std::numeric_limits<double>::infinity();
    // The fallback goes in first: if rulingInSpace throws, the assignment below never happens and
    // the readout keeps the infinite point with a usable direction.
    readout.line = LineInSpace{{kFar, kFar, kFar}, rulingDirection(saddle.A, saddle.B, line)};
    try {
        readout.line = rulingInSpace(saddle, line);
    } catch (const FloatingPointOverflow&) {
        // its point in the plane x = x0 lies beyond the double range: infinite
    }
    return readout;
}

} // namespace

SectionReadout describeCurve(Curve curve, const Drawing& drawing, char separator) {
    // Straight lines must be taken out before sectionOf is asked, because it gives none for them
    // as well as for axes, and the branch below would then name a line as an axis.
    if (const std::optional<Ruling> line = rulingOf(curve, drawing))
        return describeRuling(*line, drawing, separator);
    SectionReadout readout;
    const std::optional<PlaneSection> section = sectionOf(curve, drawing);
    if (!section) {
        // Axis indices count from 1, so index 1 picks the first letter; the clamp keeps any other
        // index inside the array, 0 giving the first letter too.
        const auto axis = static_cast<std::size_t>(
            std::clamp(curve.index, 1, static_cast<std::int32_t>(kAxisLetters.size())) - 1);
        readout.planeText = std::string("Ось O").append(kAxisLetters[axis]);
        readout.text = readout.planeText;
        return readout;
    }
    readout.plane = factsOf(curve.family).plane;
    readout.value = section->value();
    readout.planeText = planeText(*section, separator);
    readout.text =
        "Сечение плоскостью " + readout.planeText + "\n" + equationText(*section, separator);
    return readout;
}

std::optional<Pixel> nearestPaintedPixel(const PlotSurface& surface, int column, int row,
                                         int radius) {
    std::optional<Pixel> nearest;
    // One more than the squared reach, so that the strict comparison below still accepts a pixel
    // exactly radius away. With radius 2 the start is 5: offset (2, 0) has 4 and passes, offset
    // (2, 1) has 5 and fails, which cuts the square window down to a disc.
    int nearestDistance = radius * radius + 1;
    for (int r = row - radius; r <= row + radius; ++r) {
        for (int c = column - radius; c <= column + radius; ++c) {
            // The bounds are tested before curveAt, so a window that hangs over the raster's edge
            // never asks for a pixel outside it.
            if (c < 0 || c >= kPlotSize || r < 0 || r >= kPlotSize || !surface.curveAt(c, r))
                continue;
            const int distance = (c - column) * (c - column) + (r - row) * (r - row);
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

bool sameSection(Curve one, Curve two) {
    return one.family == two.family && (one.family == Family::Z0Line || one.index == two.index);
}

CurveHighlight curveHighlight(const PlotSurface& surface, Curve curve) {
    const auto colourAt = [&](const Pixel& pixel) {
        return surface.pixel(static_cast<int>(pixel.column), static_cast<int>(pixel.row));
    };
    // The pixels that its section painted last, in reading order.
    std::vector<Pixel> pixels;
    const std::vector<CurveCode>& codes = surface.curveCodes();
    for (std::size_t at = 0; at < codes.size(); ++at) {
        const std::optional<Curve> painted = curveOfCode(codes[at]);
        // Codes lie row by row: on a raster 500 wide, code 1003 is column 3, row 2.
        if (painted && sameSection(*painted, curve))
            pixels.push_back({static_cast<std::int64_t>(at % kPlotSize),
                              static_cast<std::int64_t>(at / kPlotSize)});
    }
    std::map<Rgb, int> colours;
    for (const Pixel& pixel : pixels)
        ++colours[colourAt(pixel)];
    // With no pixel found this stays black and the highlight has an empty pixel list.
    Rgb own = colors::kBlack;
    int most = 0;
    for (const auto& [colour, count] : colours) {
        // On equal counts the colour that comes first in the map's order stays, so the choice
        // doesn't depend on where the pixels lie.
        if (count > most)
            own = colour, most = count;
    }

    CurveHighlight highlight{highlightColourOver(own), {}};
    std::copy_if(pixels.begin(), pixels.end(), std::back_inserter(highlight.pixels),
                 [&](const Pixel& pixel) { return colourAt(pixel) == own; });
    return highlight;
}

} // namespace saddleplot
