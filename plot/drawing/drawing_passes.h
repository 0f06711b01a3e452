// The six passes that paint the surface as families of plane sections, and the straight lines
// drawn over them on request. They are templates
// over the canvas so that tests can count and trace every pixel a pass paints; the program
// paints on PlotSurface. Later passes overwrite earlier ones. What a pass draws for one plane
// is a function of its own, so that the section explorer lights any plane as the pass would.
#pragma once

#include "curve.h"
#include "drawing.h"
#include "drawing_view.h"
#include "palette.h"
#include "plot_parameters.h"
#include "plot_surface.h"
#include "rulings.h"
#include "stored_double.h"
#include "view_frame.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace saddleplot {

// All that the passes ask of what they paint on. Every curve is begun before any of its
// pixels, lines or letters.
template <class T>
concept Canvas = requires(T canvas, std::int64_t column, std::int64_t row, Rgb color) {
    canvas.beginCurve(Curve{});
    canvas.SetPixel(column, row, color);
    canvas.Pen.Color = color;
    canvas.MoveTo(column, row);
    canvas.LineTo(column, row);
    canvas.TextOut(column, row, std::string_view{});
};

namespace passes {

using std::abs;
using std::sqrt;

// Samples start, start + step, ... while the accumulated value (stored as a double after each
// step) does not pass end. On the wide path a step too small to move the sum (a subnormal
// half-range divided by 1000) ends the curve after one sample; on the plain path the step is
// a thousandth of a normal half-range and always moves it, so the loop needs no such test.
template <class N, class Sample>
void sampleUpTo(double start, double end, double step, Sample&& sample) {
    for (double t = start; t <= end;) {
        sample(t);
        const double next = stored(N(t) + N(step));
        if constexpr (!std::is_same_v<N, double>) {
            if (next == t)
                return;
        }
        t = next;
    }
}

template <class N> N squareOver(N value, N divisor) {
    return (value * value) / (divisor * divisor);
}

// The planes of the sections, relative to the saddle point: here for the passes and for
// whatever explains a curve afterwards. Each is one stored formula, and the plain path gives
// the same double as the wide one wherever it is taken.
template <class N = WideDouble> double sectionX(const PlotParameters& p, std::int32_t I) {
    return stored(N(I) * N(p.P) / N(p.NX));
}
template <class N = WideDouble> double levelBelow(const PlotParameters& p, std::int32_t I) {
    return stored(N(I) * N(p.Q) / N(p.NZ));
}
template <class N = WideDouble>
double levelAbove(const PlotParameters& p, const ViewFrame& frame, std::int32_t I) {
    return stored(N(I) * N(frame.H) / N(p.NZ));
}

// A canvas that draws the curves as lines rather than pixels takes each sample itself, on its
// branch of the curve.
template <class C>
concept SampleCanvas = requires(C canvas, Branch branch, double x, double y, double z, Rgb color) {
    canvas.sample(branch, x, y, z, color);
};

template <Canvas C>
[[gnu::always_inline]] inline void sample(C& canvas, Branch branch, double x, double y, double z,
                                          Rgb color) {
    if constexpr (SampleCanvas<C>)
        canvas.sample(branch, x, y, z, color);
}

// A canvas that draws what the surface hides (dashed, on paper) is told of it too: the samples
// the raster leaves out, and the stretches of the lines between the pixels of their ends.
template <class C>
concept HiddenLineCanvas =
    requires(C canvas, Branch branch, double x, std::int64_t column, Rgb color) {
        canvas.hiddenSample(branch, x, x, x, color);
        canvas.hiddenLine(column, column, column, column);
    };

// Inlined into every pass: a call per pixel keeps the processor from overlapping one sample
// with the next, which makes a picture several times slower.
template <class N, Canvas C, class View>
[[gnu::always_inline]] inline void plot(C& canvas, const View& view, Branch branch, double x,
                                        double y, double z, Rgb color) {
    if constexpr (HidesLines<View>) {
        if (view.hides(x, y, z)) {
            if constexpr (HiddenLineCanvas<C>)
                canvas.hiddenSample(branch, x, y, z, color);
            return;
        }
    }
    const Pixel pixel = view.template pixel<N>(x, y, z);
    canvas.SetPixel(pixel.column, pixel.row, color);
    sample(canvas, branch, x, y, z, color);
}

// The section by the plane x = X, down to the plane z = Q.
template <class N, Canvas C, class View>
void sectionAcrossOxAt(C& canvas, const PlotParameters& p, const View& view, double X, Rgb colour) {
    const N A = p.A, B = p.B, Q = p.Q;
    const N xTerm = squareOver(N(X), A);          // the same for every sample of the section
    const double v = stored(B * sqrt(xTerm - Q)); // half-width
    const double D = stored(N(v) / N(1000));
    sampleUpTo<N>(-v, v, D, [&](double Y) {
        const double Z = stored(xTerm - squareOver(N(Y), B));
        plot<N>(canvas, view, Branch::Whole, X, Y, Z, colour);
    });
}

// Pass 1: sections by the planes x = I*P/NX, I = -NX ... NX, each down to the plane z = Q.
template <class N, Canvas C, class View>
void sectionsAcrossOx(C& canvas, const PlotParameters& p, const View& view, Rgb colour) {
    for (std::int32_t I = -p.NX; I <= p.NX; ++I) {
        canvas.beginCurve({Family::XSection, I});
        sectionAcrossOxAt<N>(canvas, p, view, sectionX<N>(p, I), colour);
    }
}

// Pass 2: the two straight lines y = +-(B/A)*x of the section z = z0, from the saddle point.
// Four lines: always on the wide numbers.
template <Canvas C>
void linesOfSaddleLevel(C& canvas, const PlotParameters& p, const ViewFrame& frame, Rgb colour) {
    using W = WideDouble;
    canvas.Pen.Color = colour;
    const W P = p.P, R = frame.R;
    const W S = (W(p.B) / W(p.A)) * P * W(ViewFrame::K);
    const Pixel saddle{ViewFrame::kCentreColumn, frame.row(R)};
    const Pixel ends[] = {
        {frame.column(P - S), frame.row(R + S)},
        {frame.column(-(P - S)), frame.row(R - S)},
        {frame.column(P + S), frame.row(R - S)},
        {frame.column(-(P + S)), frame.row(R + S)},
    };
    for (std::int32_t line = 1; const Pixel& end : ends) {
        canvas.beginCurve({Family::Z0Line, line++});
        canvas.MoveTo(saddle.column, saddle.row);
        canvas.LineTo(end.column, end.row);
    }
}

// The level section z = c below the saddle point (c < 0), across the strip.
template <class N, Canvas C, class View>
void levelBelowAt(C& canvas, const PlotParameters& p, const View& view, double c, Rgb colour) {
    const N A = p.A, B = p.B, P = p.P;
    const double D = stored(P / N(1000));
    sampleUpTo<N>(-p.P, p.P, D, [&](double X) {
        const double Y = stored(B * sqrt(squareOver(N(X), A) - N(c)));
        plot<N>(canvas, view, Branch::PlusY, X, Y, c, colour);
        plot<N>(canvas, view, Branch::MinusY, X, -Y, c, colour);
    });
}

// Pass 3: level sections z = I*Q/NZ below the saddle point, I = 1 ... NZ.
template <class N, Canvas C, class View>
void levelsBelowSaddle(C& canvas, const PlotParameters& p, const View& view, Rgb colour) {
    for (std::int32_t I = 1; I <= p.NZ; ++I) {
        canvas.beginCurve({Family::LevelBelow, I});
        levelBelowAt<N>(canvas, p, view, levelBelow<N>(p, I), colour);
    }
}

// The level section z = c above the saddle point (c > 0), from where it meets y = 0 out to
// x = P, mirrored into all four quadrants.
template <class N, Canvas C, class View>
void levelAboveAt(C& canvas, const PlotParameters& p, const View& view, double c, Rgb colour) {
    const N A = p.A, B = p.B, P = p.P;
    const double D = stored(P / N(1000));
    const double start = stored(A * sqrt(N(c)));
    sampleUpTo<N>(start, p.P, D, [&](double X) {
        // the absolute value guards against a tiny negative difference at the start
        const double Y = stored(B * sqrt(abs(squareOver(N(X), A) - N(c))));
        plot<N>(canvas, view, Branch::PlusXPlusY, X, Y, c, colour);
        plot<N>(canvas, view, Branch::PlusXMinusY, X, -Y, c, colour);
        plot<N>(canvas, view, Branch::MinusXPlusY, -X, Y, c, colour);
        plot<N>(canvas, view, Branch::MinusXMinusY, -X, -Y, c, colour);
    });
}

// Pass 4: level sections z = I*H/NZ above the saddle point, I = 1 ... NZ - 1.
template <class N, Canvas C, class View>
void levelsAboveSaddle(C& canvas, const PlotParameters& p, const View& view, Rgb colour) {
    for (std::int32_t I = 1; I <= p.NZ - 1; ++I) {
        canvas.beginCurve({Family::LevelAbove, I});
        levelAboveAt<N>(canvas, p, view, levelAbove<N>(p, frameOf(view), I), colour);
    }
}

// The parabola z = x^2/A^2 - c^2/B^2 in the plane y = c, both halves, as far down as the
// plane z = Q (at y = 0 it never reaches it).
template <class N, Canvas C, class View>
void parabolaAcrossOyAt(C& canvas, const PlotParameters& p, const View& view, double c,
                        Rgb colour) {
    const N A = p.A;
    const N cTerm = squareOver(N(c), N(p.B)); // zero in the plane y = 0, which keeps x^2/A^2
    const double D = stored(N(p.P) / N(1000));
    sampleUpTo<N>(0.0, p.P, D, [&](double X) {
        const double Z = stored(squareOver(N(X), A) - cTerm);
        if (Z < p.Q)
            return;
        plot<N>(canvas, view, Branch::PlusX, X, c, Z, colour);
        plot<N>(canvas, view, Branch::MinusX, -X, c, Z, colour);
    });
}

// Pass 5: the main parabola z = x^2/A^2 in the plane y = y0.
template <class N, Canvas C, class View>
void parabolaOfSaddlePlane(C& canvas, const PlotParameters& p, const View& view, Rgb colour) {
    canvas.beginCurve({Family::Parabola, 1});
    parabolaAcrossOyAt<N>(canvas, p, view, 0.0, colour);
}

// Pass 6: unit axes from the absolute origin, which may lie anywhere, even far outside, so
// always on the wide numbers.
template <Canvas C>
void axes(C& canvas, const PlotParameters& p, const ViewFrame& frame, Rgb colour) {
    using W = WideDouble;
    canvas.Pen.Color = colour;
    const W K = ViewFrame::K;
    const W u = W(p.X0) - K * W(p.Y0);
    const W w = (W(p.Z0) + W(frame.R)) - K * W(p.Y0);
    struct Axis {
        W horizontal, vertical; // of its unit point
    };
    const Axis axes[] = {{u - W(1), w}, {u, w - W(1)}, {u + K, w + K}}; // in kAxisLetters' order
    for (std::size_t at = 0; const Axis& axis : axes) {
        canvas.beginCurve({Family::Axis, static_cast<std::int32_t>(at + 1)});
        const Pixel origin{frame.column(-u), frame.row(w)};
        canvas.MoveTo(origin.column, origin.row);
        const Pixel end{frame.column(-axis.horizontal), frame.row(axis.vertical)};
        canvas.LineTo(end.column, end.row);
        canvas.TextOut(end.column, end.row, kAxisLetters[at++]);
    }
}

// The samples along a straight line of the picture that tell its seen parts from its hidden
// ones: a pixel apart or closer, since the picture is 480 pixels across.
constexpr int kStretchSamples = 1000;

// A straight line of space from one point to another, relative to the saddle point (the lines
// of z = z0, the axes, and any other, such as a ruling of the surface), in any view but the
// oblique one as it always was: a line between the pixels of its ends, none where an end lies
// beyond the 64-bit range, far off the picture. Where the view hides lines, only the stretches
// seen, told from the hidden ones by samples along it; a canvas that draws hidden lines is
// told of those. onSurface: the line lies on the surface, so that a point of it never hides
// itself.
template <Canvas C, class View>
void straightLine(C& canvas, const View& view, SpacePoint from, SpacePoint to, bool onSurface) {
    const auto& seen = seenIn(view);
    const auto draw = [&](SpacePoint start, SpacePoint end, bool hidden) {
        const std::optional<Pixel> a = pixelIfAny(seen, start), b = pixelIfAny(seen, end);
        if (!a || !b)
            return;
        if (!hidden) {
            canvas.MoveTo(a->column, a->row);
            canvas.LineTo(b->column, b->row);
        } else if constexpr (HiddenLineCanvas<C>) {
            canvas.hiddenLine(a->column, a->row, b->column, b->row);
        }
    };
    if constexpr (!HidesLines<View>) {
        draw(from, to, false);
    } else {
        using W = WideDouble;
        const auto along = [](double a, double b, W t) { return (W(a) + t * (W(b) - W(a))).stored(); };
        SpacePoint start = from, last = from;
        bool hidden = false;
        for (int k = 0; k <= kStretchSamples; ++k) {
            const W t = W(k) / W(kStretchSamples);
            const SpacePoint point = k == kStretchSamples
                                         ? to
                                         : SpacePoint{along(from.x, to.x, t), along(from.y, to.y, t),
                                                      along(from.z, to.z, t)};
            const bool hides = onSurface ? view.wide().hidesSurfacePoint(point.x, point.y, point.z)
                                         : view.wide().hidesPoint(point.x, point.y, point.z);
            if (k == 0) {
                hidden = hides;
            } else if (hides != hidden) {
                draw(start, last, hidden);
                start = point;
                hidden = hides;
            }
            last = point;
        }
        draw(start, last, hidden);
    }
}

// Pass 2 in any other view: the four rays from the saddle point as straight lines of space.
template <Canvas C, class View>
    requires(!std::same_as<View, ViewFrame>)
void linesOfSaddleLevel(C& canvas, const PlotParameters& p, const View& view, Rgb colour) {
    using W = WideDouble;
    canvas.Pen.Color = colour;
    // (B/A)*P is at most the drawn region's half-width V, a double
    const double P = p.P, Y = stored((W(p.B) / W(p.A)) * W(P));
    const SpacePoint ends[] = {{P, Y, 0}, {-P, -Y, 0}, {P, -Y, 0}, {-P, Y, 0}};
    for (std::int32_t line = 1; const SpacePoint& end : ends) {
        canvas.beginCurve({Family::Z0Line, line++});
        straightLine(canvas, view, {0, 0, 0}, end, true);
    }
}

// Pass 6 in any other view: the unit axes as straight lines of space. An axis whose end lies
// beyond the 64-bit range of pixels lies far off the picture and is left out, whatever the view.
template <Canvas C, class View>
    requires(!std::same_as<View, ViewFrame>)
void axes(C& canvas, const PlotParameters& p, const View& view, Rgb colour) {
    canvas.Pen.Color = colour;
    // the absolute origin, relative to the saddle point; a unit added rounds within the range
    const SpacePoint origin{-p.X0, -p.Y0, -p.Z0};
    const SpacePoint ends[] = {{origin.x + 1, origin.y, origin.z},
                               {origin.x, origin.y, origin.z + 1},
                               {origin.x, origin.y + 1, origin.z}}; // in kAxisLetters' order
    for (std::size_t at = 0; const SpacePoint& end : ends) {
        canvas.beginCurve({Family::Axis, static_cast<std::int32_t>(at + 1)});
        straightLine(canvas, view, origin, end, false);
        if (const std::optional<Pixel> letter = pixelIfAny(seenIn(view), end))
            canvas.TextOut(letter->column, letter->row, kAxisLetters[at]);
        ++at;
    }
}

// After the passes, with «Прямолинейные образующие»: `count` straight lines of each family,
// evenly spaced by their k across the drawn region, each sampled from one side of the region to
// the other. Few lines, so always on the wide numbers. In any view, as the sections are.
template <Canvas C, class View>
void rulings(C& canvas, const PlotParameters& p, const View& view, std::int32_t count,
             Rgb firstColour, Rgb secondColour) {
    for (const RulingFamily family : {RulingFamily::First, RulingFamily::Second}) {
        const bool first = family == RulingFamily::First;
        for (std::int32_t index = 1; index <= count; ++index) {
            canvas.beginCurve({first ? Family::RulingFirst : Family::RulingSecond, index});
            const Ruling line = pictureRuling(p, frameOf(view), family, index, count);
            const std::optional<RulingStretch> stretch = drawnStretch(p, line);
            if (!stretch)
                continue;
            for (int step = 0; step <= kRulingSteps; ++step) {
                const SpaceVector point =
                    rulingPoint(p.A, p.B, line, stretchSample(*stretch, step));
                plot<WideDouble>(canvas, view, Branch::Whole, point.x, point.y, point.z,
                                 first ? firstColour : secondColour);
            }
        }
    }
}

} // namespace passes

