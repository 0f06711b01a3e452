// The vector picture written as SVG text, as on screen or in the print style, with a group per
// family and a titled path per curve so that an editor shows the structure. Core, standard C++
// only (the page uses it too).
#include "svg_picture.h"

#include "number_text.h"
#include "plot_surface.h"

#include <optional>
#include <string_view>

namespace saddleplot {

namespace {

// Hundredths: a rounded number moves a point by 0.005 units at most, which the arcs' own
// tolerance leaves room for within the 0.05 units a sample may lie off its path.
void appendNumber(std::string& out, double value) {
    out += decimalNotation(value, 2);
}

void appendColour(std::string& out, Rgb colour) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += '#';
    for (int shift = 20; shift >= 0; shift -= 4)
        out += kDigits[(colour >> shift) & 0xF];
}

// Text for an element or an attribute in double quotes.
void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

void appendPoint(std::string& out, VectorPoint point) {
    appendNumber(out, point.x);
    out += ' ';
    appendNumber(out, point.y);
}

void appendBranch(std::string& out, const VectorPath& branch) {
    static constexpr char kCommands[] = {'L', 'Q', 'C'};
    out += 'M';
    appendPoint(out, branch.start);
    if (branch.segments.empty())
        out += "h0"; // a curve of one sample: a dot, as the round cap draws it
    for (const PathSegment& segment : branch.segments) {
        out += kCommands[static_cast<int>(segment.kind)];
        for (int i = 0; i <= static_cast<int>(segment.kind); ++i) {
            if (i > 0)
                out += ' ';
            appendPoint(out, segment.points[static_cast<std::size_t>(i)]);
        }
    }
}

void appendPathData(std::string& out, const std::vector<VectorPath>& branches) {
    for (const VectorPath& branch : branches)
        appendBranch(out, branch);
}

// A curve's stretches hidden behind the surface, on paper: its look's colour, thin and finely
// dashed.
void appendHiddenPath(std::string& out, const VectorCurve& curve, PrintLook look) {
    out += "<path stroke=\"";
    appendColour(out, factsOf(look).colour);
    out += "\" stroke-width=\"";
    appendNumber(out, kHiddenWidth);
    out += "\" stroke-linecap=\"butt\" stroke-dasharray=\"";
    appendNumber(out, kHiddenDashes[0]);
    out += ' ';
    appendNumber(out, kHiddenDashes[1]);
    out += "\" d=\"";
    appendPathData(out, curve.hidden);
    out += "\"><title>";
    appendEscaped(out, curve.title);
    out += ", за поверхностью</title></path>\n";
}

// The stroke of a path in the print style: its look's colour, and its width and dashes where
// they are not the group's.
void appendPrintStroke(std::string& out, PrintLook look) {
    const PrintLookFacts& facts = factsOf(look);
    out += "stroke=\"";
    appendColour(out, facts.colour);
    out += '"';
    if (facts.width != 1) {
        out += " stroke-width=\"";
        appendNumber(out, facts.width);
        out += '"';
    }
    if (facts.dashed()) {
        // Flat ends: round caps would swallow the gaps.
        out += " stroke-linecap=\"butt\" stroke-dasharray=\"";
        for (std::size_t i = 0; i < facts.dashes.size(); ++i) {
            if (i > 0)
                out += ' ';
            appendNumber(out, facts.dashes[i]);
        }
        out += '"';
    }
}

void appendText(std::string& out, const PrintText& text) {
    out += "<text x=\"";
    appendNumber(out, text.baseline.x);
    out += "\" y=\"";
    appendNumber(out, text.baseline.y);
    out += "\" font-size=\"";
    appendNumber(out, text.pixelSize);
    out += "px\" fill=\"#000000\" stroke=\"none\">";
    appendEscaped(out, text.text);
    out += "</text>\n";
}

// On paper the letters are black, whatever the screen's window-text colour.
void appendLetter(std::string& out, const VectorLetter& letter, std::optional<Rgb> textColour) {
    out += "<rect x=\"";
    appendNumber(out, letter.topLeft.x);
    out += "\" y=\"";
    appendNumber(out, letter.topLeft.y);
    out += "\" width=\"";
    appendNumber(out, letter.width);
    out += "\" height=\"";
    appendNumber(out, letter.height);
    out += "\" fill=\"#ffffff\" stroke=\"none\"/>\n<text x=\"";
    appendNumber(out, letter.topLeft.x);
    out += "\" y=\"";
    appendNumber(out, letter.topLeft.y + letter.font.ascent);
    out += "\" font-family=\"";
    appendEscaped(out, letter.font.family);
    out += "\" font-size=\"";
    appendNumber(out, letter.font.pixelSize);
    out += "px\" fill=\"";
    appendColour(out, textColour.value_or(letter.font.colour));
    out += "\" stroke=\"none\">";
    appendEscaped(out, letter.text);
    out += "</text>\n";
}

// The document's opening: its size (the print style's sheet is taller), title and clip, the
// black background unless transparent or printed, and the group the curves are drawn in.
void appendOpening(std::string& out, const VectorPicture& picture, const PrintSheet* sheet) {
    const std::string side = std::to_string(kPlotSize); // the picture's width, and its height
    std::string height = side; // of the picture, or of the print style's sheet
    if (sheet) {
        height.clear();
        appendNumber(height, sheet->height);
    }
    out += "width=\"" + side + "px\" height=\"" + height + "px\" viewBox=\"0 0 " + side + " " +
           height + "\">\n";
    out += "<title>Гиперболический параболоид</title>\n"
           "<defs><clipPath id=\"picture\"><rect width=\"" +
           side + "\" height=\"" + side + "\"/></clipPath></defs>\n";
    if (sheet)
        out += "<rect width=\"" + side + "\" height=\"" + height +
               "\" fill=\"#ffffff\" stroke=\"none\"/>\n";
    out += "<g clip-path=\"url(#picture)\" fill=\"none\" stroke-width=\"1\" "
           "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    if (!picture.transparent && !sheet)
        out += "<rect width=\"" + side + "\" height=\"" + side +
               "\" fill=\"#000000\" stroke=\"none\"/>\n";
}

// A curve as a titled path in its colour, or in the print style's stroke with what the surface
// hides drawn apart, and its letter.
void appendCurve(std::string& out, const VectorCurve& curve, const PrintSheet* sheet) {
    out += "<path ";
    if (sheet) {
        appendPrintStroke(out, sheet->lookOf(curve.curve.family));
    } else {
        out += "stroke=\"";
        appendColour(out, curve.colour);
        out += '"';
    }
    out += " d=\"";
    appendPathData(out, curve.branches);
    out += "\"><title>";
    appendEscaped(out, curve.title);
    out += "</title></path>\n";
    if (sheet && !curve.hidden.empty())
        appendHiddenPath(out, curve, sheet->lookOf(curve.curve.family));
    if (curve.letter)
        appendLetter(out, *curve.letter, sheet ? std::optional<Rgb>(colors::kBlack) : std::nullopt);
}

// The print style's caption and legend, below the picture.
void appendCaptionAndLegend(std::string& out, const PrintSheet& sheet) {
    out += "<g id=\"caption\" font-family=\"";
    appendEscaped(out, kPrintFontFamily);
    out += "\">\n";
    for (const PrintText& text : sheet.caption)
        appendText(out, text);
    out += "</g>\n<g id=\"legend\" font-family=\"";
    appendEscaped(out, kPrintFontFamily);
    out += "\" fill=\"none\">\n";
    for (const PrintLegendEntry& entry : sheet.legend) {
        out += "<path ";
        appendPrintStroke(out, entry.look);
        out += " d=\"M";
        appendPoint(out, entry.from);
        out += 'L';
        appendPoint(out, entry.to);
        out += "\"/>\n";
        appendText(out, entry.label);
    }
    out += "</g>\n";
}

// The picture, and with a sheet its print style: the curves grouped by family, each group
// titled.
std::string document(const VectorPicture& picture, const PrintSheet* sheet) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
    appendOpening(out, picture, sheet);
    std::optional<Family> group;
    for (const VectorCurve& curve : picture.curves) {
        if (curve.curve.family != group) {
            if (group)
                out += "</g>\n";
            group = curve.curve.family;
            out += "<g id=\"";
            out += familyName(*group);
            out += "\"><title>";
            appendEscaped(out, factsOf(*group).title);
            out += "</title>\n";
        }
        appendCurve(out, curve, sheet);
    }
    if (group)
        out += "</g>\n";
    out += "</g>\n";
    if (sheet)
        appendCaptionAndLegend(out, *sheet);
    out += "</svg>\n";
    return out;
}

