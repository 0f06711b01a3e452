// The main form's layout, the same in the window and the page: its size and every control's
// place in pixels from its top-left corner, under the names the handlers use. The window
// places its widgets by it; the page sets it on its elements at start-up, for its style sheet.
#pragma once

#include "plot_surface.h"

#include <array>
#include <string_view>

namespace saddleplot {

struct ControlPlace {
    std::string_view name;
    int left, top, width, height;
};

inline constexpr int kFormWidth = 800; // pixels, the window's inner area
inline constexpr int kFormHeight = 544;

inline constexpr std::array<ControlPlace, 28> kFormLayout = {{
    {"Label1", 0, 0, 581, 24},
    {"Image1", 0, 24, 288, 82},
    {"Image2", 296, 40, kPlotSize, kPlotSize},
    {"Label2", 8, 113, 32, 24},
    {"Edit1", 40, 113, 192, 23},
    {"Label3", 8, 144, 33, 24},
    {"Edit2", 40, 144, 192, 23},
    {"Label4", 8, 176, 44, 24},
    {"Edit3", 56, 176, 176, 23},
    {"Label5", 8, 208, 43, 24},
    {"Edit4", 56, 208, 176, 23},
    {"Label6", 8, 240, 43, 24},
    {"Edit5", 56, 240, 176, 23},
    {"Label7", 8, 272, 200, 24},
    {"Label8", 8, 312, 33, 24},
    {"Edit6", 48, 312, 184, 23},
    {"Label9", 8, 344, 32, 24},
    {"Edit7", 48, 344, 184, 23},
    {"Label10", 8, 376, 262, 24},
    {"Label11", 8, 408, 89, 24},
    {"Edit8", 104, 408, 56, 23},
    {"Label12", 8, 440, 93, 24},
    {"Edit9", 104, 440, 56, 23},
    {"Button1", 184, 408, 99, 56},
    {"CheckBox1", 8, 480, 53, 27},
    {"CheckBox2", 104, 480, 69, 27},
    {"CheckBox3", 224, 480, 44, 27},
    {"Button2", 608, 8, 136, 25},
}};

} // namespace saddleplot
