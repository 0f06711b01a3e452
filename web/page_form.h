// The main window on a web page: the handlers of its fields, options and draw button, of the
// picture, its menu and the section explorer's panel, which the page's modules wire to their
// events as the window connects its widgets; what each does is the form's (form/).
#pragma once

#include "canvas_text.h"
#include "form_handlers.h"
#include "page.h"
#include "page_explorer.h"
#include "page_image.h"
#include "page_plot_window.h"
#include "plot_window.h"
#include "print_style.h"
#include "view_turning.h"

#include <emscripten/val.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace saddleplot {

// What the handlers need of the page they ask of the JavaScript object `page` (web/page.js),
// through Page. Fields and options are numbered from 0 (Edit1 is 0, CheckBox1 is 0); a number
// out of range is ignored.
class PageForm {
public:
    // localeSeparator: the decimal separator of the browser's language, read at start-up.
    PageForm(emscripten::val page, const std::string& localeSeparator);

    void Button1Click();
    void EditChange(int field);
    void CheckBoxChange(int option);
    // The palette item of the picture's menu, toggled: the page remembers the choice.
    void PaletteChange();
    // «Прямолинейные образующие» toggled, or their count changed while shown.
    void RulingsChange();
    // A key going down in a field (see keyDownCharacter), and text about to be typed into it.
    // Each answers true to swallow it.
    bool EditKeyDown(int field, const std::u32string& key, const std::u32string& code, bool ctrl,
                     bool alt);
    bool EditTextTyped(int field, const std::u32string& text);
    // The pointer over the picture, at a pixel: moving, resting a moment (when a tooltip would
    // show), leaving it and pressing a button on it.
    void Image2MouseMove(int column, int row);
    void Image2MouseRest(int column, int row);
    void Image2MouseLeave();
    void Image2MouseDown();
    // A tap of a finger on the picture: the readout of the curve under it, or none.
    void Image2Tap(int column, int row);
    // The picture from the keyboard: it took the focus (its current curve lit and told), a
    // key went down on it (true when the walk took it: the arrows, Home and End), the focus
    // left it (the keys' readout goes); where the picture's menu opens from the keyboard,
    // {column, row} of a pixel on the current curve, or null without a picture.
    bool Image2Focus();
    bool Image2Key(const std::string& key);
    void Image2Blur();
    emscripten::val Image2MenuPlace();
    // The picture turned: a drag across it, with the button or a finger, from where it pressed
    // (in the picture's pixels, fractions and all) to where it is now, true once it turns the
    // picture rather than being a click; Ctrl with an arrow while it has the focus, by the
    // browser's key value, true when the key turns it; back to the oblique view; hidden lines
    // on or off, and whether they are (the menu's check mark).
    void PictureTurnStart(double column, double row);
    bool PictureTurnTo(double column, double row);
    void PictureTurnEnd();
    bool PictureTurnKey(const std::string& key);
    void DefaultView();
    void HiddenLines(bool hidden);
    bool HiddenLinesShown() const { return image_.model().view().hiddenLines; }
    // The picture as an SVG file's text, byte for byte what saddleplot-render writes for the
    // same values; empty with no picture, or when drawing it raised (then the error report
    // has shown it).
    std::string PictureSvg();
    // The same in the print style, what saddleplot-render --style print writes with the page's
    // decimal mark.
    std::string PicturePrintSvg();
    // The printable set of worksheets (page_worksheet.h) with the page's decimal separator.
    emscripten::val WorksheetSet(int count, const std::string& seed, const std::string& kinds);

    // The section explorer's panel: opened from the picture's menu or by Ctrl+E (false without
    // a picture), or by a double click or a double tap at a pixel, as the form decides
    // (doubleClickPicture: false away from the curves and on an axis); closed by its button.
    bool ExplorerOpen();
    bool ExplorerOpenAt(int column, int row);
    // By Enter on the picture, at its current curve (false for an axis, or without a picture).
    bool ExplorerOpenAtCurrent();
    void ExplorerClose();
    // Its controls: the family by its place in kExplorerFamilies, the slider at a stop, the
    // field's text, the family's own fields' texts (a line each), a key going down in the panel
    // (its key value, as the browser names it; true when the explorer took it), «Пуск» and «Пауза»,
    // and a frame while it sweeps. `now` is a steady clock in seconds.
    void ExplorerFamily(int family);
    void ExplorerStop(int stop);
    void ExplorerValue(const std::string& text);
    void ExplorerFields(const std::string& texts);
    bool ExplorerKey(const std::string& key, bool shift);
    void ExplorerPlay(double now);
    void ExplorerPause();
    void ExplorerTick(double now);
    bool ExplorerPlaying() { return explorer_.explorer().playing(); }
    // The section the panel shows as an SVG file's text, byte for byte what saddleplot-render
    // --section writes for the same plane with the page's decimal mark; empty while it shows
    // none (closed, no picture, or a plane beyond the double range).
    std::string SectionSvg();
    // The same view as a PNG of the saddleplot-render --section kind holds it, its caption
    // under it, in the page's letters: {width, height, pixels} with the pixels as RGBA bytes
    // of the core's memory, to be used at once; no width while it shows none.
    emscripten::val SectionRaster();
    bool SectionShown() const;
    // The section shown, heard (section_sound.h): its samples, left and right interleaved, as
    // an Int16Array to copy at once; empty while no section is shown.
    emscripten::val SectionSound();

    // Whether an item of the picture's menu (its PictureItem's number) is enabled now, with the
    // picture filling the screen or not; false for a number out of range.
    bool PictureItemEnabled(int item, bool fullScreen) const;
    // Whether a picture is shown, to save or copy; and whether the program has stopped after
    // an error report's Cancel.
    bool HasPicture() const { return image_.model().hasRaster(); }
    bool Stopped() const { return stopped_; }

private:
    std::string pictureSvg(PictureStyle style);
    void changeView(const DrawingView& view);
    // Every handler runs through here: an error that escapes one is shown in the error
    // report; OK carries on, Cancel stops the program. Afterwards the canvas shows the raster.
    void handle(const std::function<void()>& handler);

    const Page page_;
    const char decimalSeparator_;
    CanvasText canvasText_;
    PageImage image_;
    PageExplorer explorer_;
    PagePlotWindow controls_{page_, image_, explorer_};
    FormHandlers handlers_{controls_, controls_, decimalSeparator_};
    ViewDrag drag_;
    bool stopped_ = false;
    std::vector<std::uint8_t> sectionRgba_; // the saved view's pixels, as last asked for
    std::vector<std::int16_t> sound_;       // the samples last handed to the page
};

} // namespace saddleplot
