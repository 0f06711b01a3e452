// A worksheet variant's numbers in the form's fields, and the names the renderer's options and
// the set's JSON give the fields, so that a variant is drawn, and can be typed back, as one
// user would type it. Core, standard C++ only.
#pragma once

#include "plot_window.h"
#include "worksheet.h"

#include <array>
#include <cstddef>
#include <string>

namespace saddleplot {

// The name a field goes by on the renderer's command line (--x0) and in the worksheets' JSON
// ("x0"): a, b, x0, y0, z0, p, q, ox, oz for Edit1 ... Edit9.
constexpr const char* parameterName(Field field) {
    constexpr const char* names[] = {"a", "b", "x0", "y0", "z0", "p", "q", "ox", "oz"};
    return names[static_cast<std::size_t>(field)];
}

// One of a variant's numbers as the field it fills takes it.
struct VariantFieldText {
    Field field;
    std::string text;
};

// The variant's seven numbers in the fields Edit1 ... Edit7 they fill, in that order; the counts
// of planes across Ox and Oz are left at their start-up texts.
std::array<VariantFieldText, 7> variantFieldTexts(const VariantFields& fields);

} // namespace saddleplot
