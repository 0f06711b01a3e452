// The frame of a family's section views: its scales, its exact ticks, and margins that hold
// their numbers. Core, standard C++ only.
#include "section_frame.h"

#include "board_number.h"
#include "plot_errors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace saddleplot {

namespace {

constexpr double kRoom = 0.08;  // of the drawn region's extent, added on each side
constexpr int kTicksWanted = 5; // about this many numbers on an axis
constexpr int kMostTicks = 40;  // more than that and the axis stays bare
// Pixels between a tick's end and its number, and between neighbouring numbers across.
constexpr double kNumberGap = 3, kLeastNumberGap = 8;
// An axis along which the drawn region would take less than this share of the plotted area at
// one scale is stretched.
constexpr double kNarrowest = 0.1;

// A round spacing: 1, 2 or 5 times 10^power.
struct Spacing {
    int lead = 1;
    std::int64_t power = 0;
    double value() const {
        return power >= 0 ? lead * std::pow(10.0, static_cast<double>(power))
                          : lead / std::pow(10.0, static_cast<double>(-power));
    }
    Spacing coarser() const { // 1, 2, 5, 10, 20, ...
        return lead == 5 ? Spacing{1, power + 1} : Spacing{lead == 1 ? 2 : 5, power};
    }
};

// Near a fifth of the extent. An extent whose fifth no double holds (nothing, a subnormal's
// fifth, beyond the range) takes the nearest spacing one does, so that the power is a number.
Spacing roundSpacing(double extent) {
    double raw = extent / kTicksWanted;
    if (!(raw > 0))
        raw = std::numeric_limits<double>::denorm_min();
    raw = std::min(raw, std::numeric_limits<double>::max());
    const auto power = static_cast<std::int64_t>(std::floor(std::log10(raw)));
    const double leading = raw / std::pow(10.0, static_cast<double>(power));
    if (leading >= 7.5)
        return {1, power + 1};
    return {leading < 1.5 ? 1 : leading < 3.5 ? 2 : 5, power};
}

// The largest of 1, 2 or 5 times a power of ten that is at most `ratio`, itself at least 1.
double roundDown(double ratio) {
    const double power = std::pow(10.0, std::floor(std::log10(ratio)));
    const double leading = ratio / power;
    return (leading >= 5 ? 5 : leading >= 2 ? 2 : 1) * power;
}

// The ticks at the multiples of a round spacing within [origin + low, origin + high] in the
// user's coordinates, placed along the axis by `at` from their place relative to the saddle.
template <class Place>
void addTicks(ViewAxis& axis, double origin, double low, double high, Spacing spacing,
              char separator, Place at) {
    axis.ticks.clear();
    const double first = origin + low, last = origin + high;
    if (!std::isfinite(first) || !std::isfinite(last) || !(last > first))
        return;
    axis.spacing = spacing.value();
    const double kFirst = std::ceil(first / axis.spacing), kLast = std::floor(last / axis.spacing);
    if (!(kLast - kFirst < kMostTicks))
        return;
    for (double k = kFirst; k <= kLast; ++k) {
        const double value = k * axis.spacing;
        axis.ticks.push_back({at(value - origin), tickNumber(value, spacing.power, separator)});
    }
}

double lineHeight(double letterSize) {
    return (kLetterAscent + kLetterDescent) * letterSize;
}

// Whether neighbouring numbers of the axis keep apart: side by side across, one above the
// other up.
bool numbersApart(const ViewAxis& axis, double letterSize) {
    for (std::size_t k = 1; k < axis.ticks.size(); ++k) {
        const ViewBox one = tickLabel(axis, axis.ticks[k - 1], letterSize).box;
        const ViewBox two = tickLabel(axis, axis.ticks[k], letterSize).box;
        if (one.grown(kLeastNumberGap / 2).overlaps(two.grown(kLeastNumberGap / 2)))
            return false;
    }
    return true;
}

} // namespace

SectionFrame sectionFrame(const Drawing& drawing, SectionPlane plane, double width, double height,
                          double letterSize, char separator) {
    const auto names = planeAxes(plane);
    const Saddle saddle = Saddle::of(drawing.parameters);
    return sectionFrame(drawnRegion(drawing, plane), names,
                        {saddle.coordinate(names[0]), saddle.coordinate(names[1])}, width, height,
                        letterSize, separator);
}

