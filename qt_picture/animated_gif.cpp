// Animations as GIF files with giflib: one palette for all frames, the exact colours first, and
// each frame in palette indices. Qt picture glue, shared by the sweep and the turn.
#include "animated_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace saddleplot {

namespace {

constexpr int kPaletteSize = 256; // colours, as many as a GIF holds

using Frame = std::vector<Rgb>; // a frame's pixels, row by row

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

// The image in palette indices: runs of one colour, the rule, are looked up once. giflib has
// written the whole image to the file when this returns.
bool putImage(GifFileType* gif, const GifFrames& frames, const Frame& image,
              SweepPalette& palette) {
    if (EGifPutImageDesc(gif, 0, 0, frames.width, frames.height, false, nullptr) != GIF_OK)
        return false;
    std::vector<GifPixelType> line(static_cast<std::size_t>(frames.width));
    Rgb previous = image.front();
    GifPixelType previousIndex = palette.indexOf(previous);
    for (int row = 0; row < frames.height; ++row) {
        for (int column = 0; column < frames.width; ++column) {
            const Rgb colour = image[static_cast<std::size_t>(row * frames.width + column)];
            if (colour != previous) {
                previous = colour;
                previousIndex = palette.indexOf(colour);
            }
            line[static_cast<std::size_t>(column)] = previousIndex;
        }
        if (EGifPutLine(gif, line.data(), frames.width) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

SweepFile animatedGif(const GifFrames& frames, const SweepProgress& progress) {
    // The first and the last image are made once; the others anew each time they are needed,
    // rather than all kept.
    const std::size_t last = frames.images - 1;
    const Frame firstImage = frames.imageAt(0), lastImage = frames.imageAt(last);
    SweepPalette palette(frames.exact, {&firstImage, &lastImage});

    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, &error);
    if (gif == nullptr)
        return {SweepStatus::Failed, {}};
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> colourMap(
        gifColourMap(palette.colours()), GifFreeMapObject);
    EGifSetGifVersion(gif, true);
    bool written = colourMap && EGifPutScreenDesc(gif, frames.width, frames.height, 8, 0,
                                                  colourMap.get()) == GIF_OK;
    // Looping for ever: the application extension browsers know.
    static const GifByteType kLoop[] = {1, 0, 0};
    written = written && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
              EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
              EGifPutExtensionBlock(gif, sizeof kLoop, kLoop) == GIF_OK &&
              EGifPutExtensionTrailer(gif) == GIF_OK;
    // Where each image lies in the file, once written: shown again, its bytes are copied.
    std::vector<std::pair<qsizetype, qsizetype>> placed(frames.images, {0, 0});
    for (std::size_t k = 0; written && k < frames.order.size(); ++k) {
        const std::size_t shown = frames.order[k];
        written = putDelay(gif, frames.delays[k]);
        if (written && placed[shown].second > 0) {
            bytes.append(bytes.mid(placed[shown].first, placed[shown].second));
        } else if (written) {
            Frame between;
            if (shown != 0 && shown != last) {
                try {
                    between = frames.imageAt(shown);
                } catch (...) {
                    EGifCloseFile(gif, &error);
                    throw;
                }
            }
            const qsizetype start = bytes.size();
            written = putImage(gif, frames,
                               shown == 0      ? firstImage
                               : shown == last ? lastImage
                                               : between,
                               palette);
            placed[shown] = {start, bytes.size() - start};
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
