// The sweep of a plane through the surface as an animated GIF: the core's frames written with
// giflib in one palette that holds every colour of the pictures exactly. Qt picture glue: the
// letters are set in the message font.
#include "sweep_gif.h"

#include "message_font_text.h"
#include "section_highlight.h"
#include "section_view.h"
#include "sweep_frames.h"

#include <gif_lib.h>

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace saddleplot {

namespace {

constexpr int kPaletteSize = 256; // colours, as many as a GIF holds

using Frame = std::vector<Rgb>; // a sweep frame's pixels, row by row

int squaredDistance(Rgb a, Rgb b) {
    int sum = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        sum += d * d;
    }
    return sum;
}

// The sweep's one palette: first every colour that must stay exact, then the colours the
// letters' smoothing makes, the commonest first; any colour left over takes the nearest entry.
class SweepPalette {
public:
    SweepPalette(const std::vector<Rgb>& exact, const std::vector<const Frame*>& samples) {
        for (Rgb colour : exact)
            add(colour);
        std::unordered_map<Rgb, int> counts;
        for (const Frame* frame : samples)
            for (Rgb colour : *frame)
                if (!indices_.contains(colour))
                    ++counts[colour];
        std::vector<std::pair<int, Rgb>> byCount;
        for (const auto& [colour, count] : counts)
            byCount.emplace_back(-count, colour); // the commonest first, then by colour
        std::sort(byCount.begin(), byCount.end());
        for (const auto& entry : byCount)
            add(entry.second);
    }

    const std::vector<Rgb>& colours() const { return colours_; }

    GifPixelType indexOf(Rgb colour) {
        const auto found = indices_.find(colour);
        if (found != indices_.end())
            return found->second;
        std::size_t nearest = 0;
        for (std::size_t k = 1; k < colours_.size(); ++k)
            if (squaredDistance(colour, colours_[k]) < squaredDistance(colour, colours_[nearest]))
                nearest = k;
        const auto index = static_cast<GifPixelType>(nearest);
        indices_.emplace(colour, index); // remembered: the next pixel of it costs a look-up
        return index;
    }

private:
    void add(Rgb colour) {
        if (colours_.size() < kPaletteSize && indices_.emplace(colour, colours_.size()).second)
            colours_.push_back(colour);
    }

    std::vector<Rgb> colours_;
    std::unordered_map<Rgb, GifPixelType> indices_;
};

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

ColorMapObject* gifColourMap(const std::vector<Rgb>& colours) {
    std::vector<GifColorType> entries(kPaletteSize, GifColorType{0, 0, 0});
    for (std::size_t k = 0; k < colours.size(); ++k)
        entries[k] = {static_cast<GifByteType>(colours[k] >> 16),
                      static_cast<GifByteType>(colours[k] >> 8),
                      static_cast<GifByteType>(colours[k])};
    return GifMakeMapObject(kPaletteSize, entries.data());
}

int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// How long the next image shows, in hundredths of a second.
bool putDelay(GifFileType* gif, int delay) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, delay, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
}

// The frame in palette indices: runs of one colour, the rule, are looked up once. giflib has
// written the whole image to the file when this returns.
bool putImage(GifFileType* gif, const Frame& frame, SweepPalette& palette) {
    if (EGifPutImageDesc(gif, 0, 0, kSweepWidth, kSweepHeight, false, nullptr) != GIF_OK)
        return false;
    std::vector<GifPixelType> line(kSweepWidth);
    Rgb previous = frame.front();
    GifPixelType previousIndex = palette.indexOf(previous);
    for (int row = 0; row < kSweepHeight; ++row) {
        for (int column = 0; column < kSweepWidth; ++column) {
            const Rgb colour = frame[static_cast<std::size_t>(row * kSweepWidth + column)];
            if (colour != previous) {
                previous = colour;
                previousIndex = palette.indexOf(colour);
            }
            line[static_cast<std::size_t>(column)] = previousIndex;
        }
        if (EGifPutLine(gif, line.data(), kSweepWidth) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

SweepFile sweepGif(const PlotSurface& raster, SectionPlane plane, const SweepOptions& options,
                   char separator, const SweepProgress& progress) {
    const Drawing& drawing = *raster.drawing;
    const std::vector<double> planes = sweepPlanes(planeRange(drawing, plane), options.frames);
    const std::vector<std::size_t> order = sweepOrder(planes.size(), options.backAndForth);
    const std::vector<int> delays = sweepDelays(order.size(), options.length());
    const SweepLayout layout = sweepLayout(drawing, plane, planes, separator);
    const MessageFontText textRenderer;
    std::vector<PlaneHighlight> highlights;
    for (double at : planes)
        highlights.push_back(planeHighlight(drawing, plane, at));
    const auto frameAt = [&](std::size_t k) {
        return sweepFrame(raster, highlights[k],
                          sweepView(drawing, plane, planes[k], layout, separator), textRenderer);
    };
    // The palette from the first and the last plane's frames: the others' letters are theirs
    // but for some digits. Those two are made once; a way back shows the others again, made
    // anew rather than all kept.
    const std::size_t last = planes.size() - 1;
    const Frame firstFrame = frameAt(0), lastFrame = frameAt(last);
    SweepPalette palette(exactColours(raster, highlights), {&firstFrame, &lastFrame});

    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, &error);
    if (gif == nullptr)
        return {SweepStatus::Failed, {}};
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> colourMap(
        gifColourMap(palette.colours()), GifFreeMapObject);
    EGifSetGifVersion(gif, true);
    bool written = colourMap && EGifPutScreenDesc(gif, kSweepWidth, kSweepHeight, 8, 0,
                                                  colourMap.get()) == GIF_OK;
    // Looping for ever: the application extension browsers know.
    static const GifByteType kLoop[] = {1, 0, 0};
    written = written && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
              EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
              EGifPutExtensionBlock(gif, sizeof kLoop, kLoop) == GIF_OK &&
              EGifPutExtensionTrailer(gif) == GIF_OK;
    // Where each plane's image lies in the file: the way back writes those bytes again rather
    // than making the frame anew.
    std::vector<std::pair<qsizetype, qsizetype>> images(planes.size(), {0, 0});
    for (std::size_t k = 0; written && k < order.size(); ++k) {
        const std::size_t shown = order[k];
        written = putDelay(gif, delays[k]);
        if (written && images[shown].second > 0) {
            bytes.append(bytes.mid(images[shown].first, images[shown].second));
        } else if (written) {
            Frame between;
            if (shown != 0 && shown != last) {
                try {
                    between = frameAt(shown);
                } catch (...) {
                    EGifCloseFile(gif, &error);
                    throw;
                }
            }
            const qsizetype start = bytes.size();
            written = putImage(gif,
                               shown == 0      ? firstFrame
                               : shown == last ? lastFrame
                                               : between,
                               palette);
            images[shown] = {start, bytes.size() - start};
        }
        if (written && progress && !progress(static_cast<int>(k) + 1)) {
            EGifCloseFile(gif, &error);
            return {SweepStatus::Cancelled, {}};
        }
    }
    if (EGifCloseFile(gif, &error) != GIF_OK || !written)
        return {SweepStatus::Failed, {}};
    return {SweepStatus::Written, bytes};
}

} // namespace saddleplot
