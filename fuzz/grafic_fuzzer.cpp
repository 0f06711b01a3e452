// The whole drawing command on arbitrary texts of the nine fields, options and separator.
//
// Input: up to nine field texts (Edit1 ... Edit9) separated by '\n' bytes. Fields left out
// keep their start-up texts, except the counts: "3" and "4", the fewest planes that still draw
// every pass, since a picture at the start-up counts costs ten times as much and short inputs
// are most of what the search tries. After the ninth '\n', an optional trailer: the low three
// bits of its first byte are the options (1 "Оси", 2 "z = z0", 4 "inv"; start-up: only
// "z = z0"), its bit 8 draws the picture again as lines (an SVG), which costs more than
// the raster, and its bit 16 turns on «Прямолинейные образующие»; its second byte is the
// locale's decimal separator (default '.'); its third the count of straight lines less one,
// modulo 100 (default 10); its fourth the view (bit 1 turned, bit 2 hidden lines; start-up:
// neither), and with bit 1 the next sixteen bytes the azimuth and the elevation as doubles
// (any finite ones: the elevation is held within -90 ... 90); anything after is ignored.
//
// Every run must end in exactly one way: a picture, a message about one field (emptied and
// focused), or one of the three error kinds; a turned view never stops at far axes. Fields
// change only by fill-in, count write-back and emptying; a picture holds only the colours of
// the passes, the axes and their letters and the straight lines, and the surface stays inside
// its frame. How long a run may take is libFuzzer's -timeout, set by run-fuzzers.sh from the
// largest counts.
#include "fuzz_check.h"
#include "grafic.h"
#include "number_text.h"
#include "palette.h"
#include "plot_errors.h"
#include "plot_parameters.h"
#include "plot_surface.h"
#include "plot_window.h"
#include "print_style.h"
#include "readout.h"
#include "rulings.h"
#include "svg_path_data.h"
#include "svg_picture.h"
#include "test_window.h"
#include "vector_picture.h"
#include "wide_double.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace saddleplot;

constexpr int kFields = 9;

std::size_t index(Field field) {
    return static_cast<std::size_t>(field);
}

struct Event {
    enum Kind { Set, Focus, Message, Transparent, Surface } kind;
    Field field = Field::Edit1;
    std::string text;
};

const testing::BoxText kBoxText;

// A new black raster. One buffer serves every run: a fresh megabyte each time would cost
// more than most drawings.
PlotSurface& newRaster() {
    static const PlotSurface blank(kBoxText);
    static PlotSurface raster(kBoxText);
    raster = blank;
    return raster;
}

// Records every call; holds no picture until the command asks for one.
class FuzzWindow : public PlotWindow {
public:
    std::array<std::string, kFields> texts;
    std::array<bool, 3> options{};
    std::int32_t rulingCount = 0;
    std::vector<Event> events;
    PlotSurface* raster = nullptr;
    DrawingView seen;

    std::string fieldText(Field field) const override { return texts[index(field)]; }
    DrawingView view() const override { return seen; }
    void setFieldText(Field field, const std::string& text) override {
        texts[index(field)] = text;
        events.push_back({Event::Set, field, text});
    }
    void focusField(Field field) override { events.push_back({Event::Focus, field, {}}); }
    void showMessage(const std::string& text) override {
        events.push_back({Event::Message, Field::Edit1, text});
    }
    bool optionChecked(Option option) const override {
        return options[static_cast<std::size_t>(option)];
    }
    std::int32_t rulings() const override { return rulingCount; }
    void setTransparent(bool transparent) override {
        events.push_back({Event::Transparent, Field::Edit1, transparent ? "1" : "0"});
    }
    PlotSurface& surface() override {
        events.push_back({Event::Surface, Field::Edit1, {}});
        if (!raster)
            raster = &newRaster();
        return *raster;
    }
};

struct Input {
    std::array<std::string, kFields> texts{"", "", "0", "0", "0", "", "", "3", "4"};
    std::array<bool, 3> options{false, true, false};
    bool asLines = false;
    std::int32_t rulings = 0; // «Прямолинейные образующие»: lines of each family, 0 for off
    char separator = '.';
    DrawingView view;
};

// A double from the eight bytes at `at`, any finite one; zero where they run out or are no
// number.
double angleOf(std::string_view bytes, std::size_t at) {
    double value = 0;
    if (bytes.size() >= at + sizeof value)
        std::memcpy(&value, bytes.data() + at, sizeof value);
    return std::isfinite(value) ? value : 0;
}

