// saddleplot-render's six kinds of JSON line: the curve that painted a pixel as the window's
// tooltip tells it (--at), a section across an axis (--section --describe), the view
// (--describe-view), the picture told in words (--describe), a section by any plane (--plane,
// --tangent) and a worksheet set (--worksheet --describe). Renderer (QtGui, no widgets).
#include "readout_json.h"

#include "cutting_plane_text.h"
#include "plot_errors.h"
#include "readout.h"
#include "variant_fields.h"
#include "view_matrix.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <variant>
#include <vector>

namespace saddleplot {

namespace {

// Builds JSON by appending to one string, with no document tree in between. The small helpers
// write strings, numbers, pairs and points, and the public functions open an object, write its
// first key by hand and let the later parts bring their own leading commas, so the order of calls
// is the order of the keys. Two number writers set the policy for infinities and NaN: appendNumber
// puts null, while appendFinite throws and so gives up the whole line. The section functions take
// the kind's name from a table indexed by the enum and then append the elements belonging to that
// kind.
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
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be -61 there,
            // pass as a control character and be escaped instead of copied.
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
    // to_chars writes no terminator, so its ptr marks where the text ends. It ignores the locale
    // and thus keeps the decimal point JSON requires. The longest shortest-form double takes 24
    // characters, so the buffer cannot run out.
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// A number of a section's elements: finite, or no answer at all.
void appendFinite(std::string& out, double value) {
    // The throw leaves the text appended so far in out, so a caller that catches it must discard
    // the string.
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

void appendPoint(std::string& out, PlaneCoordinates point) {
    appendPair(out, point.u, point.v);
}

// [x,y,z]; with `finite` each coordinate must be a number, else infinite ones are null.
void appendPoint(std::string& out, const SpaceVector& v, bool finite = true) {
    out += '[';
    for (double coordinate : {v.x, v.y, v.z}) {
        // The last character tells whether this is the first coordinate: a number or null never
        // ends in a bracket, so the comma is left out just once.
        if (out.back() != '[')
            out += ',';
        if (finite)
            appendFinite(out, coordinate);
        else
            appendNumber(out, coordinate);
    }
    out += ']';
}

// [first,second]: two points of a plane or of space.
template <class Point> void appendBoth(std::string& out, const std::array<Point, 2>& both) {
    out += '[';
    // The overload follows the type of Point: plane coordinates come out as [u,v], space vectors
    // as [x,y,z] with finite coordinates required.
    appendPoint(out, both[0]);
    out += ',';
    appendPoint(out, both[1]);
    out += ']';
}

// ,"name":
void appendKey(std::string& out, std::string_view name) {
    // The leading comma means the object must already have a member; an object's first key is
    // therefore written out literally by the callers.
    out += ',';
    appendString(out, name);
    out += ':';
}

// Joins the lines into one JSON string. appendString turns the line breaks between them into
// escapes, so the output stays a single line; no lines at all give an empty string.
void appendLines(std::string& out, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    appendString(out, text);
}

} // namespace

// The same form for a point held as an array, with the finite rule applied to its coordinates;
// unlike the helpers above, it has external linkage.
void appendPoint(std::string& out, const std::array<double, 3>& point) {
    out += '[';
    for (std::size_t k = 0; k < point.size(); ++k) {
        if (k > 0)
            out += ',';
        appendFinite(out, point[k]);
    }
    out += ']';
}

std::string viewJson(const Drawing& drawing) {
    // Empty for the oblique view: both angles are then null, while the matrix is written in either
    // case.
    const std::optional<ViewAngles> turned = drawing.options.view.turned;
    // The pointer to member picks which angle to write, so both go through the same normalisation
    // and the same null rule.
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
        // Opens a row, with a comma before it from the second on, giving [[...],[...]].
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

// A hyperbola's or a pair of lines' elements in the plane across an axis, after its kind.
static void appendHyperbola(std::string& out, const PlaneSection& section) {
    using W = WideDouble;
    const HyperbolaShape& h = section.hyperbola;
    // The slope is worked out in the wide type and narrowed once; the second line or asymptote is
    // its exact negative.
    const double slope = h.asymptoteSlope().stored();
    out += ",\"center\":";
    appendPair(out, h.centreX, h.centreY);
    out += ",\"centerInSpace\":";
    appendPoint(out, centreOf(section).inSpace);
    // A pair of lines ends here: it shares the centre with the hyperbola but has no real axis,
    // semi-axes or vertices to tell.
    if (section.kind == SectionKind::LinePair) {
        out += ",\"slopes\":";
        appendPair(out, slope, -slope);
        return;
    }
    const W alongX = h.semiAxisX(), alongY = h.semiAxisY();
    // Decides the roles below. With semi-axes 2 along x and 3 along y and a real axis y, semiAxes
    // is [2,3] while real is 3 and imaginary 2.
    const bool realX = h.realAxis() == 'x';
    out += ",\"realAxis\":";
    appendString(out, realX ? "x" : "y");
    out += ",\"semiAxes\":";
    appendPair(out, alongX.stored(), alongY.stored());
    out += ",\"semiAxesByRole\":{\"real\":";
    appendFinite(out, (realX ? alongX : alongY).stored());
    out += ",\"imaginary\":";
    appendFinite(out, (realX ? alongY : alongX).stored());
    // The canonical form's squares, real first: X^2/a^2 - Y^2/b^2 = 1.
    const HyperbolaForm form = hyperbolaForm(section);
    out += "},\"aSquared\":";
    appendFinite(out, form.real.denominator.stored());
    out += ",\"bSquared\":";
    appendFinite(out, form.imaginary.denominator.stored());
    // Each vertex is given twice from the same ConicPoint, first in the plane and then in space,
    // so the two lists keep the same order.
    const std::array<ConicPoint, 2> vertices = hyperbolaVertices(section);
    out += ",\"vertices\":[";
    appendPair(out, vertices[0].inPlane[0], vertices[0].inPlane[1]);
    out += ',';
    appendPair(out, vertices[1].inPlane[0], vertices[1].inPlane[1]);
    out += "],\"verticesInSpace\":[";
    appendPoint(out, vertices[0].inSpace);
    out += ',';
    appendPoint(out, vertices[1].inSpace);
    out += "],\"asymptoteSlopes\":";
    appendPair(out, slope, -slope);
}

std::string sectionJson(const PlaneSection& section, double value, char decimalSeparator) {
    using W = WideDouble;
    // Indexed by the numeric value of SectionKind, so the names must stay in the enum's order and
    // a new kind needs an entry here.
    const char* const kinds[] = {"parabola", "hyperbola", "line-pair"};
    const std::vector<std::string> lines = canonicalText(section, decimalSeparator);
    std::string out = "{\"plane\":";
    appendString(out, std::string(1, axisAcross(section.plane)));
    out += ",\"value\":";
    // Throws for a value that is not finite, as the elements below do, so a section line holds no
    // null in place of a number.
    appendFinite(out, value);
    out += ",\"kind\":";
    appendString(out, kinds[static_cast<int>(section.kind)]);
    out += ",\"text\":";
    appendLines(out, lines); // the explorer's lines
    if (section.kind == SectionKind::Parabola) {
        // z = v + k (w - u)^2, k = +-1/divisor^2
        const ParabolaShape& parabola = section.parabola;
        out += ",\"vertex\":";
        appendPair(out, parabola.centre, parabola.height);
        out += ",\"vertexInSpace\":";
        appendPoint(out, parabolaVertex(section).inSpace);
        out += ",\"coefficient\":";
        // The division is done in WideDouble and narrowed at the end. An opening of -1 with a
        // divisor of 2 gives -0.25, a parabola opening downwards.
        appendFinite(out,
                     (W(parabola.opening) / (W(parabola.divisor) * W(parabola.divisor))).stored());
    } else {
        // Serves both remaining kinds and leaves the object open for the brace below.
        appendHyperbola(out, section);
    }
    out += '}';
    return out;
}

// A section's elements by a plane at any angle, each conic's own, after its frame.
static void appendConic(std::string& out, const ConicParabola& parabola) {
    // The appendConic overloads begin with a comma and close no outer brace: they continue the
    // object generalSectionJson has begun.
    appendKey(out, "vertex");
    appendPoint(out, parabola.vertex);
    appendKey(out, "vertexInSpace");
    appendPoint(out, parabola.vertexInSpace);
    appendKey(out, "parameter");
    appendFinite(out, parabola.parameter);
    appendKey(out, "opening");
    // Only the sign of the opening is told here; the size is in the parameter.
    appendString(out, parabola.opening > 0 ? "up" : "down");
}

// Here the axis and the semi-axes arrive already sorted by role, so nothing is swapped as in
// appendHyperbola.
static void appendConic(std::string& out, const ConicHyperbola& h) {
    appendKey(out, "center");
    appendPoint(out, h.centre);
    appendKey(out, "centerInSpace");
    appendPoint(out, h.centreInSpace);
    appendKey(out, "realAxis");
    appendString(out, std::string(1, h.realAxis));
    out += ",\"semiAxesByRole\":{\"real\":";
    appendFinite(out, h.realSemiAxis);
    out += ",\"imaginary\":";
    appendFinite(out, h.imaginarySemiAxis);
    out += '}';
    appendKey(out, "vertices");
    appendBoth(out, h.vertices);
    appendKey(out, "verticesInSpace");
    appendBoth(out, h.verticesInSpace);
    appendKey(out, "asymptoteSlopes");
    // Slopes belong to the plane's own u and v axes; the directions after them give the asymptotes
    // in space.
    appendPair(out, h.asymptoteSlope, -h.asymptoteSlope);
    appendKey(out, "asymptoteDirectionsInSpace");
    appendBoth(out, h.asymptoteDirections);
}

// Slopes and directions are written in the pair's own order, without sorting.
static void appendConic(std::string& out, const ConicLinePair& pair) {
    appendKey(out, "center");
    appendPoint(out, pair.centre);
    appendKey(out, "centerInSpace");
    appendPoint(out, pair.centreInSpace);
    appendKey(out, "slopes");
    appendPair(out, pair.slope, -pair.slope);
    appendKey(out, "directionsInSpace");
    appendBoth(out, pair.directions);
}

static void appendConic(std::string& out, const ConicLine& line) {
    appendKey(out, "family");
    // Whatever is not the first family is told as ruling-2.
    appendString(out, line.ruling.family == RulingFamily::First ? "ruling-1" : "ruling-2");
    appendKey(out, "k");
    appendFinite(out, line.ruling.k);
    appendKey(out, "point");
    appendPoint(out, line.point);
    appendKey(out, "direction");
    appendPoint(out, line.direction);
    appendKey(out, "pointInSpace");
    appendPoint(out, line.pointInSpace);
    appendKey(out, "directionInSpace");
    appendPoint(out, line.directionInSpace);
}

std::string generalSectionJson(const GeneralSection& section, char decimalSeparator) {
    // Indexed by the value of section.kind(), so the order must follow that enum; this table has
    // the single line as a fourth kind.
    const char* const kinds[] = {"parabola", "hyperbola", "line-pair", "line"};
    const std::vector<std::string> lines = generalCanonicalText(section, decimalSeparator);
    const CuttingPlane& plane = section.plane;
    std::string out = "{\"plane\":[";
    for (double coefficient : {plane.A, plane.B, plane.C, plane.D}) {
        // The text so far ends in the opening bracket just for A, so B, C and D get the commas.
        if (out.back() != '[')
            out += ',';
        appendFinite(out, coefficient);
    }
    out += ']';
    appendKey(out, "kind");
    appendString(out, kinds[static_cast<int>(section.kind())]);
    // The key is present only for a tangent plane; readers must take its absence as false.
    if (section.tangent)
        out += ",\"tangent\":true";
    appendKey(out, "text");
    appendLines(out, lines);
    appendKey(out, "normal");
    appendPoint(out, section.frame.normal);
    out += ",\"axes\":{\"u\":";
    appendPoint(out, section.frame.u);
    out += ",\"v\":";
    appendPoint(out, section.frame.v);
    out += '}';
    appendKey(out, "origin");
    appendPoint(out, section.frame.origin);
    // The type held in the variant selects the appendConic overload at run time; an alternative
    // added to the variant needs an overload of its own, besides its name in kinds.
    std::visit([&out](const auto& conic) { appendConic(out, conic); }, section.conic);
    out += '}';
    return out;
}

std::string readoutJson(const PlotSurface& picture, int column, int row, char decimalSeparator) {
    // Exactly the hash, six hex digits and the terminator; the padding keeps leading zeros, so
    // 0x00ffff becomes #00ffff.
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06x",
                  static_cast<unsigned>(picture.pixel(column, row)));
    std::string out = "{\"column\":" + std::to_string(column) + ",\"row\":" + std::to_string(row) +
                      ",\"colour\":\"" + colour + "\",\"section\":";
    const std::optional<Curve> curve = picture.curveAt(column, row);
    // describeCurve needs the drawing as well as the curve, so lacking either gives a null
    // section, with the pixel's colour still told.
    if (!curve || !picture.drawing) {
        out += "null}";
        return out;
    }
    const SectionReadout readout = describeCurve(*curve, *picture.drawing, decimalSeparator);
    out += "{\"family\":";
    appendString(out, familyName(curve->family));
    out += ",\"index\":" + std::to_string(curve->index) + ",\"plane\":";
    // A curve without a plane keeps both keys, each null, so the object has the same shape either
    // way.
    if (readout.plane) {
        appendString(out, std::string(1, *readout.plane));
        out += ",\"value\":";
        // An infinite value becomes null here and does not lose the whole readout.
        appendNumber(out, readout.value);
    } else {
        out += "null,\"value\":null";
    }
    out += ",\"text\":";
    appendString(out, readout.text);
    if (readout.line) {
        appendKey(out, "pointInSpace");
        // The point's coordinates may be null where they are not finite, but the direction after
        // it must be finite or the call throws.
        appendPoint(out, readout.line->point, false);
        appendKey(out, "directionInSpace");
        appendPoint(out, readout.line->direction);
    }
    out += "}}";
    return out;
}

// Numbers go through appendNumber throughout, so a bound or plane that is not finite becomes null
// and the description still comes out.
std::string pictureJson(const PictureDescription& description) {
    std::string out = "{\"text\":";
    appendString(out, description.text);
    out += ",\"surface\":";
    appendString(out, description.surface);
    out += ",\"saddle\":[";
    for (std::size_t k = 0; k < description.saddle.size(); ++k) {
        out += k == 0 ? "" : ",";
        appendNumber(out, description.saddle[k]);
    }
    out += "],\"bounds\":{";
    for (std::size_t k = 0; k < description.bounds.size(); ++k) {
        out += k == 0 ? "\"" : ",\"";
        // Names the axis by position, so bounds must hold x, y and z in this order and no more
        // than three entries; k = 1 gives the key y.
        out += "xyz"[k];
        out += "\":[";
        appendNumber(out, description.bounds[k].from);
        out += ',';
        appendNumber(out, description.bounds[k].to);
        out += ']';
    }
    out += "},\"families\":[";
    for (std::size_t k = 0; k < description.families.size(); ++k) {
        const FamilyDescription& family = description.families[k];
        out += k == 0 ? "{\"family\":" : ",{\"family\":";
        appendString(out, family.family->name);
        out += ",\"plane\":";
        // A family without a plane, such as the axes, has null for plane, from and to, but its
        // count is still written.
        if (family.plane)
            appendString(out, std::string(1, *family.plane));
        else
            out += "null";
        out += ",\"count\":" + std::to_string(family.count) + ",\"from\":";
        if (family.plane)
            appendNumber(out, family.planes.from);
        else
            out += "null";
        out += ",\"to\":";
        if (family.plane)
            appendNumber(out, family.planes.to);
        else
            out += "null";
        out += '}';
    }
    out += "]}";
    return out;
}

// Answers must have the shape of the sheet, a row per variant and an entry per question, since
// they are indexed without a check.
std::string worksheetJson(const Worksheet& sheet,
                          const std::vector<std::vector<std::string>>& answers) {
    std::string out = "{\"seed\":" + std::to_string(sheet.seed) + ",\"variants\":[";
    for (std::size_t v = 0; v < sheet.variants.size(); ++v) {
        const WorksheetVariant& variant = sheet.variants[v];
        out += v == 0 ? "{" : ",{";
        out += "\"number\":" + std::to_string(variant.number) + ",\"fields\":{";
        for (const VariantFieldText& number : variantFieldTexts(variant.fields)) {
            // Fields end in a quote once written, so the opening brace is last only before the
            // first of them.
            if (out.back() != '{')
                out += ',';
            appendString(out, parameterName(number.field));
            out += ':';
            // Written as a string, not a number, so that the text keeps its decimal mark: 1,5
            // would not be a JSON number.
            appendString(out, number.text);
        }
        out += "},\"questions\":[";
        for (std::size_t q = 0; q < variant.questions.size(); ++q) {
            const WorksheetQuestion& question = variant.questions[q];
            out += q == 0 ? "{\"kind\":" : ",{\"kind\":";
            appendString(out, questionKindName(question.kind));
            appendKey(out, "text");
            appendString(out, question.text);
            appendKey(out, "args");
            out += '[';
            for (const std::string& arg : question.args) {
                // A question without options skips the loop and leaves an empty list.
                if (out.back() != '[')
                    out += ',';
                appendString(out, arg);
            }
            out += ']';
            appendKey(out, "answer");
            // Goes in unquoted because it is already a JSON object; passing it through
            // appendString would turn it into a string. It must therefore be complete, valid JSON.
            out += answers[v][q];
            out += '}';
        }
        out += "]}";
    }
    out += "],\"sep\":";
    // The mark is a single char, made into a one-character string; whoever feeds the fields back
    // needs it to read them.
    appendString(out, std::string(1, sheet.decimalMark));
    out += '}';
    return out;
}

} // namespace saddleplot
