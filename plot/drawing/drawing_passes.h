// The six passes that paint the surface as families of plane sections, and the straight lines
// drawn over them on request. They are templates
// over the canvas so that tests can count and trace every pixel a pass paints; the program
// paints on PlotSurface. Later passes overwrite earlier ones. What a pass draws for one plane
// is a function of its own, so that the section explorer lights any plane as the pass would.
#pragma once

#include "curve.h"
#include "drawing.h"
#include "palette.h"
#include "plot_parameters.h"
#include "plot_surface.h"
#include "rulings.h"
#include "stored_double.h"
#include "view_frame.h"

#include <cmath>
#include <concepts>
#include <cstdint>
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

// Inlined into every pass: a call per pixel keeps the processor from overlapping one sample
// with the next, which makes a picture several times slower.
template <class N, Canvas C>
[[gnu::always_inline]] inline void plot(C& canvas, const ViewFrame& frame, Branch branch, double x,
                                        double y, double z, Rgb color) {
    const Pixel pixel = frame.pixel<N>(x, y, z);
    canvas.SetPixel(pixel.column, pixel.row, color);
    sample(canvas, branch, x, y, z, color);
}

// The section by the plane x = X, down to the plane z = Q.
template <class N, Canvas C>
void sectionAcrossOxAt(C& canvas, const PlotParameters& p, const ViewFrame& frame, double X,
                       Rgb colour) {
    const N A = p.A, B = p.B, Q = p.Q;
    const N xTerm = squareOver(N(X), A);          // the same for every sample of the section
    const double v = stored(B * sqrt(xTerm - Q)); // half-width
    const double D = stored(N(v) / N(1000));
    sampleUpTo<N>(-v, v, D, [&](double Y) {
        const double Z = stored(xTerm - squareOver(N(Y), B));
        plot<N>(canvas, frame, Branch::Whole, X, Y, Z, colour);
    });
}