Input decode(std::string_view data) {
    Input input;
    for (int field = 0; field < kFields && !data.empty(); ++field) {
        const auto end = data.find('\n');
        input.texts[static_cast<std::size_t>(field)] = std::string(data.substr(0, end));
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    }
    if (!data.empty()) {
        for (std::size_t bit = 0; bit < 3; ++bit)
            input.options[bit] = (data[0] >> bit) & 1;
        input.asLines = (data[0] & 8) != 0;
        if (data.size() > 1)
            input.separator = data[1];
        if ((data[0] & 16) != 0) {
            input.rulings = data.size() > 2
                                ? 1 + static_cast<unsigned char>(data[2]) % kMostRulings
                                : kDefaultRulings;
        }
        if (data.size() > 3) {
            input.view.hiddenLines = (data[3] & 2) != 0;
            if ((data[3] & 1) != 0)
                input.view.turned = ViewAngles{angleOf(data, 4), angleOf(data, 12)};
        }
    }
    return input;
}

// What the user sees of each field once the empty and unfinished texts are filled in.
std::array<std::string, kFields> filledIn(std::array<std::string, kFields> texts) {
    struct Row {
        std::vector<std::string> unfinished;
        std::string text;
    };
    static const Row rows[kFields] = {
        {{"", ".", ","}, "1"},
        {{"", ".", ","}, "1"},
        {{"", ".", ",", "-"}, "0"},
        {{"", ".", ",", "-"}, "0"},
        {{"", ".", ",", "-"}, "0"},
        {{"", ".", ",", "-"}, "1"},
        {{"", ".", ",", "-"}, "-1"},
        {{""}, "41"},
        {{""}, "40"},
    };
    for (std::size_t f = 0; f < kFields; ++f) {
        const auto& u = rows[f].unfinished;
        if (std::find(u.begin(), u.end(), texts[f]) != u.end())
            texts[f] = rows[f].text;
    }
    return texts;
}

// The counts as written back: the odd number of planes across Ox and the even number across
// Oz that are drawn, the next one toward zero where the typed number does not fit.
std::string planesAcrossOx(std::int64_t n) {
    return std::to_string(n % 2 != 0 ? n : (n > 0 ? n - 1 : n + 1));
}
std::string planesAcrossOz(std::int64_t n) {
    return std::to_string(n % 2 == 0 ? n : (n > 0 ? n - 1 : n + 1));
}

enum class ErrorKind { None, Conversion, Overflow, Invalid };

struct Reading {
    ErrorKind error = ErrorKind::None;
    std::string message;
    std::array<std::string, kFields> texts; // after fill-in and, if all converts, write-back
};

// The fields converted in order; the first that fails is the error the command must raise.
Reading expectedReading(const Input& input) {
    Reading reading;
    reading.texts = filledIn(input.texts);
    auto& t = reading.texts;
    try {
        double values[7];
        for (std::size_t f = 0; f < 7; ++f) {
            values[f] = parseRealField(t[f], input.separator);
            // P and Q are differences that must still fit a double; a difference of doubles
            // overflows in double arithmetic exactly where its rounded value leaves the range
            if ((f == 5 || f == 6) && std::isinf(values[f] - values[f == 5 ? 2 : 4]))
                throw FloatingPointOverflow();
        }
        const std::int64_t acrossOx = parseCountField(t[7]);
        const std::int64_t acrossOz = parseCountField(t[8]);
        t[7] = planesAcrossOx(acrossOx);
        t[8] = planesAcrossOz(acrossOz);
    } catch (const ConversionError& error) {
        reading.error = ErrorKind::Conversion;
        reading.message = error.message();
    } catch (const FloatingPointOverflow& error) {
        reading.error = ErrorKind::Overflow;
        reading.message = error.message();
    }
    return reading;
}

// The messages of the checks and the field each one empties.
std::optional<Field> fieldOfMessage(const std::string& message) {
    static const std::pair<std::string, Field> kMessages[] = {
        {"Введите a>0 ", Field::Edit1},
        {"Введите b>0 ", Field::Edit2},
        {"Введите уравнение сечения x=p:  p > ", Field::Edit6},
        {"Введите уравнение сечения z=q:  q < ", Field::Edit7},
        {"Введите целое число не меньше 3 ", Field::Edit8},
        {"Введите целое число не больше 1001 ", Field::Edit8},
        {"Введите целое число не меньше 2  ", Field::Edit9},
        {"Введите целое число не больше 1000 ", Field::Edit9},
    };
    for (const auto& [text, field] : kMessages) {
        const bool withNumber = field == Field::Edit6 || field == Field::Edit7;
        if (withNumber ? message.starts_with(text) && message.size() > text.size()
                       : message == text)
            return field;
    }
    return std::nullopt;
}