// The numbers' room depends on the scale, which depends on the margins: a few passes settle it.
SectionFrame sectionFrame(const PlaneBox& region, std::array<char, 2> names,
                          std::array<double, 2> origin, double width, double height,
                          double letterSize, char separator) {
    constexpr int kPasses = 4;
    constexpr int kMostCoarsenings = 24; // from ten numbers across a pixel to one across the view
    const double uExtent = finiteOrOverflow(region.uMax - region.uMin);
    const double wExtent = finiteOrOverflow(region.wMax - region.wMin);
    const double uMiddle = region.uMin / 2 + region.uMax / 2;
    const double wMiddle = region.wMin / 2 + region.wMax / 2;
    const double line = lineHeight(letterSize);

    // Whole pixels, so that the axes run along the centres of pixels.
    SectionFrame f;
    f.top = std::ceil(kEdgeGap + line + kNameGap); // the name of the axis up, above its end
    f.bottom = std::ceil(kTickLength + kNumberGap + line + kEdgeGap);
    f.left = std::ceil(kEdgeGap + textWidth("−0,0", letterSize) + kNumberGap + kTickLength);
    f.right = std::ceil(kNameGap + textWidth(std::string(1, names[0]), letterSize) + kEdgeGap);
    for (int pass = 0; pass < kPasses; ++pass) {
        const double plotWidth = width - f.left - f.right, plotHeight = height - f.top - f.bottom;
        const double across = plotWidth / ((1 + 2 * kRoom) * uExtent);
        const double up = plotHeight / ((1 + 2 * kRoom) * wExtent);
        const double one = std::min(across, up);
        if (!(one > 0) || !std::isfinite(one))
            throw FloatingPointOverflow();
        f.scale = {one, one};
        f.stretched = across / one > 1 / kNarrowest ? 0 : up / one > 1 / kNarrowest ? 1 : -1;
        f.stretch = 1;
        if (f.stretched >= 0) {
            const auto k = static_cast<std::size_t>(f.stretched);
            f.stretch = roundDown((k == 0 ? across : up) / one);
            f.scale[k] = one * f.stretch;
        }
        f.box = {uMiddle - plotWidth / f.scale[0] / 2, uMiddle + plotWidth / f.scale[0] / 2,
                 wMiddle - plotHeight / f.scale[1] / 2, wMiddle + plotHeight / f.scale[1] / 2};

        // The axes along the centres of the row under the plotted area and of the column left
        // of it, so that a line one pixel wide is sharp and the curve never covers them.
        const VectorPoint corner{f.left - kPixelCentre, height - f.bottom + kPixelCentre};
        f.axes[0] = {names[0], corner, {width - f.right, corner.y}, {}, 0};
        f.axes[1] = {names[1], corner, {corner.x, f.top}, {}, 0};
        const auto placeAcross = [&](double u) { return f.left + (u - f.box.uMin) * f.scale[0]; };
        const auto placeUp = [&](double w) { return f.top + (f.box.wMax - w) * f.scale[1]; };
        Spacing spacing = roundSpacing(f.box.uMax - f.box.uMin);
        for (int k = 0; k < kMostCoarsenings; ++k, spacing = spacing.coarser()) {
            addTicks(f.axes[0], origin[0], f.box.uMin, f.box.uMax, spacing, separator, placeAcross);
            if (numbersApart(f.axes[0], letterSize))
                break;
        }
        spacing = roundSpacing(f.box.wMax - f.box.wMin);
        for (int k = 0; k < kMostCoarsenings; ++k, spacing = spacing.coarser()) {
            addTicks(f.axes[1], origin[1], f.box.wMin, f.box.wMax, spacing, separator, placeUp);
            if (numbersApart(f.axes[1], letterSize))
                break;
        }

        // Room for the numbers: left of the axis up, and past the right end of the one across.
        double left = f.left, right = f.right;
        for (const ViewTick& tick : f.axes[1].ticks)
            left =
                std::max(left, f.left - tickLabel(f.axes[1], tick, letterSize).box.left + kEdgeGap);
        for (const ViewTick& tick : f.axes[0].ticks)
            right = std::max(right, f.right + tickLabel(f.axes[0], tick, letterSize).box.right +
                                        kEdgeGap - width);
        if (left == f.left && right == f.right)
            break;
        f.left = std::ceil(left);
        f.right = std::ceil(right);
    }
    return f;
}

ViewLabel tickLabel(const ViewAxis& axis, const ViewTick& tick, double letterSize) {
    if (axis.from.y == axis.to.y)
        return labelAt(
            {tick.at, axis.from.y + kTickLength + kNumberGap + kLetterAscent * letterSize},
            TextAnchor::Middle, tick.label, letterSize);
    return labelAt({axis.from.x - kTickLength - kNumberGap,
                    tick.at + (kLetterAscent - kLetterDescent) * letterSize / 2},
                   TextAnchor::End, tick.label, letterSize);
}

std::array<VectorPoint, 2> tickLine(const ViewAxis& axis, const ViewTick& tick) {
    if (axis.from.y == axis.to.y)
        return {VectorPoint{tick.at, axis.from.y}, VectorPoint{tick.at, axis.from.y + kTickLength}};
    return {VectorPoint{axis.from.x, tick.at}, VectorPoint{axis.from.x - kTickLength, tick.at}};
}

std::array<char, 2> planeAxes(SectionPlane plane) {
    const PlaneNames names = planeNames(plane);
    return {names[0].front(), names[1].front()};
}

PlaneBox drawnRegion(const Drawing& drawing, SectionPlane plane) {
    const double P = std::fabs(drawing.parameters.P), V = drawing.frame.V;
    const double Q = drawing.parameters.Q, H = drawing.frame.H;
    switch (plane) {
    case SectionPlane::X:
        return {-V, V, Q, H};
    case SectionPlane::Y:
        return {-P, P, Q, H};
    case SectionPlane::Z:
        break;
    }
    return {-P, P, -V, V};
}

bool drawnRegionHolds(const Drawing& drawing, WideDouble dx, WideDouble dy, WideDouble dz) {
    using W = WideDouble;
    const PlaneBox level = drawnRegion(drawing, SectionPlane::Z);
    const auto within = [](W value, double low, double high) {
        return (value - W(low)).significand() >= 0 && (W(high) - value).significand() >= 0;
    };
    return within(dx, level.uMin, level.uMax) && within(dy, level.wMin, level.wMax) &&
           within(dz, drawing.parameters.Q, drawing.frame.H);
}

double finiteOrOverflow(double value) {
    if (!std::isfinite(value))
        throw FloatingPointOverflow();
    return value;
}

} // namespace saddleplot