// The section view's paths of one kind in a stroke of their own, solid or dashed.
void appendViewPaths(std::string& out, const std::vector<VectorPath>& paths, Rgb colour,
                     std::optional<ViewDashes> dashes) {
    if (paths.empty())
        return;
    out += "<path stroke=\"";
    appendColour(out, colour);
    out += '"';
    if (dashes) {
        out += " stroke-linecap=\"butt\" stroke-dasharray=\""; // round caps would fill the gaps
        appendNumber(out, dashes->on);
        out += ' ';
        appendNumber(out, dashes->off);
        out += '"';
    }
    out += " d=\"";
    for (const VectorPath& path : paths)
        appendBranch(out, path);
    out += "\"/>\n";
}

// The label's box of paper, the room it takes in the layout, and its text.
void appendViewText(std::string& out, const ViewLabel& label) {
    static constexpr std::string_view kAnchors[] = {"start", "middle", "end"};
    out += "<rect x=\"";
    appendNumber(out, label.box.left);
    out += "\" y=\"";
    appendNumber(out, label.box.top);
    out += "\" width=\"";
    appendNumber(out, label.box.right - label.box.left);
    out += "\" height=\"";
    appendNumber(out, label.box.bottom - label.box.top);
    out += "\" fill=\"#ffffff\"/>\n<text x=\"";
    appendNumber(out, label.at.x);
    out += "\" y=\"";
    appendNumber(out, label.at.y);
    out += "\" text-anchor=\"";
    out += kAnchors[static_cast<int>(label.anchor)];
    out += "\">";
    appendEscaped(out, label.text);
    out += "</text>\n";
}

} // namespace

