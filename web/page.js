// The page's module: starts the core and wires the form's events to its handlers, as the
// window connects its widgets. `page` is everything the core asks of the page; the core
// decides everything else (web/page_form.h).
import createCore from "./saddleplot-core.js";

const kPlotSize = 500; // pixels, width and height of the plot image
const kHelpPage = "help/help.htm";
const kPictureFile = "saddle"; // .png or .svg
const kSectionFile = "section"; // the explorer's view: .png or .svg
const kPaletteKey = "saddleplot.palette"; // in localStorage: "colour-blind" or "standard"
// The readout shows as the window's tooltips do: once the pointer has rested on the picture a
// moment; then, while one has shown in the last two seconds, as soon as the pointer stops, so
// that curve after curve can be read. On every move it would flicker over the web of curves.
const kRestDelay = 700; // ms
const kAwakeRestDelay = 20;
const kAwakeFor = 2000;
// A touch screen has no right button: a finger held on the picture opens its menu, unless the
// browser takes the finger over for scrolling first.
const kLongPress = 500; // ms
// A finger that lifts within kLongPress and at most this far from where it pressed taps; a
// second tap as near within kDoubleTap is a double tap.
const kTapSlop = 10; // CSS pixels
const kDoubleTap = 400; // ms
const kNoPicture = "Рисунка нет: постройте график."; // where the explorer's equation stands

const control = (id) => document.getElementById(id);
const form1 = control("Form1");
const edits = Array.from({ length: 9 }, (_, i) => control(`Edit${i + 1}`));
const checkBoxes = [1, 2, 3].map((i) => control(`CheckBox${i}`));
const picture = control("Picture"); // the canvases, the one thing shown in full-screen mode
const image = control("Image2");
const canvas = image.getContext("2d");
const highlight = control("Highlight").getContext("2d");
const planeHighlight = control("PlaneHighlight").getContext("2d");
const menu = control("PictureMenu");
const paletteItem = control("ColourBlindPalette");
const fullScreenItem = control("FullScreen");
const readout = control("Readout");
const explorer = control("Explorer");
const explorerFamily = control("ExplorerFamily");
const explorerSlider = control("ExplorerSlider");
const explorerValue = control("ExplorerValue");
const explorerPlay = control("ExplorerPlay");
const sectionView = control("SectionView");
const sectionMenu = control("SectionMenu");
const sectionMenuButton = control("SectionMenuButton");
const explorerControls = [explorerFamily, explorerSlider, explorerValue, explorerPlay,
                          sectionMenuButton];
// Where the axis letters are set before the core copies them into its raster.
const letters = document.createElement("canvas").getContext("2d", { willReadFrequently: true });

let form = null; // the core's handlers, which also know whether a picture is shown
// The pointer over the picture: its pixel, its place where the readout floats (see placeOf)
// and when it stopped there.
let pointer = null;
let restTimer = 0;
let hintTimer = 0;
let longPressTimer = 0;
let awakeUntil = 0; // performance.now() until which the readout shows at once
let touchStart = null; // a finger on the picture: where and when it pressed
let lastTap = null; // the last tap on the picture: where and when, for a double tap
let explorerTexts = null; // the explorer's captions, from the core
let explorerOpener = null; // what had the focus before the explorer opened
let sweepFrame = 0; // the animation frame requested while the explorer sweeps

// The decimal separator of the browser's language.
function localeSeparator() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    return parts.find((part) => part.type === "decimal")?.value ?? ".";
}

