// The page's canvases take RGBA bytes: a colour put into them, and a layer of a few pixels
// lit over the picture, the rest see-through, as the readout and the explorer light theirs.
#pragma once

#include "plot_surface.h"
#include "view_frame.h"

#include <cstdint>
#include <vector>

namespace saddleplot {

// The pixel at `at` (counted row by row) of an RGBA image.
void putRgba(std::vector<std::uint8_t>& rgba, std::size_t at, Rgb colour, std::uint8_t alpha);

// All the pixels, opaque, as RGBA bytes in `rgba`, resized to them.
void putOpaqueRgba(std::vector<std::uint8_t>& rgba, const std::vector<Rgb>& pixels);

// 500 x 500 pixels over the picture. A change puts out only the pixels lit before, not the
// whole megabyte, so that a step of the explorer's plane stays cheap.
class LitLayer {
public:
    LitLayer();

    void clear();
    // Lights pixels of the picture; those outside it are left out.
    void light(const std::vector<Pixel>& pixels, Rgb colour);
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

private:
    std::vector<std::uint8_t> rgba_;
    std::vector<std::size_t> lit_; // where rgba_ is not see-through
};

} // namespace saddleplot