std::string svgDocument(const SectionView& view) {
    std::string width, height;
    appendNumber(width, view.width);
    appendNumber(height, view.height);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "px\" height=\"" + height + "px\" viewBox=\"0 0 " + width + " " +
                      height + "\">\n<title>";
    for (std::size_t i = 0; i < view.equation.size(); ++i) {
        if (i > 0)
            out += "; ";
        appendEscaped(out, view.equation[i]);
    }
    out += "</title>\n<rect width=\"" + width + "\" height=\"" + height +
           "\" fill=\"#ffffff\"/>\n<g id=\"labels\" font-family=\"";
    appendEscaped(out, view.look.fontFamily);
    out += "\" font-size=\"";
    appendNumber(out, view.look.letterSize);
    out += "px\" fill=\"#000000\">\n";

    for (const ViewLabel& label : view.labels)
        appendViewText(out, label);

    // The axes with their ticks, and the leader lines.
    std::string axes;
    for (const ViewAxis& axis : view.axes) {
        axes += 'M';
        appendPoint(axes, axis.from);
        axes += 'L';
        appendPoint(axes, axis.to);
        for (const ViewTick& tick : axis.ticks) {
            const auto [from, to] = tickLine(axis, tick);
            axes += 'M';
            appendPoint(axes, from);
            axes += 'L';
            appendPoint(axes, to);
        }
    }
    for (const auto& [from, to] : view.leaders) {
        axes += 'M';
        appendPoint(axes, from);
        axes += 'L';
        appendPoint(axes, to);
    }
    out += "</g>\n<g fill=\"none\" stroke-width=\"";
    appendNumber(out, view.look.curveWidth);
    out += "\" stroke-linecap=\"round\">\n<path stroke=\"#000000\" stroke-width=\"";
    appendNumber(out, view.look.axisWidth);
    out += "\" d=\"" + axes + "\"/>\n";
    appendViewPaths(out, view.asymptotes, view_colours::kAsymptote, kAsymptoteDashes);
    appendViewPaths(out, view.dashed, view_colours::kCurve, kBeyondDashes);
    appendViewPaths(out, view.solid, view_colours::kCurve, std::nullopt);
    out += "</g>\n<g fill=\"#000000\">\n";
    for (const ViewMark& mark : view.marks) {
        out += "<circle cx=\"";
        appendNumber(out, mark.at.x);
        out += "\" cy=\"";
        appendNumber(out, mark.at.y);
        out += "\" r=\"";
        appendNumber(out, kMarkRadius);
        out += "\"/>\n";
    }
    out += "</g>\n</svg>\n";
    return out;
}

std::string svgDocument(const VectorPicture& picture) {
    return document(picture, nullptr);
}

std::string svgDocument(const VectorPicture& picture, const PrintSheet& sheet) {
    return document(picture, &sheet);
}

} // namespace saddleplot