// Whether a section across Ox may be narrower than the smallest normal double: its samples
// then start from a half-width rounded to a few units of the last place, and their heights,
// formed from that half-width, can land well below the plane z = Q.
bool hasSubnormalHalfWidth(const std::array<std::string, kFields>& drawnTexts, char separator) {
    FuzzWindow window;
    window.texts = drawnTexts;
    const std::optional<PlotParameters> p = readPlotParameters(window, separator);
    FUZZ_CHECK(p && window.texts == drawnTexts); // the drawn texts read back unchanged
    const WideDouble narrowest = WideDouble(p->B) * sqrt(-WideDouble(p->Q)); // at x = 0
    return narrowest.exponent() < -1022;
}

// Only the colours of the passes, and of the axes and their letters and the straight lines when
// asked for. The surface proper maps into columns and rows 10 ... 490, so without axes the
// margin stays black; the straight lines lie on the drawn region, but may round a pixel beyond
// it where its sliver is narrower than a pixel.
// A quarter of a million pixels a run: not worth coverage guards.
__attribute__((no_sanitize("coverage"))) void
checkPicture(const PlotSurface& raster, const Input& input, bool redMayLeaveFrame) {
    const auto [axes, highlighted, transparent] = input.options;
    const Rgb lines =
        highlighted ? (transparent ? colors::kBlue : colors::kYellow) : colors::kGreen;
    const Palette palette = paletteFor(PaletteChoice::Standard, transparent);
    constexpr int kFirst = 10, kLast = 490; // pixels, the frame of the surface
    const Rgb* pixel = raster.pixels().data();
    for (int row = 0; row < kPlotSize; ++row) {
        for (int column = 0; column < kPlotSize; ++column) {
            const Rgb colour = *pixel++;
            if (colour == colors::kBlack)
                continue;
            if (axes && colour == colors::kWhite)
                continue; // the axes, and their letters: white boxes marked black
            if (input.rulings > 0 &&
                (colour == palette.rulingsFirst || colour == palette.rulingsSecond)) {
                FUZZ_CHECK(column >= kFirst - 1 && column <= kLast + 1 && row >= kFirst - 1 &&
                           row <= kLast + 1);
                continue;
            }
            FUZZ_CHECK(colour == colors::kRed || colour == colors::kGreen ||
                       colour == colors::kAqua || colour == lines);
            const bool inFrame =
                column >= kFirst && column <= kLast && row >= kFirst && row <= kLast;
            FUZZ_CHECK(inFrame || (colour == colors::kRed && redMayLeaveFrame));
        }
    }
}

