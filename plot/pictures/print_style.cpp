// The print style's looks by family, and the caption and legend laid out under the picture.
// Core, standard C++ only.
#include "print_style.h"

#include "plane_section.h"
#include "plot_surface.h"

#include <algorithm>

namespace saddleplot {

namespace {

constexpr double kMargin = 12;        // units, left of every text and line
constexpr double kEquationSize = 16;  // pixels
constexpr double kTextSize = 13;      // pixels
constexpr double kLineSpacing = 22;   // units, baseline to baseline
constexpr double kLegendColumn = 250; // units between the legend's two columns
constexpr double kLegendSample = 32;  // units of line before each entry's text
// units: a sample line at the text's middle, along the middle of a pixel row
constexpr double kSampleAboveBase = 4.5;
constexpr double kBelowLastLine = 12; // units from the last baseline to the sheet's end
constexpr double kGlyphWidth = 0.55;  // ems, a generous average for a sans-serif

// Long numbers make a long equation: its size shrinks so that it fits the picture's width.
// Characters are counted as UTF-8 lead bytes.
double fittedSize(const std::string& text, double size) {
    const auto isLead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    const auto characters = static_cast<double>(std::count_if(text.begin(), text.end(), isLead));
    const double widest = kPlotSize - 2 * kMargin;
    return std::min(size, widest / (kGlyphWidth * std::max(1.0, characters)));
}

} // namespace

PrintLook printLookOf(Family family, bool highlightSaddleLines) {
    switch (family) {
    case Family::XSection:
        return PrintLook::Sections;
    case Family::Z0Line:
        return highlightSaddleLines ? PrintLook::SaddleLines : PrintLook::Levels;
    case Family::LevelBelow:
    case Family::LevelAbove:
        return PrintLook::Levels;
    case Family::Parabola:
        return PrintLook::Parabola;
    case Family::RulingFirst:
    case Family::RulingSecond:
        return PrintLook::Rulings;
    case Family::Axis:
        break;
    }
    return PrintLook::Axes;
}

PrintSheet printSheet(const Drawing& drawing, char separator) {
    PrintSheet sheet;
    sheet.highlightSaddleLines = drawing.options.highlightSaddleLines;
    double baseline = kPlotSize + kLineSpacing + 4;
    const std::string equation = surfaceEquationText(Saddle::of(drawing.parameters), separator);
    sheet.caption.push_back({equation, {kMargin, baseline}, fittedSize(equation, kEquationSize)});
    baseline += kLineSpacing;
    const std::string planes =
        "Ограничена плоскостями " + boundingPlanesText(drawing.parameters, separator);
    sheet.caption.push_back({planes, {kMargin, baseline}, fittedSize(planes, kTextSize)});

    std::vector<PrintLook> looks{PrintLook::Sections};
    if (drawing.options.highlightSaddleLines)
        looks.push_back(PrintLook::SaddleLines);
    looks.insert(looks.end(), {PrintLook::Levels, PrintLook::Parabola});
    if (drawing.options.axes)
        looks.push_back(PrintLook::Axes);
    if (drawing.options.rulings > 0)
        looks.push_back(PrintLook::Rulings);
    for (std::size_t at = 0; at < looks.size(); ++at) {
        if (at % 2 == 0)
            baseline += kLineSpacing;
        const double left = kMargin + static_cast<double>(at % 2) * kLegendColumn;
        const double middle = baseline - kSampleAboveBase;
        sheet.legend.push_back({looks[at],
                                {left, middle},
                                {left + kLegendSample, middle},
                                {std::string(factsOf(looks[at]).legend),
                                 {left + kLegendSample + 8, baseline},
                                 kTextSize}});
    }
    sheet.height = baseline + kBelowLastLine;
    return sheet;
}

} // namespace saddleplot
