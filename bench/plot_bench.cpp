// How long a press of "График " takes, against the floor of evaluating the same samples, how
// long saving its picture as SVG takes, how long one step of the section explorer's slider
// takes over the kept picture, and how long the picture takes to be drawn again at each step of
// a drag that turns it; and the slowest section view of all, over extreme numbers.
#include "drawing_passes.h"
#include "grafic.h"
#include "section_view.h"
#include "section_view_raster.h"
#include "slider_step.h"
#include "svg_picture.h"
#include "test_parameters.h"
#include "test_window.h"
#include "turn_step.h"
#include "vector_picture.h"
#include "view_frame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

using saddleplot::Field;
using saddleplot::testing::TestWindow;

void runGrafic(benchmark::State& state, const char* acrossOx, const char* acrossOz) {
    TestWindow window;
    window.text(Field::Edit8) = acrossOx;
    window.text(Field::Edit9) = acrossOz;
    for (auto _ : state) {
        window.raster.reset(); // a fresh raster, as after any change of the inputs
        saddleplot::GRAFIC(window, '.');
        benchmark::DoNotOptimize(window.raster->pixels().data());
    }
}

void GraficDefaults(benchmark::State& state) {
    runGrafic(state, "41", "40");
}
void GraficLargestCounts(benchmark::State& state) {
    runGrafic(state, "1001", "1000");
}

// The default picture on the wide numbers, as a press with values far from 1 draws.
void WidePathDefaults(benchmark::State& state) {
    saddleplot::testing::BoxText boxText;
    const saddleplot::PlotParameters p = saddleplot::testing::plotParameters();
    const auto frame = saddleplot::ViewFrame::from(p);
    for (auto _ : state) {
        saddleplot::PlotSurface surface(boxText);
        saddleplot::paintPasses<saddleplot::WideDouble>(surface, p, frame, {});
        benchmark::DoNotOptimize(surface.pixels().data());
    }
}

