// The picture under the pointer, the finger and the keys: the readout of a curve as a tooltip
// once the pointer rests, the hint beside the curves, on a touch screen the tap that reads a
// curve, the long press that opens the picture's menu and the double tap that opens the
// explorer, and on the focused picture the keys that walk its curves, Enter that explores the
// current one and the Menu key or Shift+F10 that opens the menu there; a drag with the button
// or one finger, and Ctrl with an arrow key, turn the picture. The core decides what each
// shows (web/page_form.h); this module times and places it.
import { control, float, followFullScreen, imageOf, kPlotSize, placeOf, placeOfPixel }
    from "./page_dom.js";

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

export class PicturePointer {
    #image = control("Image2");
    #readout = control("Readout");
    #highlight = control("Highlight").getContext("2d");
    // The pointer over the picture: its pixel, its place where the readout floats (see
    // placeOf) and when it stopped there.
    #pointer = null;
    #restTimer = 0;
    #hintTimer = 0;
    #longPressTimer = 0;
    #awakeUntil = 0; // performance.now() until which the readout shows at once
    #touchStart = null; // a finger on the picture: where and when it pressed
    #lastTap = null; // the last tap on the picture: where and when, for a double tap
    // A drag across the picture: the pointer that pressed, whether it has turned the picture,
    // and the place it moved to last, turned to at the next frame the screen shows.
    #drag = null; // { pointerId, turning, place, frame }
    #announcement = control("PictureAnnouncement");
    #keyMenuAt = -Infinity; // performance.now() when the keys opened the menu
    #tabbed = false; // the last key pressed on the page was Tab: the focus came by it