// Whether the sample passes may run on plain doubles: only where no intermediate of theirs
// can leave the normal double range, so that plain double arithmetic rounds every operation
// exactly as the wide numbers would.
bool fitsPlainDouble(const PlotParameters& parameters, const ViewFrame& frame);

// The colour a family is painted in: the palette's own, except that the lines of z = z0 take
// the levels' colour unless "z = z0" highlights them.
inline Rgb familyColour(const DrawingOptions& options, Family family) {
    if (family == Family::Z0Line && !options.highlightSaddleLines)
        family = Family::LevelBelow;
    return paletteFor(options.palette, options.transparentBackground).*factsOf(family).colour;
}

// The six passes in their order, seen in the view (the oblique frame, or another view of
// drawing_view.h), the sample passes on the number type N, then the straight lines when asked
// for.
template <class N, Canvas C, class View>
void paintPasses(C& canvas, const PlotParameters& p, const View& view,
                 const DrawingOptions& options) {
    const auto colourOf = [&](Family family) { return familyColour(options, family); };
    passes::sectionsAcrossOx<N>(canvas, p, view, colourOf(Family::XSection));
    passes::linesOfSaddleLevel(canvas, p, view, colourOf(Family::Z0Line));
    passes::levelsBelowSaddle<N>(canvas, p, view, colourOf(Family::LevelBelow));
    passes::levelsAboveSaddle<N>(canvas, p, view, colourOf(Family::LevelAbove));
    passes::parabolaOfSaddlePlane<N>(canvas, p, view, colourOf(Family::Parabola));
    if (options.axes)
        passes::axes(canvas, p, view, colourOf(Family::Axis));
    if (options.rulings > 0) {
        passes::rulings(canvas, p, view, options.rulings, colourOf(Family::RulingFirst),
                        colourOf(Family::RulingSecond));
    }
}

