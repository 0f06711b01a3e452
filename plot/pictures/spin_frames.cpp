// The turn's frames: the angles spaced over a full turn, and each frame drawn again from the
// picture's drawing. Core, standard C++ only.
#include "spin_frames.h"

#include "grafic.h"

namespace saddleplot {

ViewAngles spinStart(const Drawing& drawing) {
    return drawing.options.view.turned.value_or(kFirstTurnedView);
}

ViewAngles spinAngles(ViewAngles start, int frame, int frames) {
    return normalisedAngles({start.azimuth + 360.0 * frame / frames, start.elevation});
}

std::vector<Rgb> spinFrame(const PlotSurface& picture, ViewAngles angles) {
    PlotSurface frame = picture;
    redrawInView(frame, {angles, picture.drawing.value().options.view.hiddenLines});
    return frame.pixels();
}

} // namespace saddleplot