// The floor: the samples of the default picture with the same plain double operations and
// the same rounding, written straight into a plain buffer: no window, raster class, frame
// object or number type in between.
void BareSamplesOfDefaults(benchmark::State& state) {
    using saddleplot::roundToInt64;
    constexpr double K = 0.3535533905932738;
    constexpr double P = 1, H = 1, Q = -1;
    constexpr int NX = 20, NZ = 20;
    // Read at run time, as the command does. (Not DoNotOptimize: with GCC its register
    // constraint can hand a double back garbled.)
    volatile double fieldA = 1, fieldB = 1, scaleM = 160, frameR = 1.03125;
    const double A = fieldA, B = fieldB, M = scaleM, R = frameR;
    const auto squareOver = [](double value, double divisor) {
        return (value * value) / (divisor * divisor);
    };
    std::vector<std::uint32_t> buffer(500 * 500);
    const auto put = [&](double x, double y, double z, std::uint32_t colour) {
        const double Ky = K * y;
        const std::int64_t column = 250 + roundToInt64(M * (x - Ky));
        const std::int64_t row = 10 + roundToInt64(M * ((R - z) + Ky));
        if (column >= 0 && column < 500 && row >= 0 && row < 500)
            buffer[static_cast<std::size_t>(row * 500 + column)] = colour;
    };
    for (auto _ : state) {
        std::fill(buffer.begin(), buffer.end(), 0u);
        for (int I = -NX; I <= NX; ++I) {
            const double X = I * P / NX;
            const double xTerm = squareOver(X, A);
            const double v = B * std::sqrt(xTerm - Q);
            const double D = v / 1000;
            for (double Y = -v; Y <= v; Y = Y + D)
                put(X, Y, xTerm - squareOver(Y, B), 0xFF0000);
        }
        const double D = P / 1000;
        for (int I = 1; I <= NZ; ++I) {
            const double c = I * Q / NZ;
            for (double X = -P; X <= P; X = X + D) {
                const double Y = B * std::sqrt(squareOver(X, A) - c);
                put(X, Y, c, 0x008000);
                put(X, -Y, c, 0x008000);
            }
        }
        for (int I = 1; I < NZ; ++I) {
            const double c = I * H / NZ;
            for (double X = A * std::sqrt(c); X <= P; X = X + D) {
                const double Y = B * std::sqrt(std::fabs(squareOver(X, A) - c));
                put(X, Y, c, 0x008000);
                put(X, -Y, c, 0x008000);
                put(-X, Y, c, 0x008000);
                put(-X, -Y, c, 0x008000);
            }
        }
        for (double X = 0; X <= P; X = X + D) {
            const double Z = squareOver(X, A);
            put(X, 0, Z, 0x00FFFF);
            put(-X, 0, Z, 0x00FFFF);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}

// A save as SVG after a press: the curves drawn again as exact arcs from the press's drawing,
// then written. The file's size is reported beside the time.
void runSvg(benchmark::State& state, const char* acrossOx, const char* acrossOz) {
    TestWindow window;
    window.text(Field::Edit8) = acrossOx;
    window.text(Field::Edit9) = acrossOz;
    saddleplot::GRAFIC(window, '.');
    const saddleplot::Drawing& drawing = window.raster->drawing.value();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string svg =
            saddleplot::svgDocument(saddleplot::vectorPicture(drawing, window.boxText));
        bytes = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void SvgDefaults(benchmark::State& state) {
    runSvg(state, "41", "40");
}
void SvgLargestCounts(benchmark::State& state) {
    runSvg(state, "1001", "1000");
}

// One step of the slider, through the stops of the family (0: x, 1: y, 2: z) in turn.
void runSliderStep(benchmark::State& state, const char* acrossOx, const char* acrossOz) {
    const auto plane = static_cast<saddleplot::SectionPlane>(state.range(0));
    saddleplot::bench::SliderSteps slider(saddleplot::bench::pressedDrawing(acrossOx, acrossOz),
                                          plane);
    if (!slider.showing())
        state.SkipWithError("the explorer shows nothing");
    for (auto _ : state) {
        slider.step();
        benchmark::DoNotOptimize(slider.state().view.pixels.data());
    }
}

void SliderStepDefaults(benchmark::State& state) {
    runSliderStep(state, "41", "40");
}
void SliderStepLargestCounts(benchmark::State& state) {
    runSliderStep(state, "1001", "1000");
}

// The plane lit over the picture alone, one stop after another.
void runPlaneHighlight(benchmark::State& state, const char* acrossOx, const char* acrossOz) {
    const auto plane = static_cast<saddleplot::SectionPlane>(state.range(0));
    saddleplot::bench::HighlightSteps highlight(
        saddleplot::bench::pressedDrawing(acrossOx, acrossOz), plane);
    for (auto _ : state) {
        const saddleplot::PlaneHighlight lit = highlight.step();
        benchmark::DoNotOptimize(lit.section.data());
    }
}

void PlaneHighlightDefaults(benchmark::State& state) {
    runPlaneHighlight(state, "41", "40");
}
void PlaneHighlightLargestCounts(benchmark::State& state) {
    runPlaneHighlight(state, "1001", "1000");
}

// A step of a drag: the pressed picture drawn again a degree further round, in the turned
// view, and with hidden lines; against a press at the same counts.
void runTurnStep(benchmark::State& state, const char* acrossOx, const char* acrossOz,
                 bool hiddenLines) {
    saddleplot::bench::TurnSteps turn(acrossOx, acrossOz, hiddenLines);
    for (auto _ : state) {
        turn.step();
        benchmark::DoNotOptimize(turn.picture().pixels().data());
    }
}

void TurnedRedrawDefaults(benchmark::State& state) {
    runTurnStep(state, "41", "40", false);
}
void TurnedRedrawLargestCounts(benchmark::State& state) {
    runTurnStep(state, "1001", "1000", false);
}
void HiddenRedrawDefaults(benchmark::State& state) {
    runTurnStep(state, "41", "40", true);
}
void HiddenRedrawLargestCounts(benchmark::State& state) {
    runTurnStep(state, "1001", "1000", true);
}

// A section's view at numbers far from 1 (a = 0,1 or b = 1e15 and beyond, subnormal b, the
// saddle off the origin), at the planes where views once ran away: the view as the core
// describes it, its pixels and its SVG, as the explorer, the renderer and a sweep's frame make
// them. The slowest row is the worst case; peak_MiB is the process's peak so far, so run the
// rows alone (--benchmark_filter=ExtremeSectionView) for a true figure.
struct ExtremeView {
    const char* name;
    double A, B, P, Q;
    double X0;
    saddleplot::SectionPlane plane;
    double at; // relative to the saddle point
};
constexpr ExtremeView kExtremeViews[] = {
    {"b=1e15 z=-1", 1, 1e15, 1, -1, 0, saddleplot::SectionPlane::Z, -1},
    {"b=1e15 z=-0.999999", 1, 1e15, 1, -1, 0, saddleplot::SectionPlane::Z, -0.999999},
    {"b=1e15 z=-1e-300", 1, 1e15, 1, -1, 0, saddleplot::SectionPlane::Z, -1e-300},
    {"b=2e20 z=-1", 1, 2e20, 1, -1, 0, saddleplot::SectionPlane::Z, -1},
    {"b=2e20+4 x0=32 z=-1", 1, 200000000000000000004.0, 1, -1, 32, saddleplot::SectionPlane::Z,
     -1},
    {"a=1e15 z=-1", 1e15, 1, 1e15, -1, 0, saddleplot::SectionPlane::Z, -1},
    {"a=0.1 b=10 z=-1", 0.1, 10, 1, -1, 0, saddleplot::SectionPlane::Z, -1},
    {"b=1e-320 y=0", 1, 1e-320, 1, -1, 0, saddleplot::SectionPlane::Y, 0},
    {"b=1e-320 z=0.5", 1, 1e-320, 1, -1, 0, saddleplot::SectionPlane::Z, 0.5},
    {"b=1e150 x=1", 1, 1e150, 1, -1, 0, saddleplot::SectionPlane::X, 1},
};

void ExtremeSectionView(benchmark::State& state) {
    const ExtremeView& row = kExtremeViews[state.range(0)];
    state.SetLabel(row.name);
    saddleplot::PlotParameters p =
        saddleplot::testing::plotParameters(row.A, row.B, row.P, row.Q);
    p.X0 = row.X0;
    const saddleplot::Drawing drawing{p, saddleplot::ViewFrame::from(p), {}};
    const saddleplot::testing::BoxText letters;
    std::size_t pieces = 0;
    for (auto _ : state) {
        const saddleplot::SectionView view = sectionView(drawing, row.plane, row.at, '.');
        const saddleplot::ViewRaster raster = rasterizeSectionView(view, letters);
        const std::string svg = svgDocument(view);
        benchmark::DoNotOptimize(raster.pixels.data());
        benchmark::DoNotOptimize(svg.data());
        pieces = 0;
        for (const auto* paths : {&view.solid, &view.dashed, &view.asymptotes})
            for (const saddleplot::VectorPath& path : *paths)
                pieces += path.segments.size() + 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

BENCHMARK(GraficDefaults)->Unit(benchmark::kMicrosecond);
BENCHMARK(GraficLargestCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSamplesOfDefaults)->Unit(benchmark::kMicrosecond);
BENCHMARK(WidePathDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(TurnedRedrawDefaults)->Unit(benchmark::kMicrosecond);
BENCHMARK(TurnedRedrawLargestCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(HiddenRedrawDefaults)->Unit(benchmark::kMicrosecond);
BENCHMARK(HiddenRedrawLargestCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(SvgDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(SvgLargestCounts)->Unit(benchmark::kMillisecond);
// The argument is the family: 0 the planes x = const, 1 y = const, 2 z = const.
BENCHMARK(SliderStepDefaults)->ArgName("plane")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(SliderStepLargestCounts)
    ->ArgName("plane")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PlaneHighlightDefaults)
    ->ArgName("plane")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PlaneHighlightLargestCounts)
    ->ArgName("plane")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ExtremeSectionView)
    ->DenseRange(0, std::size(kExtremeViews) - 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