const page = {
    fieldText: (field) => edits[field].value,
    // As in the window, a rewrite raises the field's change event.
    setFieldText(field, text) {
        edits[field].value = text;
        form.EditChange(field);
    },
    focusField: (field) => edits[field].focus(),
    // Modal: both return once the user has answered.
    showMessage: (text) => alert(text),
    errorReportIgnored: (text) => confirm(text),
    optionChecked: (option) => checkBoxes[option].checked,
    colourBlindPalette: () => paletteItem.getAttribute("aria-checked") === "true",

    // rgba: a view of the core's memory, used at once (see web/page_image.cpp).
    showPicture(rgba, description) {
        canvas.putImageData(imageOf(rgba), 0, 0);
        image.setAttribute("aria-description", description);
    },
    clearPicture() {
        canvas.clearRect(0, 0, kPlotSize, kPlotSize);
        image.setAttribute("aria-description", "");
    },

    // The readout of a curve, and where no curve is near, the core's hint of how the picture
    // is used: only after a full rest, never in the moment the pointer passes between curves.
    showReadout(text) {
        clearTimeout(hintTimer);
        showTooltip(text);
    },
    showHint(text) {
        clearTimeout(hintTimer);
        const wait = pointer.since + kRestDelay - performance.now();
        if (wait > 0)
            hintTimer = setTimeout(() => showTooltip(text), wait);
        else
            showTooltip(text);
    },
    showHighlight(rgba) {
        highlight.putImageData(imageOf(rgba), 0, 0);
    },
    hideReadout() {
        clearTimeout(hintTimer);
        readout.hidden = true;
        highlight.clearRect(0, 0, kPlotSize, kPlotSize);
        awakeUntil = performance.now() + kAwakeFor;
    },

    // The text in the plot image's font and colour on an opaque white box the size of the
    // text, as RGBA pixels row by row, with how it was set: the baseline's distance from the
    // top in whole pixels, the font's family and size in pixels, and the colour as 0xRRGGBB.
    renderText(text) {
        const style = getComputedStyle(image);
        // From the longhands: not every browser writes out the shorthand.
        const font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
        letters.font = font;
        const metrics = letters.measureText(text);
        // The font's ascent and descent, where the browser tells them; else the text's own.
        const ascent = Math.round(metrics.fontBoundingBoxAscent ?? metrics.actualBoundingBoxAscent);
        const descent = metrics.fontBoundingBoxDescent ?? metrics.actualBoundingBoxDescent;
        const width = Math.ceil(metrics.width);
        const height = Math.ceil(ascent + descent);
        if (!(width > 0 && height > 0))
            return { width: 0, height: 0, pixels: new Uint8ClampedArray(0) };
        letters.canvas.width = width; // which also resets the context
        letters.canvas.height = height;
        letters.fillStyle = "white";
        letters.fillRect(0, 0, width, height);
        letters.font = font;
        letters.fillStyle = style.color;
        letters.fillText(text, 0, ascent);
        const [red, green, blue] = style.color.match(/\d+/g).map(Number); // "rgb(r, g, b)"
        return { width, height, pixels: letters.getImageData(0, 0, width, height).data, ascent,
                 family: style.fontFamily, size: parseFloat(style.fontSize),
                 colour: (red << 16) | (green << 8) | blue };
    },

    // Deletes the selection, or the character before the caret.
    backspace(field) {
        const edit = edits[field];
        const { selectionStart: start, selectionEnd: end } = edit;
        if (start !== end) {
            edit.setRangeText("", start, end, "end");
        } else if (start > 0) {
            const length = edit.value.codePointAt(start - 2) > 0xffff ? 2 : 1;
            edit.setRangeText("", start - length, start, "end");
        } else {
            return;
        }
        form.EditChange(field);
    },

    // The explorer's panel at the current plane. The field's caption is the family's, up to
    // "const"; the slider tells the plane to screen readers rather than its stop.
    showSection(family, stop, stopCount, valueText, planeText, playing, equation) {
        for (const element of explorerControls)
            element.disabled = false;
        const caption = explorerTexts.families[family];
        explorerFamily.selectedIndex = family;
        control("ExplorerValueLabel").textContent = caption.slice(0, caption.indexOf("const"));
        explorerSlider.max = String(stopCount - 1);
        explorerSlider.value = String(stop);
        explorerSlider.setAttribute("aria-valuetext", planeText);
        explorerValue.value = valueText;
        explorerPlay.textContent = playing ? explorerTexts.pause : explorerTexts.play;
        control("SectionEquation").textContent = equation;
    },
    showSectionView(rgba, width, height) {
        if (sectionView.width !== width || sectionView.height !== height) {
            sectionView.width = width;
            sectionView.height = height;
        }
        if (width > 0 && height > 0)
            sectionView.getContext("2d").putImageData(imageOf(rgba, width, height), 0, 0);
    },
    showPlaneHighlight(rgba) {
        planeHighlight.putImageData(imageOf(rgba), 0, 0);
    },
    // No picture: nothing to explore until the next one.
    showNoSection() {
        stopSweep();
        hideSectionMenu();
        for (const element of explorerControls)
            element.disabled = true;
        explorerValue.value = "";
        explorerSlider.removeAttribute("aria-valuetext");
        explorerPlay.textContent = explorerTexts.play;
        control("SectionEquation").textContent = kNoPicture;
        control("SectionAnnouncement").textContent = "";
        sectionView.getContext("2d").clearRect(0, 0, sectionView.width, sectionView.height);
        planeHighlight.clearRect(0, 0, kPlotSize, kPlotSize);
    },
    announceSection(text) {
        control("SectionAnnouncement").textContent = text;
    },

    // After Cancel in the error report: nothing works any more until the page is reloaded.
    stopProgram() {
        menu.hidden = true;
        sectionMenu.hidden = true;
        explorer.hidden = true;
        stopSweep();
        if (document.fullscreenElement)
            document.exitFullscreen();
        clearTimeout(restTimer);
        page.hideReadout();
        for (const element of form1.querySelectorAll("input, button"))
            element.disabled = true;
        const line = control("Stopped");
        line.hidden = false;
        line.scrollIntoView({ block: "nearest" });
    },
};

