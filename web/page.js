// The page's start-up: loads the core, hands it `page`, everything the core asks of the page
// (web/page.h), and wires the form's fields, options and buttons to its handlers, as the
// window connects its widgets; the core decides everything else (web/page_form.h). The other
// jobs are modules of their own, each wiring its own events: the picture under the pointer,
// the menus, the explorer's panel and the files.
import createCore from "./saddleplot-core.js";
import { ExplorerPanel } from "./explorer_panel.js";
import { Files } from "./files.js";
import { Menus } from "./menus.js";
import { control, imageOf, kPlotSize, takeSizes } from "./page_dom.js";
import { PicturePointer } from "./picture_pointer.js";
import { WorksheetSet } from "./worksheet_set.js";

const kHelpPage = "help/help.htm";

// The decimal separator of the browser's language.
function localeSeparator() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    return parts.find((part) => part.type === "decimal")?.value ?? ".";
}

// The form's fields, options and buttons: what the core reads and writes of them, and their
// events carried to its handlers. Fields and options are numbered from 0, as the core numbers
// them.
class Fields {
    #form1 = control("Form1");
    #edits = Array.from({ length: 9 }, (_, i) => control(`Edit${i + 1}`));
    #checkBoxes = [1, 2, 3].map((i) => control(`CheckBox${i}`));
    #form = null; // the core's handlers, from connect()

    // The form opens as the window does, from the core's table of start-up texts.
    constructor(core) {
        this.#edits.forEach((edit, field) => { edit.value = core.startupText(field); });
        this.#checkBoxes.forEach((checkBox, option) => {
            checkBox.checked = core.startupChecked(option);
        });
    }

    text(field) {
        return this.#edits[field].value;
    }

    // As in the window, a rewrite raises the field's change event.
    setText(field, text) {
        this.#edits[field].value = text;
        this.#form.EditChange(field);
    }

    focus(field) {
        this.#edits[field].focus();
    }

    checked(option) {
        return this.#checkBoxes[option].checked;
    }

    // Deletes the selection, or the character before the caret.
    backspace(field) {
        const edit = this.#edits[field];
        const { selectionStart: start, selectionEnd: end } = edit;
        if (start !== end) {
            edit.setRangeText("", start, end, "end");
        } else if (start > 0) {
            const length = edit.value.codePointAt(start - 2) > 0xffff ? 2 : 1;
            edit.setRangeText("", start - length, start, "end");
        } else {
            return;
        }
        this.#form.EditChange(field);
    }

    // After Cancel in the error report: nothing takes input any more.
    stop() {
        for (const element of this.#form1.querySelectorAll("input, button"))
            element.disabled = true;
    }

    connect(form) {
        this.#form = form;
        control("Button1").addEventListener("click", () => form.Button1Click());
        control("Button2").addEventListener("click", () => window.open(kHelpPage, "_blank"));

        this.#edits.forEach((edit, field) => {
            // Typing, pasting, cutting and undoing: every change of the text.
            edit.addEventListener("input", () => form.EditChange(field));
            // Enter and the Ctrl chords; the characters typed come with beforeinput.
            edit.addEventListener("keydown", (event) => {
                const ctrl = event.ctrlKey || event.metaKey;
                if (!event.isComposing && form.EditKeyDown(field, event.key, event.code, ctrl, event.altKey))
                    event.preventDefault();
            });
            // Typed text, from any keyboard, on screen too; pasted and dropped text goes in as
            // it is.
            edit.addEventListener("beforeinput", (event) => {
                if (event.inputType === "insertText" && event.data && form.EditTextTyped(field, event.data))
                    event.preventDefault();
            });
        });

        this.#checkBoxes.forEach((checkBox, option) =>
            checkBox.addEventListener("change", () => form.CheckBoxChange(option)));
    }

    // The form waited for the core.
    open() {
        this.#form1.inert = false;
    }
}

// The plot image's canvas, and the axis letters set in its font for the core's raster.
class PictureCanvas {
    #image = control("Image2");
    #canvas = this.#image.getContext("2d");
    // Where the letters are set before the core copies them into its raster.
    #letters = document.createElement("canvas").getContext("2d", { willReadFrequently: true });

    // rgba: a view of the core's memory, used at once (see web/page_image.cpp).
    show(rgba, description) {
        this.#canvas.putImageData(imageOf(rgba), 0, 0);
        this.#image.setAttribute("aria-description", description);
    }

    clear() {
        this.#canvas.clearRect(0, 0, kPlotSize, kPlotSize);
        this.#image.setAttribute("aria-description", "");
    }