    // The readout of a curve, and where no curve is near, the core's hint of how the picture
    // is used: only after a full rest, never in the moment the pointer passes between curves.
    showReadout(text) {
        clearTimeout(this.#hintTimer);
        this.#showTooltip(text);
    }

    showHint(text) {
        clearTimeout(this.#hintTimer);
        const wait = this.#pointer.since + kRestDelay - performance.now();
        if (wait > 0)
            this.#hintTimer = setTimeout(() => this.#showTooltip(text), wait);
        else
            this.#showTooltip(text);
    }

    // The curve the keys reached: its readout beside a pixel on it, and told to screen readers.
    showCurrentCurve(text, column, row) {
        clearTimeout(this.#hintTimer);
        const { x, y } = placeOfPixel(column, row);
        this.#readout.textContent = text;
        float(this.#readout, x + 2, y + 16, y - 4);
        this.#announcement.textContent = text;
    }

    // rgba: a view of the core's memory, used at once (see web/page_image.cpp).
    showHighlight(rgba) {
        this.#highlight.putImageData(imageOf(rgba), 0, 0);
    }

    hideReadout() {
        clearTimeout(this.#hintTimer);
        this.#readout.hidden = true;
        this.#highlight.clearRect(0, 0, kPlotSize, kPlotSize);
        this.#awakeUntil = performance.now() + kAwakeFor;
    }

    // After Cancel in the error report: nothing shows any more.
    stop() {
        clearTimeout(this.#restTimer);
        this.#endDrag();
        this.hideReadout();
    }

    // form: the core's handlers. menus opens the picture's menu on a right click or a long
    // press, and no tooltip shows over it; explorer opens at the curve of a double click or a
    // double tap.
    connect(form, menus, explorer) {
        const image = this.#image;

        // A long press is a right click on a touch screen; some browsers say so themselves.
        // The Menu key's own context menu event comes after the keys opened it.
        image.addEventListener("contextmenu", (event) => {
            event.preventDefault();
            this.#cancelLongPress();
            if (performance.now() - this.#keyMenuAt > 1000)
                menus.showPictureMenu(placeOf(event));
        });

        // The keys, while the picture has the focus: its branch of the keys of its own.
        image.addEventListener("keydown", (event) => this.#walk(event, form, menus, explorer));
        // Reached by Tab, the current curve is lit and told at once; a click, or the focus
        // given back by the explorer's panel, lights nothing.
        document.addEventListener("keydown", (event) => { this.#tabbed = event.key === "Tab"; },
                                  true);
        document.addEventListener("pointerdown", () => { this.#tabbed = false; }, true);
        image.addEventListener("focus", () => {
            if (this.#tabbed)
                form.Image2Focus();
        });
        image.addEventListener("blur", () => form.Image2Blur());

        // The readout, from the pixel under the pointer; a finger has none, it only presses. A
        // drag turns the picture instead.
        image.addEventListener("pointermove", (event) => {
            if (this.#drag?.pointerId === event.pointerId) {
                this.#dragTo(event, form);
                return;
            }
            if (event.pointerType === "touch")
                return;
            const { column, row } = this.#pixelOf(event);
            this.#pointer = { column, row, ...placeOf(event), since: performance.now() };
            form.Image2MouseMove(column, row);
            clearTimeout(this.#restTimer);
            const awake = !this.#readout.hidden || performance.now() < this.#awakeUntil;
            const delay = awake ? kAwakeRestDelay : kRestDelay;
            this.#restTimer = setTimeout(() => {
                if (!menus.pictureMenuShown()) // no tooltip over an open menu
                    form.Image2MouseRest(this.#pointer.column, this.#pointer.row);
            }, delay);
        });
        // A finger leaves as it lifts: what its tap shows stays.
        image.addEventListener("pointerleave", (event) => {
            if (event.pointerType === "touch")
                return;
            clearTimeout(this.#restTimer);
            form.Image2MouseLeave();
        });
        image.addEventListener("pointerdown", (event) => {
            clearTimeout(this.#restTimer);
            form.Image2MouseDown();
            if (event.pointerType === "touch") {
                this.#touchStart = { x: event.clientX, y: event.clientY, at: performance.now() };
                this.#startLongPress(event, menus);
            }
            if (event.button === 0 && event.isPrimary)
                this.#startDrag(event, form);
        });
        image.addEventListener("pointerup", (event) => {
            this.#cancelLongPress();
            const turned = this.#drag?.pointerId === event.pointerId && this.#drag.turning;
            if (this.#drag?.pointerId === event.pointerId) {
                this.#dragTo(event, form, true);
                this.#endDrag(form);
            }
            if (event.pointerType === "touch" && !turned)
                this.#tapped(event, form, explorer);
        });
        image.addEventListener("pointercancel", (event) => {
            this.#cancelLongPress();
            this.#touchStart = null;
            if (this.#drag?.pointerId === event.pointerId)
                this.#endDrag(form);
        });
        // Ctrl with an arrow turns the picture wherever it has the focus.
        image.addEventListener("keydown", (event) => {
            if (event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey
                && form.PictureTurnKey(event.key))
                event.preventDefault();
        });
        // A double tap is told by the taps themselves, in every browser alike; some make a
        // dblclick of it too, which says so.
        image.addEventListener("dblclick", (event) => {
            if (event.sourceCapabilities?.firesTouchEvents)
                return;
            const { column, row } = this.#pixelOf(event);
            explorer.openAt(column, row);
        });

        // Whatever showed goes with the change of size; the readout goes where it can show.
        document.addEventListener("fullscreenchange", () => {
            clearTimeout(this.#restTimer);
            form.Image2MouseLeave();
            followFullScreen(this.#readout);
        });
    }

    // ← → ↑ ↓ Home End walk the curves; Enter opens the explorer at the current one; the Menu
    // key and Shift+F10 open the picture's menu there. Chords with Ctrl turn the view.
    #walk(event, form, menus, explorer) {
        if (event.ctrlKey || event.metaKey || event.altKey)
            return;
        if (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey)) {
            event.preventDefault();
            this.#keyMenuAt = performance.now();
            const place = form.Image2MenuPlace();
            if (place)
                menus.showPictureMenu(placeOfPixel(place.column, place.row));
        } else if (event.shiftKey) {
            return;
        } else if (event.key === "Enter") {
            event.preventDefault();
            explorer.openAtCurrent();
        } else if (form.Image2Key(event.key)) {
            event.preventDefault();
        }
    }

    // The tooltip's text below and right of the pointer, as a tooltip sits.
    #showTooltip(text) {
        this.#readout.textContent = text;
        float(this.#readout, this.#pointer.x + 2, this.#pointer.y + 16, this.#pointer.y - 4);
    }

    // A button or a finger went down on the picture: it may drag it round. The pointer stays
    // the picture's until it lifts, wherever it goes.
    #startDrag(event, form) {
        const { column, row } = this.#placeOf(event);
        form.PictureTurnStart(column, row);
        this.#drag = { pointerId: event.pointerId, turning: false, place: null, frame: 0 };
        this.#image.setPointerCapture(event.pointerId);
    }

    // The pointer moved in a drag: the picture turns to it at the next frame the screen shows,
    // to the last place it moved to by then; at once when the pointer lifts.
    #dragTo(event, form, now = false) {
        const drag = this.#drag;
        drag.place = this.#placeOf(event);
        const turn = () => {
            drag.frame = 0;
            if (drag.place && form.PictureTurnTo(drag.place.column, drag.place.row)
                && !drag.turning) {
                drag.turning = true;
                clearTimeout(this.#restTimer);
                this.#cancelLongPress();
            }
        };
        if (now) {
            cancelAnimationFrame(drag.frame);
            turn();
        } else if (!drag.frame) {
            drag.frame = requestAnimationFrame(turn);
        }
    }

    #endDrag(form) {
        if (!this.#drag)
            return;
        cancelAnimationFrame(this.#drag.frame);
        this.#drag = null;
        form?.PictureTurnEnd();
    }

    // Where the pointer is over the picture, in its pixels, fractions and all, and beyond its
    // edges as a drag goes on.
    #placeOf(event) {
        const box = this.#image.getBoundingClientRect();
        return { column: ((event.clientX - box.left) * kPlotSize) / box.width,
                 row: ((event.clientY - box.top) * kPlotSize) / box.height };
    }

    // The picture's pixel under the pointer, at whatever size the canvas is shown.
    #pixelOf(event) {
        const box = this.#image.getBoundingClientRect();
        const along = (offset, size) =>
            Math.min(kPlotSize - 1, Math.max(0, Math.floor((offset * kPlotSize) / size)));
        return { column: along(event.clientX - box.left, box.width),
                 row: along(event.clientY - box.top, box.height) };
    }

    // A finger lifted from the picture: a tap reads the curve under it, a second tap on the
    // same place opens the explorer at it.
    #tapped(event, form, explorer) {
        const start = this.#touchStart;
        this.#touchStart = null;
        const now = performance.now();
        if (!start || now - start.at >= kLongPress
            || Math.hypot(event.clientX - start.x, event.clientY - start.y) > kTapSlop)
            return;
        const { column, row } = this.#pixelOf(event);
        const near = (tap) => now - tap.at < kDoubleTap
            && Math.hypot(event.clientX - tap.x, event.clientY - tap.y) <= 2 * kTapSlop;
        if (this.#lastTap && near(this.#lastTap)) {
            this.#lastTap = null;
            explorer.openAt(column, row);
            return;
        }
        this.#lastTap = { x: event.clientX, y: event.clientY, at: now };
        this.#pointer = { column, row, ...placeOf(event), since: now };
        form.Image2Tap(column, row);
    }

    #startLongPress(event, menus) {
        const place = placeOf(event);
        this.#longPressTimer = setTimeout(() => menus.showPictureMenu(place), kLongPress);
    }

    #cancelLongPress() {
        clearTimeout(this.#longPressTimer);
    }
}
