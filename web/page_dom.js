// What every job of the page does alike with the document: find a control, show the core's
// pixels on a canvas, and float a box (a menu, the readout) where it can show. No state but the
// core's sizes, taken once at start-up.

export let kPlotSize = 0; // pixels, width and height of the plot image, from the core
export let kSoundRate = 0; // samples a second in each channel of a section heard, from the core

// The core's sizes (pageSizes), before anything is shown.
export function takeSizes(sizes) {
    kPlotSize = sizes.plot;
    kSoundRate = sizes.soundRate;
}

export const control = (id) => document.getElementById(id);

// RGBA pixels from the core's memory, without a copy: a copy of the megabyte would cost more
// than the drawing.
export function imageOf(rgba, width = kPlotSize, height = kPlotSize) {
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.byteLength);
    return new ImageData(pixels, width, height);
}

// The menus and the readout float over the page, or over the picture while it fills the
// screen (nothing else shows then): a point of an event in their coordinates.
export function placeOf(event) {
    return document.fullscreenElement ? { x: event.clientX, y: event.clientY }
        : { x: event.pageX, y: event.pageY };
}

// The middle of a pixel of the picture as a place (see placeOf), at whatever size it is shown.
export function placeOfPixel(column, row) {
    const box = control("Image2").getBoundingClientRect();
    const x = box.left + ((column + 0.5) * box.width) / kPlotSize;
    const y = box.top + ((row + 0.5) * box.height) / kPlotSize;
    return document.fullscreenElement ? { x, y } : { x: x + window.scrollX, y: y + window.scrollY };
}

// A floating box goes where it can show: onto the picture while it fills the screen, back
// onto the page after.
export function followFullScreen(box) {
    if (document.fullscreenElement)
        document.fullscreenElement.append(box);
    else
        control("Stopped").before(box);
}

// Shows a floating box with its top-left corner at (x, top), or with its bottom at `bottom`
// where there is no room below, moved left as far as it must to stay inside what shows of the
// page.
export function float(box, x, top, bottom) {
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