// Pass 1: sections by the planes x = I*P/NX, I = -NX ... NX, each down to the plane z = Q.
template <class N, Canvas C>
void sectionsAcrossOx(C& canvas, const PlotParameters& p, const ViewFrame& frame, Rgb colour) {
    for (std::int32_t I = -p.NX; I <= p.NX; ++I) {
        canvas.beginCurve({Family::XSection, I});
        sectionAcrossOxAt<N>(canvas, p, frame, sectionX<N>(p, I), colour);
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
template <class N, Canvas C>
void levelBelowAt(C& canvas, const PlotParameters& p, const ViewFrame& frame, double c,
                  Rgb colour) {
    const N A = p.A, B = p.B, P = p.P;
    const double D = stored(P / N(1000));
    sampleUpTo<N>(-p.P, p.P, D, [&](double X) {
        const double Y = stored(B * sqrt(squareOver(N(X), A) - N(c)));
        plot<N>(canvas, frame, Branch::PlusY, X, Y, c, colour);
        plot<N>(canvas, frame, Branch::MinusY, X, -Y, c, colour);
    });
}

// Pass 3: level sections z = I*Q/NZ below the saddle point, I = 1 ... NZ.
template <class N, Canvas C>
void levelsBelowSaddle(C& canvas, const PlotParameters& p, const ViewFrame& frame, Rgb colour) {
    for (std::int32_t I = 1; I <= p.NZ; ++I) {
        canvas.beginCurve({Family::LevelBelow, I});
        levelBelowAt<N>(canvas, p, frame, levelBelow<N>(p, I), colour);
    }
}

// The level section z = c above the saddle point (c > 0), from where it meets y = 0 out to
// x = P, mirrored into all four quadrants.
template <class N, Canvas C>
void levelAboveAt(C& canvas, const PlotParameters& p, const ViewFrame& frame, double c,
                  Rgb colour) {
    const N A = p.A, B = p.B, P = p.P;
    const double D = stored(P / N(1000));
    const double start = stored(A * sqrt(N(c)));
    sampleUpTo<N>(start, p.P, D, [&](double X) {
        // the absolute value guards against a tiny negative difference at the start
        const double Y = stored(B * sqrt(abs(squareOver(N(X), A) - N(c))));
        plot<N>(canvas, frame, Branch::PlusXPlusY, X, Y, c, colour);
        plot<N>(canvas, frame, Branch::PlusXMinusY, X, -Y, c, colour);
        plot<N>(canvas, frame, Branch::MinusXPlusY, -X, Y, c, colour);
        plot<N>(canvas, frame, Branch::MinusXMinusY, -X, -Y, c, colour);
    });
}

// Pass 4: level sections z = I*H/NZ above the saddle point, I = 1 ... NZ - 1.
template <class N, Canvas C>
void levelsAboveSaddle(C& canvas, const PlotParameters& p, const ViewFrame& frame, Rgb colour) {
    for (std::int32_t I = 1; I <= p.NZ - 1; ++I) {
        canvas.beginCurve({Family::LevelAbove, I});
        levelAboveAt<N>(canvas, p, frame, levelAbove<N>(p, frame, I), colour);
    }
}

// The parabola z = x^2/A^2 - c^2/B^2 in the plane y = c, both halves, as far down as the
// plane z = Q (at y = 0 it never reaches it).
template <class N, Canvas C>
void parabolaAcrossOyAt(C& canvas, const PlotParameters& p, const ViewFrame& frame, double c,
                        Rgb colour) {
    const N A = p.A;
    const N cTerm = squareOver(N(c), N(p.B)); // zero in the plane y = 0, which keeps x^2/A^2
    const double D = stored(N(p.P) / N(1000));
    sampleUpTo<N>(0.0, p.P, D, [&](double X) {
        const double Z = stored(squareOver(N(X), A) - cTerm);
        if (Z < p.Q)
            return;
        plot<N>(canvas, frame, Branch::PlusX, X, c, Z, colour);
        plot<N>(canvas, frame, Branch::MinusX, -X, c, Z, colour);
    });
}

// Pass 5: the main parabola z = x^2/A^2 in the plane y = y0.
template <class N, Canvas C>
void parabolaOfSaddlePlane(C& canvas, const PlotParameters& p, const ViewFrame& frame, Rgb colour) {
    canvas.beginCurve({Family::Parabola, 1});
    parabolaAcrossOyAt<N>(canvas, p, frame, 0.0, colour);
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

// After the passes, with «Прямолинейные образующие»: `count` straight lines of each family,
// evenly spaced by their k across the drawn region, each sampled from one side of the region to
// the other. Few lines, so always on the wide numbers.
template <Canvas C>
void rulings(C& canvas, const PlotParameters& p, const ViewFrame& frame, std::int32_t count,
             Rgb firstColour, Rgb secondColour) {
    for (const RulingFamily family : {RulingFamily::First, RulingFamily::Second}) {
        const bool first = family == RulingFamily::First;
        for (std::int32_t index = 1; index <= count; ++index) {
            canvas.beginCurve({first ? Family::RulingFirst : Family::RulingSecond, index});
            const Ruling line = pictureRuling(p, frame, family, index, count);
            const std::optional<RulingStretch> stretch = drawnStretch(p, line);
            if (!stretch)
                continue;
            for (int step = 0; step <= kRulingSteps; ++step) {
                const SpaceVector point =
                    rulingPoint(p.A, p.B, line, stretchSample(*stretch, step));
                plot<WideDouble>(canvas, frame, Branch::Whole, point.x, point.y, point.z,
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

// The six passes in their order, the sample passes on the number type N, then the straight
// lines when asked for.
template <class N, Canvas C>
void paintPasses(C& canvas, const PlotParameters& p, const ViewFrame& frame,
                 const DrawingOptions& options) {
    const auto colourOf = [&](Family family) { return familyColour(options, family); };
    passes::sectionsAcrossOx<N>(canvas, p, frame, colourOf(Family::XSection));
    passes::linesOfSaddleLevel(canvas, p, frame, colourOf(Family::Z0Line));
    passes::levelsBelowSaddle<N>(canvas, p, frame, colourOf(Family::LevelBelow));
    passes::levelsAboveSaddle<N>(canvas, p, frame, colourOf(Family::LevelAbove));
    passes::parabolaOfSaddlePlane<N>(canvas, p, frame, colourOf(Family::Parabola));
    if (options.axes)
        passes::axes(canvas, p, frame, colourOf(Family::Axis));
    if (options.rulings > 0) {
        passes::rulings(canvas, p, frame, options.rulings, colourOf(Family::RulingFirst),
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

// Paints the surface on the canvas, on plain doubles wherever they give the same picture.
template <Canvas C>
void paintSurface(C& canvas, const PlotParameters& p, const ViewFrame& frame,
                  const DrawingOptions& options) {
    onPictureNumbers(p, frame, [&]<class N>() { paintPasses<N>(canvas, p, frame, options); });
}

} // namespace saddleplot
