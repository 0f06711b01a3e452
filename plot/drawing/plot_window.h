// The drawing command's seam: the fields and options it reads and what it asks of a window.
// The window, the page, the renderer and the tests each supply one. Core, standard C++ only.
#pragma once

#include "palette.h"
#include "turned_view.h"

#include <cstdint>
#include <optional>
#include <string>

namespace saddleplot {

class PlotSurface;

// The nine parameter fields, in the order every step of the drawing command visits them.
enum class Field { Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9 };

inline constexpr int kFieldCount = 9;

// The three options: axes ("Оси"), highlighted z = z0 lines ("z = z0"), transparent
// background ("inv").
enum class Option { CheckBox1, CheckBox2, CheckBox3 };
inline constexpr int kOptionCount = 3;

// A field or option by its number from 0 (Edit1 is 0, CheckBox1 is 0), as a page that numbers
// its controls hands it over; none for a number out of range.
constexpr std::optional<Field> fieldAt(int number) {
    if (number < 0 || number >= kFieldCount)
        return std::nullopt;
    return static_cast<Field>(number);
}
constexpr std::optional<Option> optionAt(int number) {
    if (number < 0 || number >= kOptionCount)
        return std::nullopt;
    return static_cast<Option>(number);
}

// What the drawing command needs of the main window, and nothing more: the window
// implements it, tests and the command-line renderer supply stand-ins.
class PlotWindow {
public:
    virtual ~PlotWindow() = default;

    // Texts are UTF-8.
    virtual std::string fieldText(Field field) const = 0;
    // Replacing a text with a different one raises the field's change event, which drops
    // the picture; an identical text raises nothing.
    virtual void setFieldText(Field field, const std::string& text) = 0;
    virtual void focusField(Field field) = 0;
    // Modal: returns once the user has dismissed the message.
    virtual void showMessage(const std::string& text) = 0;
    virtual bool optionChecked(Option option) const = 0;
    // The colours the user chose for the families; a window without the choice has the
    // standard ones.
    virtual PaletteChoice palette() const { return PaletteChoice::Standard; }
    // How many straight lines of each family «Прямолинейные образующие» draws over the picture,
    // 0 ... kMostRulings: 0 while the option is off, and in a window without it.
    virtual std::int32_t rulings() const { return 0; }
    // How the user has turned the picture, and whether lines behind the surface are hidden; a
    // window without the choice shows the oblique view.
    virtual DrawingView view() const { return {}; }
    virtual void setTransparent(bool transparent) = 0;
    // The raster the plot image holds, or a new black 500 x 500 one that it keeps from now on.
    virtual PlotSurface& surface() = 0;
};

} // namespace saddleplot
