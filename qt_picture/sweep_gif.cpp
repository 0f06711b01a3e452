// The sweep of a plane through the surface as an animated GIF: the core's frames, with the
// colours of the picture, the light and the view kept exact. Qt picture glue: the letters are
// set in the message font.
#include "sweep_gif.h"

#include "cutting_plane_view.h"
#include "message_font_text.h"
#include "section_highlight.h"
#include "section_view.h"

#include <functional>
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

// The frames of a sweep over `planes` planes, each with its light over the picture and its view.
SweepFile sweepOver(const PlotSurface& raster, std::size_t planes, const SweepOptions& options,
                    const std::vector<PlaneHighlight>& highlights,
                    const std::function<SectionView(std::size_t)>& viewAt,
                    const SweepProgress& progress) {
    const std::vector<std::size_t> order = sweepOrder(planes, options.backAndForth);
    const MessageFontText textRenderer;
    const auto imageAt = [&](std::size_t k) {
        return sweepFrame(raster, highlights[k], viewAt(k), textRenderer);
    };
    return animatedGif({kSweepWidth, kSweepHeight, planes, order,
                        sweepDelays(order.size(), options.length()),
                        exactColours(raster, highlights), imageAt},
                       progress);
}

} // namespace

SweepFile sweepGif(const PlotSurface& raster, SectionPlane plane, const SweepOptions& options,
                   char separator, const SweepProgress& progress) {
    const Drawing& drawing = *raster.drawing;
    const std::vector<double> planes = sweepPlanes(planeRange(drawing, plane), options.frames);
    const SweepLayout layout = sweepLayout(drawing, plane, planes, separator);
    std::vector<PlaneHighlight> highlights;
    for (double at : planes)
        highlights.push_back(planeHighlight(drawing, plane, at));
    return sweepOver(
        raster, planes.size(), options, highlights,
        [&](std::size_t k) { return sweepView(drawing, plane, planes[k], layout, separator); },
        progress);
}

SweepFile sweepGif(const PlotSurface& raster, const CuttingPlane& plane,
                   const SweepOptions& options, char separator, const SweepProgress& progress) {
    const Drawing& drawing = *raster.drawing;
    const Saddle saddle = Saddle::of(drawing.parameters);
    const double origin = sweepOrigin(saddle, plane);
    const PlaneRange range = cuttingPlaneRange(drawing, plane);
    std::vector<GeneralSection> sections;
    std::size_t lines = 0;
    for (double offset : sweepPlanes({finiteOrOverflow(range.from - origin),
                                      finiteOrOverflow(range.to - origin), range.step},
                                     options.frames)) {
        CuttingPlane moved = plane;
        moved.D = finiteOrOverflow(origin + offset);
        sections.push_back(generalSection(saddle, moved));
        const PlaneCaption caption = cuttingPlaneCaption(sections.back(), separator);
        lines = std::max(lines, captionLines(caption.planeText, caption.equation, kSectionViewWidth,
                                             kSweepLetterSize)
                                    .size());
    }
    const SweepLayout layout = sweepLayoutFor(lines);
    std::vector<PlaneHighlight> highlights;
    for (const GeneralSection& section : sections)
        highlights.push_back(planeHighlight(drawing, section));
    return sweepOver(
        raster, sections.size(), options, highlights,
        [&](std::size_t k) {
            SectionView view = cuttingPlaneView(drawing, sections[k], kSectionViewWidth,
                                                layout.viewHeight, separator, kSweepLetterSize);
            putSweepCaption(view, layout);
            return view;
        },
        progress);
}

} // namespace saddleplot
