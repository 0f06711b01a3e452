// saddleplot-render --at: one line of JSON on the curve that painted a pixel, as the
// window's tooltip tells it. Renderer (QtGui, no widgets).
#include "readout_json.h"

#include "readout.h"

#include <charconv>
#include <cmath>
#include <cstdio>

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

} // namespace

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