// The tooltip's text below and right of the pointer, as a tooltip sits.
function showTooltip(text) {
    readout.textContent = text;
    float(readout, pointer.x + 2, pointer.y + 16, pointer.y - 4);
}

// The menu and the readout float over the page, or over the picture while it fills the screen
// (nothing else shows then): a point of an event in their coordinates.
function placeOf(event) {
    return document.fullscreenElement ? { x: event.clientX, y: event.clientY }
        : { x: event.pageX, y: event.pageY };
}

// Shows a floating box with its top-left corner at (x, top), or with its bottom at `bottom`
// where there is no room below, moved left as far as it must to stay inside what shows of the
// page.
function float(box, x, top, bottom) {
    const layer = document.fullscreenElement;
    const view = layer ?? document.documentElement;
    const visible = { left: layer ? 0 : window.scrollX, top: layer ? 0 : window.scrollY };
    visible.right = visible.left + view.clientWidth;
    visible.bottom = visible.top + view.clientHeight;
    box.style.left = "0"; // so that its size is measured unsqueezed
    box.hidden = false;
    const size = box.getBoundingClientRect();
    const width = Math.ceil(size.width); // whole pixels, so that the text wraps as measured
    const height = Math.ceil(size.height);
    const left = Math.min(x, visible.right - width);
    const above = top + height > visible.bottom;
    box.style.left = `${Math.max(visible.left, left)}px`;
    box.style.top = `${Math.max(visible.top, above ? bottom - height : top)}px`;
}

// The picture's pixel under the pointer, at whatever size the canvas is shown.
function pixelOf(event) {
    const box = image.getBoundingClientRect();
    const along = (offset, size) =>
        Math.min(kPlotSize - 1, Math.max(0, Math.floor((offset * kPlotSize) / size)));
    return { column: along(event.clientX - box.left, box.width),
             row: along(event.clientY - box.top, box.height) };
}

// RGBA pixels from the core's memory, without a copy: a copy of the megabyte would cost more
// than the drawing.
function imageOf(rgba, width = kPlotSize, height = kPlotSize) {
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.byteLength);
    return new ImageData(pixels, width, height);
}

