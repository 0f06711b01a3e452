// The page's printable set of worksheets: the same set the renderer writes for a seed, laid out
// as the page's module builds it, each variant's surface drawn as the page draws any picture,
// in the print style. Page (WebAssembly).
#pragma once

#include "plot_surface.h"

#include <emscripten/val.h>

#include <string>

namespace saddleplot {

// The kinds a form offers: [{name: "x", caption: "Сечение плоскостью x = c", asked: true}, …],
// asked where the set asks it unless the kinds are chosen.
emscripten::val worksheetKinds();

// The set of `count` variants from the seed (a whole number as text, 0 ... 2^64 − 1) with the
// kinds named, separated by commas, as the renderer's --questions takes them:
//   {error: "", variants: [{heading: "Вариант 1", task: "…", picture: "<svg…>",
//     questions: ["…", …], key: {heading: "Вариант 1: z = …", answers: [["…", …], …],
//     views: ["<svg…>" or "" for none, …]}}, …]}
// or {error: "…"} where the count, the seed or the kinds are not what a set takes.
emscripten::val worksheetSet(int count, const std::string& seed, const std::string& kinds,
                             char decimalSeparator, const TextRenderer& textRenderer);

} // namespace saddleplot
