// How the form looks when it opens: the texts of the nine fields and the options that start
// checked. The window, the page, the command-line renderer and the tests' window all start
// from this one table.
#pragma once

#include "plot_window.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace saddleplot {

inline constexpr std::array<std::string_view, 9> kStartupTexts{
    "", "", "0", "0", "0", "", "", "41", "40"}; // Edit1 ... Edit9

inline constexpr std::array<bool, 3> kStartupOptions{
    false, true, false}; // "Оси", "z = z0", "inv"

constexpr std::string_view startupText(Field field) {
    return kStartupTexts[static_cast<std::size_t>(field)];
}

constexpr bool startupChecked(Option option) {
    return kStartupOptions[static_cast<std::size_t>(option)];
}

} // namespace saddleplot
