// saddleplot-render --at: one line of JSON on the curve that painted a pixel, as the
// window's tooltip tells it. Renderer (QtGui, no widgets).
#include "readout_json.h"

#include "plot_errors.h"
#include "readout.h"
#include "view_matrix.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace saddleplot {

namespace {

void appendString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c; // UTF-8 as it is
            }
        }
    }
    out += '"';
}

// The shortest text that reads back as the same double; JSON has no infinity.
void appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// A number of a section's elements: finite, or no answer at all.
void appendFinite(std::string& out, double value) {
    if (!std::isfinite(value))
        throw FloatingPointOverflow();
    appendNumber(out, value);
}

void appendPair(std::string& out, double first, double second) {
    out += '[';
    appendFinite(out, first);
    out += ',';
    appendFinite(out, second);
    out += ']';
}

} // namespace

std::string viewJson(const Drawing& drawing) {
    const std::optional<ViewAngles> turned = drawing.options.view.turned;
    const auto appendAngle = [&](std::string& out, double ViewAngles::*angle) {
        if (turned)
            appendNumber(out, normalisedAngles(*turned).*angle);
        else
            out += "null";
    };
    std::string out = "{\"azimuth\":";
    appendAngle(out, &ViewAngles::azimuth);
    out += ",\"elevation\":";
    appendAngle(out, &ViewAngles::elevation);
    out += ",\"matrix\":[";
    const ViewMatrix matrix = viewMatrix(drawing);
    for (std::size_t row = 0; row < matrix.size(); ++row) {
        out += row == 0 ? "[" : ",[";
        for (std::size_t column = 0; column < matrix[row].size(); ++column) {
            if (column > 0)
                out += ',';
            appendFinite(out, matrix[row][column]);
        }
        out += ']';
    }
    out += "]}";
    return out;
}

std::string sectionJson(const PlaneSection& section, double value, char decimalSeparator) {
    using W = WideDouble;
    const char* const kinds[] = {"parabola", "hyperbola", "line-pair"};
    const std::vector<std::string> lines = canonicalText(section, decimalSeparator);
    std::string out = "{\"plane\":";
    appendString(out, std::string(1, axisAcross(section.plane)));
    out += ",\"value\":";
    appendFinite(out, value);
    out += ",\"kind\":";
    appendString(out, kinds[static_cast<int>(section.kind)]);
    out += ",\"text\":";
    std::string text; // the explorer's lines
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    appendString(out, text);
    if (section.kind == SectionKind::Parabola) {
        // z = v + k (w - u)^2, k = +-1/divisor^2
        const ParabolaShape& parabola = section.parabola;
        out += ",\"vertex\":";
        appendPair(out, parabola.centre, parabola.height);
        out += ",\"coefficient\":";
        appendFinite(out,
                     (W(parabola.opening) / (W(parabola.divisor) * W(parabola.divisor))).stored());
        out += '}';
        return out;
    }
    const HyperbolaShape& h = section.hyperbola;
    const double slope = h.asymptoteSlope().stored();
    out += ",\"center\":";
    appendPair(out, h.centreX, h.centreY);
    if (section.kind == SectionKind::LinePair) {
        out += ",\"slopes\":";
        appendPair(out, slope, -slope);
        out += '}';
        return out;
    }
    const W alongX = h.semiAxisX(), alongY = h.semiAxisY();
    const bool realX = h.realAxis() == 'x';
    out += ",\"realAxis\":";
    appendString(out, realX ? "x" : "y");
    out += ",\"semiAxes\":";
    appendPair(out, alongX.stored(), alongY.stored());
    const auto [first, second] = h.vertices();
    out += ",\"vertices\":[";
    appendPair(out, first.x, first.y);
    out += ',';
    appendPair(out, second.x, second.y);
    out += "],\"asymptoteSlopes\":";
    appendPair(out, slope, -slope);
    out += '}';
    return out;
}

std::string readoutJson(const PlotSurface& picture, int column, int row, char decimalSeparator) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06x",
                  static_cast<unsigned>(picture.pixel(column, row)));
    std::string out = "{\"column\":" + std::to_string(column) + ",\"row\":" + std::to_string(row) +
                      ",\"colour\":\"" + colour + "\",\"section\":";
    const std::optional<Curve> curve = picture.curveAt(column, row);
    if (!curve || !picture.drawing) {
        out += "null}";
        return out;
    }
    const SectionReadout readout = describeCurve(*curve, *picture.drawing, decimalSeparator);
    out += "{\"family\":";
    appendString(out, familyName(curve->family));
    out += ",\"index\":" + std::to_string(curve->index) + ",\"plane\":";
    if (readout.plane) {
        appendString(out, std::string(1, *readout.plane));
        out += ",\"value\":";
        appendNumber(out, readout.value);
    } else {
        out += "null,\"value\":null";
    }
    out += ",\"text\":";
    appendString(out, readout.text);
    out += "}}";
    return out;
}

} // namespace saddleplot
