// Letters set on the page's canvas and read back as pixels, the texts set before kept for the
// explorer's next step. Page (WebAssembly).
#include "canvas_text.h"

#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace saddleplot {

namespace {

// Enough for every number of a view's axes and more; the marks' labels change as a plane
// moves, so the texts are forgotten now and then.
constexpr std::size_t kKeptTexts = 256;

} // namespace

TextImage CanvasText::render(std::string_view utf8Text) const {
    return kept(utf8Text, 0);
}

TextImage CanvasText::renderSized(std::string_view utf8Text, double pixelSize) const {
    return kept(utf8Text, pixelSize);
}

TextImage CanvasText::kept(std::string_view utf8Text, double pixelSize) const {
    std::string key = std::to_string(pixelSize) + '\n';
    key.append(utf8Text);
    if (const auto found = kept_.find(key); found != kept_.end())
        return found->second;
    if (kept_.size() >= kKeptTexts)
        kept_.clear();
    TextImage image = set(std::string(utf8Text), pixelSize);
    return kept_.emplace(std::move(key), std::move(image)).first->second;
}

TextImage CanvasText::set(const std::string& utf8Text, double pixelSize) const {
    const emscripten::val box = page_.renderText(utf8Text, pixelSize);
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
