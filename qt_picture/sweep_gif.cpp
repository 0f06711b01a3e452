// The sweep of a plane through the surface as an animated GIF: the core's frames, with the
// colours of the picture, the light and the view kept exact. Qt picture glue: the letters are
// set in the message font.
#include "sweep_gif.h"

#include "message_font_text.h"
#include "section_highlight.h"
#include "section_view.h"

#include <map>
#include <vector>

namespace saddleplot {

namespace {

// The colours that stay exact in every frame: those of the picture, of the plane lit over it
// and of the view.
std::vector<Rgb> exactColours(const PlotSurface& picture,
                              const std::vector<PlaneHighlight>& highlights) {
    std::vector<Rgb> exact{view_colours::kPaper, view_colours::kInk, view_colours::kCurve,
                           view_colours::kAsymptote};
    for (const PlaneHighlight& highlight : highlights) {
        exact.push_back(highlight.colour);
        exact.push_back(highlight.outlineColour);
    }
    std::map<Rgb, int> pictureColours; // by colour, so that the file is the same every time
    for (Rgb colour : picture.pixels())
        ++pictureColours[colour];
    for (const auto& entry : pictureColours)
        exact.push_back(entry.first);
    return exact;
}

} // namespace

SweepFile sweepGif(const PlotSurface& raster, SectionPlane plane, const SweepOptions& options,
                   char separator, const SweepProgress& progress) {
    const Drawing& drawing = *raster.drawing;
    const std::vector<double> planes = sweepPlanes(planeRange(drawing, plane), options.frames);
    const std::vector<std::size_t> order = sweepOrder(planes.size(), options.backAndForth);
    const SweepLayout layout = sweepLayout(drawing, plane, planes, separator);
    const MessageFontText textRenderer;
    std::vector<PlaneHighlight> highlights;
    for (double at : planes)
        highlights.push_back(planeHighlight(drawing, plane, at));
    const auto imageAt = [&](std::size_t k) {
        return sweepFrame(raster, highlights[k],
                          sweepView(drawing, plane, planes[k], layout, separator), textRenderer);
    };
    return animatedGif({kSweepWidth, kSweepHeight, planes.size(), order,
                        sweepDelays(order.size(), options.length()),
                        exactColours(raster, highlights), imageAt},
                       progress);
}

} // namespace saddleplot