// Whatever the values, every curve of the picture can be told (a text without "nan", a plane for
// every curve but the axes), and, when asked, the picture can be drawn as lines, raising where
// the raster raised, writing no number that is not one and no path an editor cannot read.
__attribute__((no_sanitize("coverage"))) void
checkExplanations(const PlotSurface& raster, const Input& input, bool axesRaised) {
    FUZZ_CHECK(raster.drawing.has_value());
    std::vector<bool> told(std::size_t{1} << 16);
    for (CurveCode code : raster.curveCodes()) {
        const std::optional<Curve> curve = curveOfCode(code);
        if (!curve || told[code])
            continue;
        told[code] = true;
        const SectionReadout readout = describeCurve(*curve, *raster.drawing, input.separator);
        FUZZ_CHECK(!readout.text.empty() && readout.text.find("nan") == std::string::npos);
        FUZZ_CHECK(readout.plane.has_value() == (factsOf(curve->family).plane != 0));
        FUZZ_CHECK(readout.line.has_value() == rulingOf(*curve, *raster.drawing).has_value());
    }
    if (!input.asLines)
        return;
    const testing::BoxText boxText;
    try {
        const VectorPicture picture = vectorPicture(*raster.drawing, boxText);
        const std::string svg = svgDocument(picture);
        FUZZ_CHECK(!axesRaised && svg.ends_with("</svg>\n"));
        const auto hiding = static_cast<std::size_t>(
            std::count_if(picture.curves.begin(), picture.curves.end(),
                          [](const VectorCurve& curve) { return !curve.hidden.empty(); }));
        FUZZ_CHECK(input.view.hiddenLines || hiding == 0);
        FUZZ_CHECK(svg.find("nan") == std::string::npos && svg.find("inf") == std::string::npos);
        // every path reads back as an editor reads it, a subpath for each branch
        const std::vector<std::string_view> paths = testing::pathDataOf(svg);
        FUZZ_CHECK(paths.size() == picture.curves.size());
        for (std::size_t c = 0; c < paths.size(); ++c) {
            const auto branches = testing::PathDataReader(paths[c]).read();
            FUZZ_CHECK(branches && branches->size() == picture.curves[c].branches.size());
        }
        // the print style: the same curves, what the surface hides after each that it hides,
        // and a caption of the user's numbers, whatever they are
        const PrintSheet sheet = printSheet(*raster.drawing, input.separator);
        const std::string print = svgDocument(picture, sheet);
        FUZZ_CHECK(print.ends_with("</svg>\n") && print.find("nan") == std::string::npos);
        const std::vector<std::string_view> printPaths = testing::pathDataOf(print);
        FUZZ_CHECK(printPaths.size() == paths.size() + hiding + sheet.legend.size());
        if (hiding == 0)
            FUZZ_CHECK(std::equal(paths.begin(), paths.end(), printPaths.begin()));
        for (const PrintText& text : sheet.caption)
            FUZZ_CHECK(text.pixelSize > 0 && text.text.find("nan") == std::string::npos);
    } catch (const InvalidFloatingPointOperation&) {
        FUZZ_CHECK(axesRaised);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input = decode(std::string_view(reinterpret_cast<const char*>(data), size));
    const Reading expected = expectedReading(input);

    FuzzWindow window;
    window.texts = input.texts;
    window.options = input.options;
    window.rulingCount = input.rulings;
    window.seen = input.view;
    ErrorKind error = ErrorKind::None;
    std::string errorText;
    try {
        GRAFIC(window, input.separator);
    } catch (const ConversionError& e) {
        error = ErrorKind::Conversion, errorText = e.message();
    } catch (const FloatingPointOverflow& e) {
        error = ErrorKind::Overflow, errorText = e.message();
    } catch (const InvalidFloatingPointOperation& e) {
        error = ErrorKind::Invalid, errorText = e.message();
    } // anything else escapes: libFuzzer reports it

    const auto count = [&](Event::Kind kind) {
        return std::count_if(window.events.begin(), window.events.end(),
                             [kind](const Event& e) { return e.kind == kind; });
    };
    const auto messages = count(Event::Message);
    const auto surfaces = count(Event::Surface);
    FUZZ_CHECK(messages <= 1 && surfaces <= 1);
    FUZZ_CHECK(count(Event::Focus) == messages);

    // A conversion error, or an overflow while converting, is the first field's.
    if (expected.error != ErrorKind::None) {
        FUZZ_CHECK(error == expected.error && errorText == expected.message);
        FUZZ_CHECK(messages == 0 && surfaces == 0);
        FUZZ_CHECK(window.texts == expected.texts);
        return 0;
    }

    std::array<std::string, kFields> texts = expected.texts;
    if (messages == 1) {
        // message, then the field emptied, then focused, and nothing after
        FUZZ_CHECK(error == ErrorKind::None && surfaces == 0);
        const auto& e = window.events;
        FUZZ_CHECK(e.size() >= 3);
        const Event& message = e[e.size() - 3];
        const Event& emptied = e[e.size() - 2];
        const Event& focused = e[e.size() - 1];
        const std::optional<Field> field = fieldOfMessage(message.text);
        FUZZ_CHECK(message.kind == Event::Message && field);
        FUZZ_CHECK(emptied.kind == Event::Set && emptied.field == *field && emptied.text.empty());
        FUZZ_CHECK(focused.kind == Event::Focus && focused.field == *field);
        texts[index(*field)].clear();
        FUZZ_CHECK(window.texts == texts);
        return 0;
    }

    FUZZ_CHECK(window.texts == texts);
    switch (error) {
    case ErrorKind::Conversion:
        FUZZ_CHECK(false); // only the fields convert
        break;
    case ErrorKind::Overflow: // of a frame constant, before any pixel
        FUZZ_CHECK(surfaces == 0);
        return 0;
    case ErrorKind::Invalid: // only an axis end beyond the 64-bit range, in the oblique view
        FUZZ_CHECK(input.options[0] && surfaces == 1 && input.view == DrawingView{});
        break;
    case ErrorKind::None:
        FUZZ_CHECK(surfaces == 1);
        break;
    }
    FUZZ_CHECK(window.raster != nullptr);
    const auto transparent =
        std::find_if(window.events.begin(), window.events.end(),
                     [](const Event& e) { return e.kind == Event::Transparent; });
    FUZZ_CHECK(transparent != window.events.end() &&
               transparent->text == (input.options[2] ? "1" : "0"));
    checkPicture(*window.raster, input, hasSubnormalHalfWidth(texts, input.separator));
    checkExplanations(*window.raster, input, error == ErrorKind::Invalid);
    return 0;
}
