// The nine fields as numbers: what the drawing command reads from the window, with its checks
// and their messages.
#pragma once

#include <cstdint>
#include <optional>

namespace saddleplot {

class PlotWindow;

// The converted inputs. Coordinates from here on are relative to the saddle point; X0, Y0
// and Z0 only place the axes and appear in two messages.
struct PlotParameters {
    double A = 0;  // divisor of x
    double B = 0;  // divisor of y
    double X0 = 0; // saddle point
    double Y0 = 0;
    double Z0 = 0;
    double P = 0;        // half-width of the drawn strip in x
    double Q = 0;        // the lower bounding plane, below the saddle point when valid
    std::int32_t NX = 0; // sections on each side of x = x0
    std::int32_t NZ = 0; // level sections below the saddle point
};

// Largest section counts a press may ask for: 1001 planes across Ox, 1000 across Oz. Beyond
// that a drawing runs long enough to look like a hang.
constexpr std::int32_t kMaxNX = 500;
constexpr std::int32_t kMaxNZ = 500;

// Fills in empty fields, converts the texts, writes the normalised counts back and checks
// the values. On the first bad value: message, field emptied and focused, nullopt.
// Conversion and overflow errors escape as PlotError.
std::optional<PlotParameters> readPlotParameters(PlotWindow& window, char decimalSeparator);

} // namespace saddleplot