    // The text in the plot image's font and colour on an opaque white box the size of the
    // text, as RGBA pixels row by row, with how it was set: the baseline's distance from the
    // top in whole pixels, the font's family and size in pixels, and the colour as 0xRRGGBB.
    // A size in pixels sets it in the same face at that size (a section view's texts).
    renderText(text, size) {
        const letters = this.#letters;
        const style = getComputedStyle(this.#image);
        const fontSize = size > 0 ? `${size}px` : style.fontSize;
        // From the longhands: not every browser writes out the shorthand.
        const font = `${style.fontStyle} ${style.fontWeight} ${fontSize} ${style.fontFamily}`;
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
                 family: style.fontFamily, size: parseFloat(fontSize),
                 colour: (red << 16) | (green << 8) | blue };
    }
}

// The form as the window lays it out: its size and its controls' places from the core, which
// page.css places them by. The window's check boxes are the page's options (a box with its
// caption), its plot image the picture with what lies over it.
function placeControls(layout) {
    const elementOf = { CheckBox1: "Option1", CheckBox2: "Option2", CheckBox3: "Option3",
                        Image2: "Picture" };
    const form = control("Form1").style;
    form.setProperty("--form-width", `${layout.width}px`);
    form.setProperty("--form-height", `${layout.height}px`);
    for (const { name, left, top, width, height } of layout.controls) {
        const style = control(elementOf[name] ?? name).style;
        style.setProperty("--left", `${left}px`);
        style.setProperty("--top", `${top}px`);
        style.setProperty("--width", `${width}px`);
        style.setProperty("--height", `${height}px`);
    }
}

// Everything the core asks of the page, each to the job that shows it; the core checks the
// names at load against its own table (web/page.cpp).
function pageOf({ fields, picture, pointer, menus, explorer }) {
    return {
        fieldText: (field) => fields.text(field),
        setFieldText: (field, text) => fields.setText(field, text),
        focusField: (field) => fields.focus(field),
        // Modal: both return once the user has answered.
        showMessage: (text) => alert(text),
        errorReportIgnored: (text) => confirm(text),
        optionChecked: (option) => fields.checked(option),
        colourBlindPalette: () => menus.colourBlindPalette(),
        rulings: () => menus.rulings(),

        showPicture: (rgba, description) => picture.show(rgba, description),
        clearPicture: () => picture.clear(),
        showReadout: (text) => pointer.showReadout(text),
        showHint: (text) => pointer.showHint(text),
        showHighlight: (rgba) => pointer.showHighlight(rgba),
        hideReadout: () => pointer.hideReadout(),
        showCurrentCurve: (text, column, row) => pointer.showCurrentCurve(text, column, row),
        renderText: (text, size) => picture.renderText(text, size),
        backspace: (field) => fields.backspace(field),

        showSection: (...state) => explorer.showSection(...state),
        showSectionView: (rgba, width, height) => explorer.showSectionView(rgba, width, height),
        showPlaneHighlight: (rgba) => explorer.showPlaneHighlight(rgba),
        showNoSection: () => explorer.showNoSection(),
        announceSection: (text) => explorer.announce(text),

        // After Cancel in the error report: nothing works any more until the page is reloaded.
        stopProgram() {
            menus.stop();
            explorer.stop();
            if (document.fullscreenElement)
                document.exitFullscreen();
            pointer.stop();
            fields.stop();
            const line = control("Stopped");
            line.hidden = false;
            line.scrollIntoView({ block: "nearest" });
        },
    };
}

const core = await createCore();
takeSizes(core.pageSizes());
placeControls(core.formLayout());
const menus = new Menus(core.pictureMenu(), core.rulingCountPrompt());
const explorerTexts = core.explorerTexts();
const fields = new Fields(core);
const pointer = new PicturePointer();
const explorer = new ExplorerPanel(explorerTexts);
const page = pageOf({ fields, picture: new PictureCanvas(), pointer, menus, explorer });
const form = new core.PageForm(page, localeSeparator());
fields.connect(form);
// The menus before the pointer: in full-screen mode the readout lies over the menu, as on the
// page.
const worksheets = new WorksheetSet();
worksheets.connect(form, core.worksheetKinds(), core.worksheetCounts());
menus.connect(form, new Files(form), explorer, worksheets);
pointer.connect(form, menus, explorer);
explorer.connect(form, menus);
fields.open();

// After one visit the page opens without the network and can be installed as an app. Where
// the browser refuses (a page not on HTTPS or this computer), it simply stays online-only.
if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("sw.js").catch(() => {});
