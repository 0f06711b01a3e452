// The turn of the picture as an animated GIF: the core's spin frames, the picture's colours
// exact. Qt picture glue (QtGui), for the renderer.
#include "spin_gif.h"

#include "spin_frames.h"

#include <map>
#include <numeric>
#include <vector>

namespace saddleplot {

SweepFile spinGif(const PlotSurface& raster, int frames, const SweepProgress& progress) {
    const ViewAngles start = spinStart(raster.drawing.value());
    // Every colour of the picture's own, by colour so that the file is the same every time; a
    // turn shows the same families and letters in each frame.
    std::map<Rgb, int> colours;
    for (Rgb colour : spinFrame(raster, start))
        ++colours[colour];
    std::vector<Rgb> exact;
    for (const auto& entry : colours)
        exact.push_back(entry.first);
    std::vector<std::size_t> order(static_cast<std::size_t>(frames));
    std::iota(order.begin(), order.end(), std::size_t{0});
    return animatedGif({kPlotSize, kPlotSize, order.size(), order,
                        std::vector<int>(order.size(), kSpinFrameDelay), exact,
                        [&](std::size_t k) {
                            return spinFrame(raster, spinAngles(start, static_cast<int>(k), frames));
                        }},
                       progress);
}

} // namespace saddleplot
