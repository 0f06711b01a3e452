// Converted plot parameters for the core's and the form's tests, the defaults unless told.
#pragma once

#include "plot_parameters.h"

#include <cstdint>

namespace saddleplot::testing {

// Converted parameters as readPlotParameters would give them, the saddle point at the origin;
// at the defaults with no arguments.
inline PlotParameters plotParameters(double A = 1, double B = 1, double P = 1, double Q = -1,
                                     std::int32_t NX = 20, std::int32_t NZ = 20) {
    PlotParameters p;
    p.A = A;
    p.B = B;
    p.P = P;
    p.Q = Q;
    p.NX = NX;
    p.NZ = NZ;
    return p;
}

} // namespace saddleplot::testing
