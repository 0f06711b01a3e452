// The section by any plane, and by the tangent plane, on any saddle.
//
// Input: nine little-endian doubles, a, b, x0, y0, z0 and the plane's A, B, C, D (72 bytes),
// then a byte whose low bit asks for the tangent plane at (A, B) instead. A saddle the drawing
// command would refuse (a or b not above 0, a number not finite) and four numbers that make no
// plane are skipped, as the renderer refuses them before it asks.
//
// Every section must come out whole or raise the overflow error where a number lies beyond the
// double range, nothing else: its kind one a plane of its slope can cut, its frame orthonormal
// in the plane, every number finite, its text free of "nan" and "inf".
#include "cutting_plane.h"
#include "cutting_plane_text.h"
#include "fuzz_check.h"
#include "plot_errors.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <variant>

namespace {

using namespace saddleplot;

bool finite(const SpaceVector& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool finite(PlaneCoordinates p) {
    return std::isfinite(p.u) && std::isfinite(p.v);
}

double dot(const SpaceVector& a, const SpaceVector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

void checkFrame(const PlaneFrame& frame) {
    FUZZ_CHECK(finite(frame.u) && finite(frame.v) && finite(frame.normal) && finite(frame.origin));
    for (const SpaceVector& axis : {frame.u, frame.v, frame.normal})
        FUZZ_CHECK(std::fabs(dot(axis, axis) - 1) < 1e-12);
    FUZZ_CHECK(std::fabs(dot(frame.u, frame.v)) < 1e-12);
    FUZZ_CHECK(std::fabs(dot(frame.u, frame.normal)) < 1e-12);
    FUZZ_CHECK(std::fabs(dot(frame.v, frame.normal)) < 1e-12);
}

void checkConic(const GeneralSection& section) {
    switch (section.kind()) {
    case ConicKind::Parabola: {
        const auto& parabola = std::get<ConicParabola>(section.conic);
        FUZZ_CHECK(section.plane.C == 0 && !section.tangent);
        FUZZ_CHECK(finite(parabola.vertex) && finite(parabola.vertexInSpace));
        // 0 only where p lies below the smallest double
        FUZZ_CHECK(parabola.parameter >= 0 && std::isfinite(parabola.parameter));
        break;
    }
    case ConicKind::Hyperbola: {
        const auto& h = std::get<ConicHyperbola>(section.conic);
        FUZZ_CHECK(section.plane.C != 0 && !section.tangent);
        FUZZ_CHECK(h.realAxis == 'u' || h.realAxis == 'v');
        FUZZ_CHECK(finite(h.centre) && finite(h.centreInSpace));
        FUZZ_CHECK(std::isfinite(h.realSemiAxis) && std::isfinite(h.imaginarySemiAxis));
        FUZZ_CHECK(h.realSemiAxis >= 0 && h.imaginarySemiAxis >= 0);
        for (int end = 0; end < 2; ++end) {
            FUZZ_CHECK(finite(h.vertices[end]) && finite(h.verticesInSpace[end]));
            FUZZ_CHECK(finite(h.asymptoteDirections[end]));
        }
        break;
    }
    case ConicKind::LinePair: {
        const auto& pair = std::get<ConicLinePair>(section.conic);
        FUZZ_CHECK(section.plane.C != 0);
        FUZZ_CHECK(finite(pair.centre) && finite(pair.centreInSpace));
        FUZZ_CHECK(finite(pair.directions[0]) && finite(pair.directions[1]));
        break;
    }
    case ConicKind::Line: {
        const auto& line = std::get<ConicLine>(section.conic);
        FUZZ_CHECK(section.plane.C == 0 && !section.tangent);
        FUZZ_CHECK(finite(line.point) && finite(line.direction));
        FUZZ_CHECK(finite(line.pointInSpace) && finite(line.directionInSpace));
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kNumbers = 9;
    if (size < kNumbers * sizeof(double))
        return 0;
    double numbers[kNumbers];
    std::memcpy(numbers, data, sizeof numbers);
    for (double number : numbers) {
        if (!std::isfinite(number))
            return 0;
    }
    const Saddle saddle{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
    if (!(saddle.A > 0) || !(saddle.B > 0))
        return 0;
    const CuttingPlane plane{numbers[5], numbers[6], numbers[7], numbers[8]};
    const bool tangent = size > sizeof numbers && (data[sizeof numbers] & 1) != 0;
    if (!tangent && !isPlane(plane))
        return 0;
    try {
        const GeneralSection section =
            tangent ? tangentSection(saddle, plane.A, plane.B) : generalSection(saddle, plane);
        FUZZ_CHECK(section.tangent == tangent);
        FUZZ_CHECK(!tangent || section.kind() == ConicKind::LinePair);
        checkFrame(section.frame);
        checkConic(section);
        std::string text;
        for (const std::string& line : generalCanonicalText(section, '.'))
            text += line;
        FUZZ_CHECK(text.find("nan") == std::string::npos && text.find("inf") == std::string::npos);
    } catch (const FloatingPointOverflow&) {
        // a number of the section beyond the double range: the one error it may raise
    }
    return 0;
}
