#include "canvas_text.h"

#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

namespace saddleplot {

TextImage CanvasText::render(std::string_view utf8Text) const {
    const emscripten::val box = page_.renderText(std::string(utf8Text));
    const int width = box["width"].as<int>();
    const int height = box["height"].as<int>();
    const auto rgba = emscripten::convertJSArrayToNumberVector<std::uint8_t>(box["pixels"]);
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (width <= 0 || height <= 0 || rgba.size() != 4 * count)
        return {};

    TextImage image{width, height, {}, {}};
    image.font = {box["family"].as<std::string>(), box["size"].as<double>(),
                  box["ascent"].as<int>(), box["colour"].as<Rgb>()};
    image.pixels.reserve(count);
    for (std::size_t i = 0; i < count; ++i) // the box is opaque: alpha plays no part
        image.pixels.push_back(Rgb{rgba[4 * i]} << 16 | Rgb{rgba[4 * i + 1]} << 8 |
                               rgba[4 * i + 2]);
    return image;
}

} // namespace saddleplot
