// The section explorer on any drawing and any sequence of what a user can do with it.
//
// Input: as the drawing command's fuzzer takes it (up to nine field texts separated by '\n',
// counts "3" and "4" where left out, then an options byte and the decimal separator), and
// after those two bytes the user's actions, one byte each, some followed by their data:
// choose a family, press ← → Home End with or without Shift, move the slider to a stop, type
// a value into the field, open at a curve, play, let time pass, pause, close and open again,
// turn the picture (an azimuth and an elevation byte; the action's high bit hides lines), type
// a plane's or a tangent point's own fields, and double-click the picture or beside it.
//
// Nothing may escape the explorer; what it shows must always be whole: a stop on the slider,
// a view of its fixed size, an equation, lit pixels inside the picture, and no "nan" or "inf"
// in any text.
#include "fuzz_check.h"
#include "grafic.h"
#include "plot_errors.h"
#include "section_explorer.h"
#include "test_window.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace saddleplot;

constexpr int kFields = 9;
constexpr int kMostActions = 48; // each shows a section: enough to wander, few enough to be quick

bool readable(std::string_view text) {
    return text.find("nan") == std::string_view::npos &&
           text.find("inf") == std::string_view::npos;
}

// Checks everything the explorer tells, as an edition would show it.
class CheckingView : public ExplorerView {
public:
    void showSection(const ExplorerState& state) override {
        // A plane across an axis has its slider's stops; the tangent plane stays where it is.
        FUZZ_CHECK(state.stop >= 0 && state.stop < state.stopCount);
        FUZZ_CHECK(!isAcrossAxis(state.family) || state.stopCount >= 3);
        FUZZ_CHECK(state.view.width == kSectionViewWidth &&
                   state.view.height == kSectionViewHeight);
        FUZZ_CHECK(state.view.pixels.size() ==
                   static_cast<std::size_t>(kSectionViewWidth) * kSectionViewHeight);
        FUZZ_CHECK(!state.equation.empty());
        for (const std::string& line : state.equation)
            FUZZ_CHECK(!line.empty() && readable(line));
        FUZZ_CHECK(readable(state.valueText) && readable(state.planeText));
        for (const std::string& text : state.fieldTexts)
            FUZZ_CHECK(readable(text));
        if (isAcrossAxis(state.family))
            FUZZ_CHECK(state.valueText.empty() == state.planeText.empty());
        else
            FUZZ_CHECK(state.valueText.empty() == (state.family == ExplorerFamily::Tangent));
        for (const auto* pixels : {&state.highlight.section, &state.highlight.outline})
            for (const Pixel& pixel : *pixels)
                FUZZ_CHECK(pixel.column >= 0 && pixel.column < kPlotSize && pixel.row >= 0 &&
                           pixel.row < kPlotSize);
    }
    void showNothing() override {}
    void announce(const std::string& text) override { FUZZ_CHECK(!text.empty() && readable(text)); }
    void showMessage(const std::string& text) override { FUZZ_CHECK(!text.empty()); }
};

// The bytes of the input not yet read.
class Reader {
public:
    explicit Reader(std::string_view data) : data_(data) {}
    bool empty() const { return data_.empty(); }
    std::uint8_t byte() {
        if (data_.empty())
            return 0;
        const auto value = static_cast<std::uint8_t>(data_.front());
        data_.remove_prefix(1);
        return value;
    }
    std::string_view text(std::size_t length) {
        const std::string_view text = data_.substr(0, length);
        data_.remove_prefix(text.size());
        return text;
    }

private:
    std::string_view data_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    testing::TestWindow window;
    window.text(Field::Edit8) = "3";
    window.text(Field::Edit9) = "4";
    for (int field = 0; field < kFields && !rest.empty(); ++field) {
        const auto end = rest.find('\n');
        window.texts[static_cast<std::size_t>(field)] = std::string(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    Reader reader(rest);
    const std::uint8_t options = reader.byte();
    for (std::size_t bit = 0; bit < 3; ++bit)
        window.options[bit] = (options >> bit) & 1;
    const char separator = reader.empty() ? '.' : static_cast<char>(reader.byte());
    try {
        GRAFIC(window, separator);
    } catch (const PlotError&) {
        return 0; // the drawing command's own fuzzer checks these
    }
    if (!window.raster || !window.raster->drawing)
        return 0; // a message about a field: no picture to explore

    CheckingView view;
    SectionExplorer explorer(window.boxText, separator, view);
    explorer.pictureShown(*window.raster->drawing);
    explorer.open();
    double now = 0;
    for (int action = 0; action < kMostActions && !reader.empty(); ++action) {
        const std::uint8_t code = reader.byte();
        const int argument = code >> 4;
        switch (code & 15) {
        case 0:
            explorer.chooseFamily(static_cast<ExplorerFamily>(argument % 6));
            break;
        case 1:
            explorer.press(static_cast<ExplorerKey>(argument % 4), argument >= 8);
            break;
        case 2:
            explorer.moveToStop(static_cast<std::int16_t>(reader.byte() << 8 | reader.byte()));
            break;
        case 3:
            explorer.enterValue(reader.text(reader.byte() % 32));
            break;
        case 4: {
            const std::uint8_t family = reader.byte();
            explorer.openAt({static_cast<Family>(family % 6),
                             static_cast<std::int8_t>(reader.byte())});
            break;
        }
        case 5:
            explorer.play(now);
            break;
        case 6:
            now += argument * 0.37;
            explorer.tick(now);
            break;
        case 7:
            explorer.pause();
            break;
        case 8:
            explorer.close();
            break;
        case 9: { // the picture turned, drawn again, and the explorer told of it
            const double azimuth = reader.byte() * (360.0 / 256);
            const double elevation = (reader.byte() - 128) * (90.0 / 128);
            redrawInView(*window.raster, {ViewAngles{azimuth, elevation}, argument >= 8});
            explorer.pictureShown(*window.raster->drawing);
            break;
        }
        case 10: { // a plane's or a tangent point's own fields typed
            std::vector<std::string> texts;
            for (int field = 0; field < argument % 4; ++field)
                texts.emplace_back(reader.text(reader.byte() % 24));
            explorer.enterFields(texts);
            break;
        }
        case 11: { // a double-click on the picture, now and then beside it
            const int column = (reader.byte() << 8 | reader.byte()) % 520 - 10;
            const int row = (reader.byte() << 8 | reader.byte()) % 520 - 10;
            explorer.pickPoint(*window.raster, column, row);
            break;
        }
        default:
            explorer.open();
            break;
        }
        const std::optional<ExplorerState>& state = explorer.state();
        FUZZ_CHECK(state.has_value() == explorer.isOpen());
    }
    return 0;
}
