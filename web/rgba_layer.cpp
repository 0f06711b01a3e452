// RGBA bytes for the page's canvases, and the layer lit over the picture. Page (WebAssembly).
#include "rgba_layer.h"

#include <bit>
#include <cstring>

namespace saddleplot {

void putRgba(std::vector<std::uint8_t>& rgba, std::size_t at, Rgb colour, std::uint8_t alpha) {
    rgba[4 * at] = static_cast<std::uint8_t>(colour >> 16);
    rgba[4 * at + 1] = static_cast<std::uint8_t>(colour >> 8);
    rgba[4 * at + 2] = static_cast<std::uint8_t>(colour);
    rgba[4 * at + 3] = alpha;
}

// A word a pixel rather than a byte at a time: the explorer's view is converted at every
// step, and this way costs a fifth of a step less. The module's memory is little-endian, so
// the word's low byte is the red one.
void putOpaqueRgba(std::vector<std::uint8_t>& rgba, const std::vector<Rgb>& pixels) {
    static_assert(std::endian::native == std::endian::little);
    rgba.resize(4 * pixels.size());
    std::uint8_t* out = rgba.data();
    for (const Rgb colour : pixels) {
        const std::uint32_t word =
            0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
        std::memcpy(out, &word, sizeof word);
        out += sizeof word;
    }
}

LitLayer::LitLayer() : rgba_(4 * static_cast<std::size_t>(kPlotSize * kPlotSize), 0) {}

void LitLayer::clear() {
    for (const std::size_t at : lit_)
        putRgba(rgba_, at, 0, 0);
    lit_.clear();
}

void LitLayer::light(const std::vector<Pixel>& pixels, Rgb colour) {
    for (const Pixel& pixel : pixels) {
        if (pixel.column < 0 || pixel.column >= kPlotSize || pixel.row < 0 || pixel.row >= kPlotSize)
            continue;
        const auto at = static_cast<std::size_t>(pixel.row * kPlotSize + pixel.column);
        putRgba(rgba_, at, colour, 255);
        lit_.push_back(at);
    }
}

} // namespace saddleplot