// Runs sample.template operator()<N>() with N the number type the picture's samples are taken
// on: plain doubles wherever they give the same picture, else the wide numbers.
template <class Sample>
void onPictureNumbers(const PlotParameters& p, const ViewFrame& frame, Sample&& sample) {
    if (fitsPlainDouble(p, frame))
        sample.template operator()<double>();
    else
        sample.template operator()<WideDouble>();
}

// Runs body.template operator()<N>(view) with the view a drawing is seen in and the number type
// its samples are taken on. The oblique view is the frame itself, on the numbers
// onPictureNumbers chooses, exactly as before views could turn; any other view is a second
// projection beside it, on plain doubles where its own constants allow them too.
template <class Body>
void onDrawingView(const PlotParameters& p, const ViewFrame& frame, const DrawingView& view,
                   Body&& body) {
    if (!view.turned && !view.hiddenLines) {
        onPictureNumbers(p, frame, [&]<class N>() { body.template operator()<N>(frame); });
        return;
    }
    const auto seenFrom = [&](const auto& seen, SpacePoint towardViewer, WideDouble scale,
                              bool plain) {
        using Seen = std::decay_t<decltype(seen)>;
        if (!view.hiddenLines) {
            if (plain)
                body.template operator()<double>(seen);
            else
                body.template operator()<WideDouble>(seen);
        } else if (plain && occlusionFitsPlainDouble(towardViewer)) {
            body.template operator()<double>(
                HidingView<Seen, double>(seen, p, towardViewer, scale));
        } else {
            body.template operator()<WideDouble>(
                HidingView<Seen, WideDouble>(seen, p, towardViewer, scale));
        }
    };
    if (view.turned) {
        const TurnedFrame turned = TurnedFrame::from(p, frame, *view.turned);
        seenFrom(turned, turned.towardViewer(), turned.wideScale(), turned.fitsPlainDouble());
    } else {
        seenFrom(frame, obliqueTowardViewer(), frame.M, fitsPlainDouble(p, frame));
    }
}

// Paints the surface on the canvas in the options' view, on plain doubles wherever they give
// the same picture.
template <Canvas C>
void paintSurface(C& canvas, const PlotParameters& p, const ViewFrame& frame,
                  const DrawingOptions& options) {
    onDrawingView(p, frame, options.view,
                  [&]<class N>(const auto& view) { paintPasses<N>(canvas, p, view, options); });
}

} // namespace saddleplot
