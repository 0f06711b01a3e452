// The page's handlers: the form's events carried to the form's handlers, the picture model and
// the section explorer, each under the error report's guard. Page (WebAssembly).
#include "page_form.h"

#include "error_report.h"
#include "key_action.h"
#include "number_text.h"
#include "page_keys.h"
#include "page_worksheet.h"
#include "picture_menu.h"
#include "rgba_layer.h"
#include "section_sound.h"
#include "section_view.h"
#include "section_view_raster.h"
#include "svg_picture.h"
#include "vector_picture.h"

namespace saddleplot {

// Carries the page's events into the core: arguments become fields, keys and pixels, then a lambda
// runs through handle, which guards it and afterwards refreshes the canvas. Answers that depend on
// the lambda are captured locals with a default set beforehand, so one that raised, or was skipped
// after the program stopped, leaves that default. The picture model in image_ is the shared state:
// drawing and turning change it, while the exports read the drawing kept with its raster. Members
// are built in the header's order, since later ones hold references to page_, image_ and
// explorer_.
PageForm::PageForm(emscripten::val page, const std::string& localeSeparator)
    : page_(std::move(page)), decimalSeparator_(decimalSeparatorFrom(localeSeparator)),
      canvasText_(page_), image_(page_, canvasText_, decimalSeparator_),
      explorer_(page_, canvasText_, decimalSeparator_) {}

void PageForm::Button1Click() {
    handle([this] { handlers_.drawPlot(); });
}

// Any change of an input makes the picture belong to other inputs.
void PageForm::EditChange(int field) {
    if (fieldAt(field))
        handle([this] { handlers_.clearPlot(); });
}

void PageForm::CheckBoxChange(int option) {
    if (optionAt(option))
        handle([this] { handlers_.clearPlot(); });
}

// The picture is in the other colours.
void PageForm::PaletteChange() {
    handle([this] { handlers_.clearPlot(); });
}

// The picture shows the straight lines, or not, or as many.
void PageForm::RulingsChange() {
    handle([this] { handlers_.clearPlot(); });
}

// A false answer leaves the key to the browser: a plain letter has no character here, so it passes
// and is judged later, in EditTextTyped, as text.
bool PageForm::EditKeyDown(int field, const std::u32string& key, const std::u32string& code,
                           bool ctrl, bool alt) {
    const auto edit = fieldAt(field);
    const auto character = keyDownCharacter(key, code, ctrl, alt);
    if (!edit || !character)
        return false;
    bool swallowed = false;
    // Backspace and Ctrl+H both give character 8, so the flag goes by the key's name to tell them
    // apart; Ctrl+Backspace sets it too, with character 127.
    handle([&] { swallowed = handlers_.filterKey(*edit, *character, key == U"Backspace"); });
    return swallowed;
}

bool PageForm::EditTextTyped(int field, const std::u32string& text) {
    const auto edit = fieldAt(field);
    if (!edit || text.empty())
        return false;
    bool swallowed = false;
    // Typed text is inserted by the field itself, a backspace character too.
    handle([&] { swallowed = handlers_.filterKey(*edit, characterOfText(text), true); });
    return swallowed;
}

void PageForm::Image2MouseMove(int column, int row) {
    handle([&] { image_.model().pointerMoved(column, row); });
}

void PageForm::Image2MouseRest(int column, int row) {
    handle([&] { image_.model().pointerRested(column, row); });
}

// Leaving the picture hides the tooltip, and so does a click; the highlight goes with it.
void PageForm::Image2MouseLeave() {
    handle([this] { image_.model().dropReadout(); });
}

void PageForm::Image2MouseDown() {
    handle([this] { image_.model().dropReadout(); });
}

// A finger has no pointer to rest: a tap on a curve reads it, a tap beside the curves puts
// the readout away.
void PageForm::Image2Tap(int column, int row) {
    handle([&] {
        PictureModel& model = image_.model();
        if (model.curveNear(column, row)) {
            // A curve under the finger gets the mouse's two events in the mouse's order, a move
            // and then a rest at the same pixel.
            model.pointerMoved(column, row);
            model.pointerRested(column, row);
        } else {
            model.dropReadout();
        }
    });
}

void PageForm::PictureTurnStart(double column, double row) {
    // Only a picture turns: there is nothing to drag across an empty one.
    if (image_.model().hasRaster())
        drag_.press(column, row, image_.model().view());
}

// The answer comes from the drag, not from the redraw: a move that gives no new view draws
// nothing, yet still answers true if the picture is already being turned.
bool PageForm::PictureTurnTo(double column, double row) {
    if (const std::optional<DrawingView> view = drag_.moveTo(column, row))
        changeView(*view);
    return drag_.turning();
}

void PageForm::PictureTurnEnd() {
    drag_.release();
}

bool PageForm::PictureTurnKey(const std::string& key) {
    const std::optional<TurnKey> turn = turnKeyOf(key);
    if (!turn)
        return false;
    // An arrow is taken even with no picture, only nothing is turned. Each press works from the
    // view as it stands, so one press builds on another.
    if (image_.model().hasRaster())
        changeView(turnedByKey(image_.model().view(), *turn));
    return true;
}

void PageForm::DefaultView() {
    changeView(defaultViewOf(image_.model().view()));
}

// A way of seeing the same picture, not another picture: it is drawn again at once.
void PageForm::HiddenLines(bool hidden) {
    changeView(withHiddenLines(image_.model().view(), hidden));
}

bool PageForm::PictureItemEnabled(int item, bool fullScreen) const {
    if (item < 0 || item >= static_cast<int>(kPictureMenu.size()))
        return false;
    return itemEnabled(static_cast<PictureItem>(item), {HasPicture(), fullScreen});
}

void PageForm::changeView(const DrawingView& view) {
    handle([&] { handlers_.changeView(view); });
}

bool PageForm::Image2Focus() {
    bool lit = false;
    handle([&] { lit = image_.model().focusTaken(); });
    return lit;
}

bool PageForm::Image2Key(const std::string& key) {
    const auto walk = pictureKeyOf(key);
    if (!walk)
        return false;
    handle([&] { image_.model().pressKey(*walk); });
    return true;
}

void PageForm::Image2Blur() {
    handle([this] { image_.model().dropReadout(); });
}

// Null stands for a current curve without a pixel to give, and also for a handler that raised or a
// stopped program.
emscripten::val PageForm::Image2MenuPlace() {
    std::optional<Pixel> pixel;
    handle([&] { pixel = image_.model().currentCurvePixel(); });
    if (!pixel)
        return emscripten::val::null();
    emscripten::val place = emscripten::val::object();
    place.set("column", static_cast<int>(pixel->column));
    place.set("row", static_cast<int>(pixel->row));
    return place;
}

bool PageForm::ExplorerOpenAtCurrent() {
    bool opened = false;
    handle([&] {
        const auto curve = image_.model().currentCurve();
        opened = curve && explorer_.explorer().openAt(*curve);
    });
    return opened;
}

bool PageForm::ExplorerOpen() {
    bool opened = false;
    handle([&] {
        SectionExplorer& explorer = explorer_.explorer();
        opened = explorer.hasPicture();
        if (opened)
            explorer.open();
    });
    return opened;
}

bool PageForm::ExplorerOpenAt(int column, int row) {
    // Lends doubleClickPicture the explorer and the raster for one call. It holds bare references,
    // so it must not outlive the lambda in which the raster was fetched.
    struct Explorer : PictureExplorer {
        SectionExplorer& explorer;
        const PlotSurface& raster;
        Explorer(SectionExplorer& explorer, const PlotSurface& raster)
            : explorer(explorer), raster(raster) {}
        bool pickPoint(Pixel at) override {
            return explorer.pickPoint(raster, static_cast<int>(at.column),
                                      static_cast<int>(at.row));
        }
        bool openAt(Curve curve) override { return explorer.openAt(curve); }
    };
    bool opened = false;
    handle([&] {
        const PlotSurface* raster = image_.model().raster();
        if (!raster)
            return;
        Explorer explorer(explorer_.explorer(), *raster);
        opened = doubleClickPicture(image_.model().curveNear(column, row), {column, row}, explorer);
    });
    return opened;
}

void PageForm::ExplorerClose() {
    handle([this] { explorer_.explorer().close(); });
}

void PageForm::ExplorerFamily(int family) {
    if (family >= 0 && family < static_cast<int>(kExplorerFamilies.size()))
        handle([&] {
            // The enum is qualified because inside the class ExplorerFamily names this method.
            explorer_.explorer().chooseFamily(static_cast<saddleplot::ExplorerFamily>(family));
        });
}

void PageForm::ExplorerFields(const std::string& texts) {
    std::vector<std::string> fields;
    // Splits at each line feed and keeps empty pieces, so that a text's place is not lost: lines
    // holding 2, nothing and 5 give three texts, the second empty, and an empty string gives one
    // empty text.
    for (std::size_t from = 0;;) {
        const std::size_t end = texts.find('\n', from);
        // On the last line end is npos, and substr cuts the huge count down to what is left. After
        // a closing line feed from equals the length, which substr allows, giving an empty piece.
        fields.push_back(texts.substr(from, end - from));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    handle([&] { explorer_.explorer().enterFields(fields); });
}

void PageForm::ExplorerStop(int stop) {
    handle([&] { explorer_.explorer().moveToStop(stop); });
}

void PageForm::ExplorerValue(const std::string& text) {
    handle([&] { explorer_.explorer().enterValue(text); });
}

bool PageForm::ExplorerKey(const std::string& key, bool shift) {
    const auto explorerKey = explorerKeyOf(key);
    if (!explorerKey)
        return false;
    bool taken = false;
    handle([&] { taken = explorer_.explorer().press(*explorerKey, shift); });
    return taken;
}

void PageForm::ExplorerPlay(double now) {
    handle([&] { explorer_.explorer().play(now); });
}

void PageForm::ExplorerPause() {
    handle([this] { explorer_.explorer().pause(); });
}

void PageForm::ExplorerTick(double now) {
    handle([&] { explorer_.explorer().tick(now); });
}

std::string PageForm::PictureSvg() {
    return pictureSvg(PictureStyle::Screen);
}

std::string PageForm::PicturePrintSvg() {
    return pictureSvg(PictureStyle::Print);
}

emscripten::val PageForm::WorksheetSet(int count, const std::string& seed,
                                       const std::string& kinds) {
    // Null remains only when the handler raised or the program has stopped. A count, seed or kind
    // that is refused comes back as an object with its error text.
    emscripten::val set = emscripten::val::null();
    handle([&] { set = worksheetSet(count, seed, kinds, decimalSeparator_, canvasText_); });
    return set;
}

std::string PageForm::pictureSvg(PictureStyle style) {
    std::string svg;
    handle([&] {
        const PlotSurface* raster = image_.model().raster();
        if (!raster || !raster->drawing)
            return;
        const VectorPicture picture = vectorPicture(*raster->drawing, canvasText_);
        svg = style == PictureStyle::Print
                  ? svgDocument(picture, printSheet(*raster->drawing, decimalSeparator_))
                  : svgDocument(picture);
    });
    return svg;
}

// Past the double range the explorer shows a message and no plane.
bool PageForm::SectionShown() const {
    const std::optional<ExplorerState>& state = explorer_.explorer().state();
    // The section exports test this before they dereference the state, so it must stay false while
    // the state is empty.
    return state && state->enabled.saves;
}

// Drawn again from the picture's drawing: the explorer keeps only the view's pixels.
std::string PageForm::SectionSvg() {
    std::string svg;
    handle([&] {
        const PlotSurface* raster = image_.model().raster();
        if (!SectionShown() || !raster || !raster->drawing)
            return;
        const ExplorerState& state = *explorer_.explorer().state();
        svg = svgDocument(savedExplorerView(*raster->drawing, state, decimalSeparator_));
    });
    return svg;
}

emscripten::val PageForm::SectionRaster() {
    emscripten::val raster = emscripten::val::object();
    handle([&] {
        const PlotSurface* picture = image_.model().raster();
        if (!SectionShown() || !picture || !picture->drawing)
            return;
        const ExplorerState& state = *explorer_.explorer().state();
        const ViewRaster view = rasterizeSectionView(
            savedExplorerView(*picture->drawing, state, decimalSeparator_), canvasText_);
        // The bytes go into a member because the page gets a view of them, not a copy: a local
        // buffer would be gone on return. The next call writes over them, and growth of the
        // WebAssembly memory detaches the view.
        putOpaqueRgba(sectionRgba_, view.pixels);
        // The size is set only once the view is rasterized, so a failure on the way leaves an
        // object with no width.
        raster.set("width", view.width);
        raster.set("height", view.height);
        raster.set("pixels", emscripten::val(emscripten::typed_memory_view(sectionRgba_.size(),
                                                                           sectionRgba_.data())));
    });
    return raster;
}

emscripten::val PageForm::SectionSound() {
    // Cleared first, so that a closed section or an error gives an empty array and not the
    // previous section's samples.
    sound_.clear();
    handle([&] {
        const PlotSurface* raster = image_.model().raster();
        if (!SectionShown() || !raster || !raster->drawing)
            return;
        const ExplorerState& state = *explorer_.explorer().state();
        sound_ =
            sectionSound(explorerSectionView(*raster->drawing, state, decimalSeparator_)).samples;
    });
    return emscripten::val(emscripten::typed_memory_view(sound_.size(), sound_.data()));
}

// Runs one handler to its end, so lambdas may capture locals by reference. After an ignored error
// the program goes on and the canvas is refreshed as after a success; once stopped, every later
// call returns without running anything.
void PageForm::handle(const std::function<void()>& handler) {
    if (stopped_)
        return;
    runGuarded(handler, [this](std::string_view message) {
        image_.update(); // what the failed command painted shows behind the report
        if (!page_.errorReportIgnored(errorReportText(message))) {
            // Set before the page is told, so that a handler called while the program is being
            // stopped already finds it stopped.
            stopped_ = true;
            page_.stopProgram();
        }
    });
    if (!stopped_)
        image_.update();
}

} // namespace saddleplot