// The palette chosen at the last visit, where the browser keeps storage for the page.
function loadPaletteChoice() {
    try {
        const colourBlind = localStorage.getItem(kPaletteKey) === "colour-blind";
        paletteItem.setAttribute("aria-checked", String(colourBlind));
    } catch {
        // Storage blocked: the standard palette, as at a first visit.
    }
}

function togglePalette() {
    const colourBlind = !page.colourBlindPalette();
    paletteItem.setAttribute("aria-checked", String(colourBlind));
    try {
        localStorage.setItem(kPaletteKey, colourBlind ? "colour-blind" : "standard");
    } catch {
        // Storage blocked: the choice holds until the page is left.
    }
    form.PaletteChange();
}

// The picture leaves the page as the window's does: saved as a PNG file or copied, with the
// see-through background at alpha 0, or saved as the SVG file the core writes, as on screen
// or in the print style. Only while a picture is shown.
function savePicture() {
    if (!form.HasPicture() || form.Stopped())
        return;
    download(image.toDataURL("image/png"), `${kPictureFile}.png`);
}

function savePictureSvg(print) {
    if (!form.HasPicture() || form.Stopped())
        return;
    const svg = print ? form.PicturePrintSvg() : form.PictureSvg();
    downloadSvg(svg, print ? `${kPictureFile}-print.svg` : `${kPictureFile}.svg`);
}

// The explorer's view leaves the page as the window's does: the SVG file the core writes for
// the plane shown, or the panel's pixels as a PNG file. Only while it shows a section.
function saveSectionSvg() {
    if (form.Stopped() || !form.SectionShown())
        return;
    downloadSvg(form.SectionSvg(), `${kSectionFile}.svg`);
}

function saveSectionPng() {
    if (form.Stopped() || !form.SectionShown())
        return;
    // The canvas is copied at once; only the encoding waits.
    sectionView.toBlob((png) => {
        if (png)
            downloadBlob(png, `${kSectionFile}.png`);
    }, "image/png");
}

// Empty when drawing it raised: the report has shown why.
function downloadSvg(svg, name) {
    if (svg)
        downloadBlob(new Blob([svg], { type: "image/svg+xml" }), name);
}

function downloadBlob(blob, name) {
    const url = URL.createObjectURL(blob);
    download(url, name);
    setTimeout(() => URL.revokeObjectURL(url), 0);
}

function download(url, name) {
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    link.click();
}

async function copyPicture() {
    if (!form.HasPicture() || form.Stopped())
        return;
    try {
        const png = new Promise((resolve) => image.toBlob(resolve, "image/png"));
        await navigator.clipboard.write([new ClipboardItem({ "image/png": png })]);
    } catch {
        // No clipboard on a page served without https from another machine, or no permission.
        alert("Не удалось скопировать рисунок");
    }
}

// The picture alone fills the screen, or the page comes back. The browser may refuse, as it
// does in a frame that does not allow it: then the page stays as it is.
function toggleFullScreen() {
    if (document.fullscreenElement)
        document.exitFullscreen();
    else
        picture.requestFullscreen().catch(() => {});
}

// The menu and the readout go where they can show: onto the picture while it fills the
// screen, back onto the page after. Whatever showed goes with the change of size.
function fullScreenChanged() {
    menu.hidden = true;
    clearTimeout(restTimer);
    form.Image2MouseLeave();
    if (document.fullscreenElement)
        document.fullscreenElement.append(menu, readout);
    else
        control("Stopped").before(menu, readout);
}

function showPictureMenu({ x, y }) {
    if (form.Stopped())
        return;
    for (const id of ["SavePicture", "SavePictureSvg", "SavePicturePrintSvg", "CopyPicture",
                      "ExploreSection"])
        control(id).disabled = !form.HasPicture();
    fullScreenItem.setAttribute("aria-checked", String(document.fullscreenElement === picture));
    float(menu, x, y, y);
    menu.querySelector("button:enabled")?.focus();
}

