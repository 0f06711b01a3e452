#pragma once

#include "plot_parameters.h"
#include "plot_surface.h"
#include "stored_double.h"
#include "view_frame.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string_view>

// The six passes that paint the surface as families of plane sections. They are templates
// over the canvas so that tests can count and trace every pixel a pass paints; the program
// paints on PlotSurface. Later passes overwrite earlier ones.
namespace saddleplot {

template <class T>
concept Canvas = requires(T canvas, std::int64_t column, std::int64_t row, Rgb color) {
    canvas.SetPixel(column, row, color);
    canvas.MoveTo(column, row);
    canvas.LineTo(column, row);
    canvas.TextOut(column, row, std::string_view{});
    canvas.Pen.Color = color;
};

namespace passes {

using L = long double;
constexpr L kK = ViewFrame::K;

// Samples start, start + step, ... while the accumulated value (stored as a double after each
// step) does not pass end. A step too small to move the sum ends the curve after one sample.
template <class Sample> void sampleUpTo(double start, double end, double step, Sample&& sample) {
    for (double t = start; t <= end;) {
        sample(t);
        const double next = stored(L(t) + step);
        if (next == t)
            return;
        t = next;
    }
}

inline L squareOver(double value, double divisor) {
    return (L(value) * value) / (L(divisor) * divisor);
}

// Inlined into every pass: a call per pixel keeps the processor from overlapping one sample
// with the next, which makes a picture several times slower.
template <Canvas C>
[[gnu::always_inline]] inline void plot(C& canvas, const ViewFrame& frame, double x, double y,
                                        double z, Rgb color) {
    const Pixel pixel = frame.pixel(x, y, z);
    canvas.SetPixel(pixel.column, pixel.row, color);
}

// Pass 1: sections by the planes x = I*P/NX, I = -NX ... NX, each down to the plane z = Q.
template <Canvas C>
void sectionsAcrossOx(C& canvas, const PlotParameters& p, const ViewFrame& frame) {
    for (std::int32_t I = -p.NX; I <= p.NX; ++I) {
        const double X = stored(L(I) * p.P / p.NX);
        const L xTerm = squareOver(X, p.A); // the same for every sample of the section
        const double v = stored(p.B * std::sqrt(xTerm - p.Q)); // half-width
        const double D = stored(L(v) / 1000);
        sampleUpTo(-v, v, D, [&](double Y) {
            const double Z = stored(xTerm - squareOver(Y, p.B));
            plot(canvas, frame, X, Y, Z, colors::kRed);
        });
    }
}

// Pass 2: the two straight lines y = +-(B/A)*x of the section z = z0, from the saddle point.
template <Canvas C>
void linesOfSaddleLevel(C& canvas, const PlotParameters& p, const ViewFrame& frame,
                        bool highlighted, bool inverted) {
    canvas.Pen.Color = highlighted ? (inverted ? colors::kBlue : colors::kYellow) : colors::kGreen;
    canvas.Pen.Style = PenStyle::Solid;
    const L S = (L(p.B) / p.A) * p.P * kK;
    const Pixel saddle{ViewFrame::kCentreColumn, frame.row(frame.R)};
    const Pixel ends[] = {
        {frame.column(p.P - S), frame.row(frame.R + S)},
        {frame.column(-(p.P - S)), frame.row(frame.R - S)},
        {frame.column(p.P + S), frame.row(frame.R - S)},
        {frame.column(-(p.P + S)), frame.row(frame.R + S)},
    };
    for (const Pixel& end : ends) {
        canvas.MoveTo(saddle.column, saddle.row);
        canvas.LineTo(end.column, end.row);
    }
}

// Pass 3: level sections z = I*Q/NZ below the saddle point, I = 1 ... NZ.
template <Canvas C>
void levelsBelowSaddle(C& canvas, const PlotParameters& p, const ViewFrame& frame) {
    for (std::int32_t I = 1; I <= p.NZ; ++I) {
        const double c = stored(L(I) * p.Q / p.NZ);
        const double D = stored(L(p.P) / 1000);
        sampleUpTo(-p.P, p.P, D, [&](double X) {
            const double Y = stored(p.B * std::sqrt(squareOver(X, p.A) - c));
            plot(canvas, frame, X, Y, c, colors::kGreen);
            plot(canvas, frame, X, -Y, c, colors::kGreen);
        });
    }
}

// Pass 4: level sections z = I*H/NZ above the saddle point, I = 1 ... NZ - 1, from where
// each meets y = 0 out to x = P, mirrored into all four quadrants.
template <Canvas C>
void levelsAboveSaddle(C& canvas, const PlotParameters& p, const ViewFrame& frame) {
    for (std::int32_t I = 1; I <= p.NZ - 1; ++I) {
        const double c = stored(L(I) * frame.H / p.NZ);
        const double D = stored(L(p.P) / 1000);
        const double start = stored(p.A * std::sqrt(L(c)));
        sampleUpTo(start, p.P, D, [&](double X) {
            // the absolute value guards against a tiny negative difference at the start
            const double Y = stored(p.B * std::sqrt(std::fabs(squareOver(X, p.A) - c)));
            plot(canvas, frame, X, Y, c, colors::kGreen);
            plot(canvas, frame, X, -Y, c, colors::kGreen);
            plot(canvas, frame, -X, Y, c, colors::kGreen);
            plot(canvas, frame, -X, -Y, c, colors::kGreen);
        });
    }
}

// Pass 5: the main parabola z = x^2/A^2 in the plane y = y0, both halves.
template <Canvas C>
void parabolaOfSaddlePlane(C& canvas, const PlotParameters& p, const ViewFrame& frame) {
    const double D = stored(L(p.P) / 1000);
    sampleUpTo(0.0, p.P, D, [&](double X) {
        const double Z = stored(squareOver(X, p.A));
        const std::int64_t row = frame.row(frame.R - L(Z));
        canvas.SetPixel(frame.column(X), row, colors::kAqua);
        canvas.SetPixel(frame.column(-L(X)), row, colors::kAqua);
    });
}

// Pass 6: unit axes from the absolute origin, which may lie anywhere, even far outside.
template <Canvas C> void axes(C& canvas, const PlotParameters& p, const ViewFrame& frame) {
    canvas.Pen.Color = colors::kWhite;
    canvas.Pen.Style = PenStyle::Solid;
    const L u = L(p.X0) - kK * p.Y0;
    const L w = L(p.Z0) + frame.R - kK * p.Y0;
    struct Axis {
        L horizontal, vertical;
        std::string_view letter;
    };
    const Axis axes[] = {{u - 1, w, "x"}, {u, w - 1, "z"}, {u + kK, w + kK, "y"}};
    for (const Axis& axis : axes) {
        const Pixel origin{frame.column(-u), frame.row(w)};
        canvas.MoveTo(origin.column, origin.row);
        const Pixel end{frame.column(-axis.horizontal), frame.row(axis.vertical)};
        canvas.LineTo(end.column, end.row);
        canvas.TextOut(end.column, end.row, axis.letter);
    }
}

} // namespace passes
} // namespace saddleplot
