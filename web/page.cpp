// The typed page: the table of the page's function names, checked once at load, and a
// method per function. Page (WebAssembly).
#include "page.h"

#include <array>
#include <string_view>

namespace saddleplot {

namespace {

// Each value is the index of the function's name in kFunctionNames, so a new function takes the
// same place in both lists.
enum class Function {
    fieldText,
    setFieldText,
    focusField,
    showMessage,
    errorReportIgnored,
    optionChecked,
    colourBlindPalette,
    rulings,
    showPicture,
    clearPicture,
    showReadout,
    showHighlight,
    hideReadout,
    showHint,
    renderText,
    backspace,
    stopProgram,
    showSection,
    showSectionView,
    showPlaneHighlight,
    showNoSection,
    announceSection,
    showCurrentCurve,
};

// In the order of Function. The size is written out because a list shorter than it would still
// compile, with null pointers at its end; a longer one would not.
constexpr std::array<const char*, 23> kFunctionNames{
    "fieldText",     "setFieldText",  "focusField",  "showMessage", "errorReportIgnored",
    "optionChecked", "colourBlindPalette", "rulings", "showPicture", "clearPicture", "showReadout",
    "showHighlight", "hideReadout",   "showHint",    "renderText",  "backspace",
    "stopProgram",   "showSection",   "showSectionView", "showPlaneHighlight",
    "showNoSection", "announceSection", "showCurrentCurve",
};
// The last enumerator is 22, and 22 + 1 matches the 23 names. This compares lengths only: two
// swapped names would pass here and in the constructor, yet call the wrong function. An enumerator
// added at the end has to replace showCurrentCurve here.
static_assert(kFunctionNames.size() == static_cast<std::size_t>(Function::showCurrentCurve) + 1);

const char* nameOf(Function function) {
    return kFunctionNames[static_cast<std::size_t>(function)];
}

// Result is the type the JavaScript answer is converted to; methods that expect no answer leave it
// void.
template <class Result = void, class... Arguments>
Result call(const emscripten::val& page, Function function, Arguments&&... arguments) {
    return page.call<Result>(nameOf(function), std::forward<Arguments>(arguments)...);
}

// The page is told a field by its enumerator's value, so reordering Field changes what the page's
// functions receive.
int numberOf(Field field) {
    return static_cast<int>(field);
}

// A view of the module's memory for the page, used at once, before the core runs again and may
// move it: a copy of the megabyte would cost more than the drawing.
emscripten::val viewOf(const std::vector<std::uint8_t>& rgba) {
    // The length is in bytes, four to a pixel: 500 x 500 pixels make 1,000,000. The view owns
    // nothing, so the vector must outlive the page's use of it.
    return emscripten::val(emscripten::typed_memory_view(rgba.size(), rgba.data()));
}

} // namespace

// The parameter has been moved from by the time the body runs, so the check reads the member
// page_.
Page::Page(emscripten::val page) : page_(std::move(page)) {
    for (const char* name : kFunctionNames) {
        // A missing property has the type "undefined", so this one test catches both an absent
        // name and one that holds something other than a function.
        if (page_[name].typeOf().as<std::string>() != "function")
            emscripten::val::global("Error")
                .new_(std::string("saddleplot: the page has no function ") + name)
                .throw_();
    }
}

std::string Page::fieldText(Field field) const {
    return call<std::string>(page_, Function::fieldText, numberOf(field));
}

void Page::setFieldText(Field field, const std::string& text) const {
    call(page_, Function::setFieldText, numberOf(field), text);
}

void Page::focusField(Field field) const {
    call(page_, Function::focusField, numberOf(field));
}

void Page::showMessage(const std::string& text) const {
    call(page_, Function::showMessage, text);
}

// The answer is converted as soon as the call returns, so the page's function has to give a plain
// boolean and not a promise.
bool Page::errorReportIgnored(const std::string& text) const {
    return call<bool>(page_, Function::errorReportIgnored, text);
}

bool Page::optionChecked(Option option) const {
    return call<bool>(page_, Function::optionChecked, static_cast<int>(option));
}

bool Page::colourBlindPalette() const {
    return call<bool>(page_, Function::colourBlindPalette);
}

std::int32_t Page::rulings() const {
    return call<std::int32_t>(page_, Function::rulings);
}

// The page must draw or copy the pixels before its function returns; a view kept for later could
// show other data or be detached when the memory grows.
void Page::showPicture(const std::vector<std::uint8_t>& rgba, const std::string& description) const {
    call(page_, Function::showPicture, viewOf(rgba), description);
}

void Page::clearPicture() const {
    call(page_, Function::clearPicture);
}

void Page::showReadout(const std::string& text) const {
    call(page_, Function::showReadout, text);
}

void Page::showHighlight(const std::vector<std::uint8_t>& rgba) const {
    call(page_, Function::showHighlight, viewOf(rgba));
}

void Page::showCurrentCurve(const std::string& text, int column, int row) const {
    call(page_, Function::showCurrentCurve, text, column, row);
}

void Page::showHint(const std::string& text) const {
    call(page_, Function::showHint, text);
}

void Page::hideReadout() const {
    call(page_, Function::hideReadout);
}

// The object is handed on unconverted: CanvasText::set reads its properties and checks that the
// pixels fit the width and height.
emscripten::val Page::renderText(const std::string& text, double pixelSize) const {
    return call<emscripten::val>(page_, Function::renderText, text, pixelSize);
}

void Page::backspace(Field field) const {
    call(page_, Function::backspace, numberOf(field));
}

void Page::stopProgram() const {
    call(page_, Function::stopProgram);
}

// The arguments go by position, so their order here must match the parameters of the page's
// function. PageExplorer joins the equation and the fields with line breaks beforehand.
void Page::showSection(int family, int stop, int stopCount, const std::string& valueText,
                       const std::string& planeText, bool playing, const std::string& equation,
                       const std::string& fields, bool moves, bool heard) const {
    call(page_, Function::showSection, family, stop, stopCount, valueText, planeText, playing,
         equation, fields, moves, heard);
}

// Width and height go along because the bytes alone do not tell the shape of the view.
void Page::showSectionView(const std::vector<std::uint8_t>& rgba, int width, int height) const {
    call(page_, Function::showSectionView, viewOf(rgba), width, height);
}

void Page::showPlaneHighlight(const std::vector<std::uint8_t>& rgba) const {
    call(page_, Function::showPlaneHighlight, viewOf(rgba));
}

void Page::showNoSection() const {
    call(page_, Function::showNoSection);
}

void Page::announceSection(const std::string& text) const {
    call(page_, Function::announceSection, text);
}

} // namespace saddleplot