// The explorer's picture menu drops under its button; its items are enabled while a section
// is shown. Closed, it gives the focus back to the button when it had it.
function showSectionMenu() {
    if (form.Stopped())
        return;
    for (const id of ["SaveSectionSvg", "SaveSectionPng"])
        control(id).disabled = !form.SectionShown();
    const box = sectionMenuButton.getBoundingClientRect();
    float(sectionMenu, box.left + window.scrollX, box.bottom + window.scrollY,
          box.top + window.scrollY);
    sectionMenuButton.setAttribute("aria-expanded", "true");
    sectionMenu.querySelector("button:enabled")?.focus();
}

// ↓ and ↑ walk a menu's enabled items, round from the last to the first.
function stepThroughMenu(list, event) {
    const step = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    if (!step)
        return;
    event.preventDefault();
    const items = Array.from(list.querySelectorAll("button:enabled"))
        .filter((item) => !item.parentElement.hidden);
    if (items.length === 0)
        return;
    const at = items.indexOf(document.activeElement);
    const next = at < 0 ? (step > 0 ? 0 : items.length - 1) : (at + step + items.length) % items.length;
    items[next].focus();
}

function hideSectionMenu() {
    if (sectionMenu.hidden)
        return;
    const hadFocus = sectionMenu.contains(document.activeElement);
    sectionMenu.hidden = true;
    sectionMenuButton.setAttribute("aria-expanded", "false");
    if (hadFocus)
        sectionMenuButton.focus();
}

// The explorer opens when the core has a section to show: keyboard users find themselves on
// its slider, and leave it where they were.
function openExplorer(opened) {
    if (!opened)
        return;
    if (explorer.hidden) {
        explorerOpener = document.activeElement;
        explorer.hidden = false;
    }
    explorerSlider.focus();
}

function closeExplorer() {
    stopSweep();
    hideSectionMenu();
    form.ExplorerClose();
    explorer.hidden = true;
    if (explorerOpener && explorerOpener !== document.body)
        explorerOpener.focus();
    explorerOpener = null;
}

// «Пуск» sweeps on the screen's frames; the core tells where the plane is at each.
function playOrPause() {
    if (form.ExplorerPlaying()) {
        stopSweep();
        form.ExplorerPause();
    } else {
        form.ExplorerPlay(performance.now() / 1000);
        stopSweep();
        sweepFrame = requestAnimationFrame(sweep);
    }
}

function sweep() {
    if (!form.ExplorerPlaying())
        return;
    form.ExplorerTick(performance.now() / 1000);
    sweepFrame = requestAnimationFrame(sweep);
}

function stopSweep() {
    cancelAnimationFrame(sweepFrame);
}

// A finger lifted from the picture: a tap reads the curve under it, a second tap on the same
// place opens the explorer at it.
function tapped(event) {
    const start = touchStart;
    touchStart = null;
    const now = performance.now();
    if (!start || now - start.at >= kLongPress
        || Math.hypot(event.clientX - start.x, event.clientY - start.y) > kTapSlop)
        return;
    const { column, row } = pixelOf(event);
    const near = (tap) => now - tap.at < kDoubleTap
        && Math.hypot(event.clientX - tap.x, event.clientY - tap.y) <= 2 * kTapSlop;
    if (lastTap && near(lastTap)) {
        lastTap = null;
        openExplorer(form.ExplorerOpenAt(column, row));
        return;
    }
    lastTap = { x: event.clientX, y: event.clientY, at: now };
    pointer = { column, row, ...placeOf(event), since: now };
    form.Image2Tap(column, row);
}

function startLongPress(event) {
    const place = placeOf(event);
    longPressTimer = setTimeout(() => showPictureMenu(place), kLongPress);
}

function cancelLongPress() {
    clearTimeout(longPressTimer);
}

