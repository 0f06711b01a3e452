// The pictures leave the page as the window's do: the picture saved as a PNG file or copied,
// with the see-through background at alpha 0, or saved as the SVG file the core writes, as on
// screen or in the print style; the explorer's view as the core's SVG file or its pixels with
// the caption under them in a PNG file. Each only while there is something to save.
import { control, imageOf } from "./page_dom.js";

const kPictureFile = "saddle"; // .png or .svg
const kSectionFile = "section"; // the explorer's view: .png or .svg

function download(url, name) {
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    link.click();
}

function downloadBlob(blob, name) {
    const url = URL.createObjectURL(blob);
    download(url, name);
    setTimeout(() => URL.revokeObjectURL(url), 0);
}

// Empty when drawing it raised: the report has shown why.
function downloadSvg(svg, name) {
    if (svg)
        downloadBlob(new Blob([svg], { type: "image/svg+xml" }), name);
}

export class Files {
    #image = control("Image2");
    #form; // the core's handlers

    constructor(form) {
        this.#form = form;
    }

    savePicture() {
        if (!this.#form.HasPicture() || this.#form.Stopped())
            return;
        download(this.#image.toDataURL("image/png"), `${kPictureFile}.png`);
    }

    savePictureSvg(print) {
        if (!this.#form.HasPicture() || this.#form.Stopped())
            return;
        const svg = print ? this.#form.PicturePrintSvg() : this.#form.PictureSvg();
        downloadSvg(svg, print ? `${kPictureFile}-print.svg` : `${kPictureFile}.svg`);
    }

    async copyPicture() {
        if (!this.#form.HasPicture() || this.#form.Stopped())
            return;
        try {
            const png = new Promise((resolve) => this.#image.toBlob(resolve, "image/png"));
            await navigator.clipboard.write([new ClipboardItem({ "image/png": png })]);
        } catch {
            // No clipboard on a page served without https from another machine, or no
            // permission.
            alert("Не удалось скопировать рисунок");
        }
    }

    saveSectionSvg() {
        if (this.#form.Stopped() || !this.#form.SectionShown())
            return;
        downloadSvg(this.#form.SectionSvg(), `${kSectionFile}.svg`);
    }

    // The core's view with its caption under it, in the panel's letters; the pixels are copied
    // at once, only the encoding waits.
    saveSectionPng() {
        if (this.#form.Stopped() || !this.#form.SectionShown())
            return;
        const view = this.#form.SectionRaster();
        if (!view.width)
            return;
        const canvas = document.createElement("canvas");
        canvas.width = view.width;
        canvas.height = view.height;
        canvas.getContext("2d").putImageData(imageOf(view.pixels, view.width, view.height), 0, 0);
        canvas.toBlob((png) => {
            if (png)
                downloadBlob(png, `${kSectionFile}.png`);
        }, "image/png");
    }
}