function connectHandlers() {
    control("Button1").addEventListener("click", () => form.Button1Click());
    control("Button2").addEventListener("click", () => window.open(kHelpPage, "_blank"));

    edits.forEach((edit, field) => {
        // Typing, pasting, cutting and undoing: every change of the text.
        edit.addEventListener("input", () => form.EditChange(field));
        // Enter and the Ctrl chords; the characters typed come with beforeinput.
        edit.addEventListener("keydown", (event) => {
            const ctrl = event.ctrlKey || event.metaKey;
            if (!event.isComposing && form.EditKeyDown(field, event.key, event.code, ctrl, event.altKey))
                event.preventDefault();
        });
        // Typed text, from any keyboard, on screen too; pasted and dropped text goes in as it is.
        edit.addEventListener("beforeinput", (event) => {
            if (event.inputType === "insertText" && event.data && form.EditTextTyped(field, event.data))
                event.preventDefault();
        });
    });

    checkBoxes.forEach((checkBox, option) =>
        checkBox.addEventListener("change", () => form.CheckBoxChange(option)));

    // A long press is a right click on a touch screen; some browsers say so themselves.
    image.addEventListener("contextmenu", (event) => {
        event.preventDefault();
        cancelLongPress();
        showPictureMenu(placeOf(event));
    });
    control("SavePicture").addEventListener("click", () => {
        menu.hidden = true;
        savePicture();
    });
    control("SavePictureSvg").addEventListener("click", () => {
        menu.hidden = true;
        savePictureSvg(false);
    });
    control("SavePicturePrintSvg").addEventListener("click", () => {
        menu.hidden = true;
        savePictureSvg(true);
    });
    control("CopyPicture").addEventListener("click", () => {
        menu.hidden = true;
        copyPicture();
    });
    control("ExploreSection").addEventListener("click", () => {
        menu.hidden = true;
        openExplorer(form.ExplorerOpen());
    });
    paletteItem.addEventListener("click", () => {
        menu.hidden = true;
        togglePalette();
    });
    fullScreenItem.parentElement.hidden = !document.fullscreenEnabled;
    fullScreenItem.addEventListener("click", () => {
        menu.hidden = true;
        toggleFullScreen();
    });
    document.addEventListener("fullscreenchange", fullScreenChanged);

    // The readout, from the pixel under the pointer; a finger has none, it only presses.
    image.addEventListener("pointermove", (event) => {
        if (event.pointerType === "touch")
            return;
        const { column, row } = pixelOf(event);
        pointer = { column, row, ...placeOf(event), since: performance.now() };
        form.Image2MouseMove(column, row);
        clearTimeout(restTimer);
        const awake = !readout.hidden || performance.now() < awakeUntil;
        const delay = awake ? kAwakeRestDelay : kRestDelay;
        restTimer = setTimeout(() => {
            if (menu.hidden) // no tooltip over an open menu
                form.Image2MouseRest(pointer.column, pointer.row);
        }, delay);
    });
    // A finger leaves as it lifts: what its tap shows stays.
    image.addEventListener("pointerleave", (event) => {
        if (event.pointerType === "touch")
            return;
        clearTimeout(restTimer);
        form.Image2MouseLeave();
    });
    image.addEventListener("pointerdown", (event) => {
        clearTimeout(restTimer);
        form.Image2MouseDown();
        if (event.pointerType === "touch") {
            touchStart = { x: event.clientX, y: event.clientY, at: performance.now() };
            startLongPress(event);
        }
    });
    image.addEventListener("pointerup", (event) => {
        cancelLongPress();
        if (event.pointerType === "touch")
            tapped(event);
    });
    image.addEventListener("pointercancel", () => {
        cancelLongPress();
        touchStart = null;
    });
    // A double tap is told by the taps themselves, in every browser alike; some make a
    // dblclick of it too, which says so.
    image.addEventListener("dblclick", (event) => {
        if (event.sourceCapabilities?.firesTouchEvents)
            return;
        const { column, row } = pixelOf(event);
        openExplorer(form.ExplorerOpenAt(column, row));
    });
    document.addEventListener("pointerdown", (event) => {
        if (!menu.contains(event.target))
            menu.hidden = true;
        // The button toggles its menu itself.
        if (!sectionMenu.contains(event.target) && !sectionMenuButton.contains(event.target))
            hideSectionMenu();
    });
    menu.addEventListener("keydown", (event) => {
        if (event.key === "Escape")
            menu.hidden = true;
        else
            stepThroughMenu(menu, event);
    });

    // The explorer's controls tell the core; its keys are the core's to answer, wherever the
    // focus is in the panel but in the field, which edits its text with them. The slider
    // leaves its own stepping to the core, and shows where the core puts the plane.
    explorerFamily.addEventListener("change", () => form.ExplorerFamily(explorerFamily.selectedIndex));
    explorerSlider.addEventListener("input", () => form.ExplorerStop(Number(explorerSlider.value)));
    explorerValue.addEventListener("change", () => form.ExplorerValue(explorerValue.value));
    explorerPlay.addEventListener("click", playOrPause);
    sectionMenuButton.addEventListener("click", () => {
        if (sectionMenu.hidden)
            showSectionMenu();
        else
            hideSectionMenu();
    });
    control("SaveSectionSvg").addEventListener("click", () => {
        hideSectionMenu();
        saveSectionSvg();
    });
    control("SaveSectionPng").addEventListener("click", () => {
        hideSectionMenu();
        saveSectionPng();
    });
    sectionMenu.addEventListener("keydown", (event) => {
        if (event.key === "Escape")
            hideSectionMenu();
        else
            stepThroughMenu(sectionMenu, event);
    });
    // Tabbing out of the menu puts it away, as a click elsewhere does; a press on its button
    // is the button's to toggle.
    sectionMenu.addEventListener("focusout", (event) => {
        if (!sectionMenu.contains(event.relatedTarget) && event.relatedTarget !== sectionMenuButton)
            hideSectionMenu();
    });
    control("ExplorerClose").addEventListener("click", closeExplorer);
    explorer.addEventListener("keydown", (event) => {
        if (event.key === "Escape") {
            closeExplorer();
        } else if (event.target !== explorerValue && !event.ctrlKey && !event.metaKey
                   && !event.altKey && form.ExplorerKey(event.key, event.shiftKey)) {
            event.preventDefault();
        }
    });

    // Ctrl+S, Ctrl+Shift+C and Ctrl+E anywhere on the page, by the keys' places, so any layout
    // works.
    document.addEventListener("keydown", (event) => {
        if (!(event.ctrlKey || event.metaKey) || event.altKey)
            return;
        if (event.code === "KeyS" && !event.shiftKey) {
            event.preventDefault();
            savePicture();
        } else if (event.code === "KeyC" && event.shiftKey) {
            event.preventDefault();
            copyPicture();
        } else if (event.code === "KeyE" && !event.shiftKey) {
            event.preventDefault();
            if (!form.Stopped())
                openExplorer(form.ExplorerOpen());
        }
    });
}

loadPaletteChoice();
const core = await createCore();
form = new core.PageForm(page, localeSeparator());
// The form opens as the window does, from the core's table of start-up texts.
edits.forEach((edit, field) => { edit.value = core.startupText(field); });
explorerTexts = core.explorerTexts();
control("ExploreSection").textContent = explorerTexts.action;
control("ExplorerTitle").textContent = explorerTexts.title;
explorerPlay.textContent = explorerTexts.play;
for (const caption of explorerTexts.families)
    explorerFamily.add(new Option(caption));
checkBoxes.forEach((checkBox, option) => { checkBox.checked = core.startupChecked(option); });
connectHandlers();
form1.inert = false; // the form waited for the core

// After one visit the page opens without the network and can be installed as an app. Where
// the browser refuses (a page not on HTTPS or this computer), it simply stays online-only.
if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("sw.js").catch(() => {});
