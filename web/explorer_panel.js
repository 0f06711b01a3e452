// The section explorer as a panel of the page: a plane moving through the surface, its section
// seen face on, its equation and the plane lit over the picture. The core's explorer decides
// all of it (web/page_explorer.h); the panel shows what it is told, carries its controls' events
// to the core, sweeps on the screen's frames while «Пуск» plays, and plays the section heard
// (the core's samples) with the Web Audio API at «Озвучить». Over the full-screen picture it
// goes with it.
import { control, followFullScreen, imageOf, kPlotSize, kSoundRate } from "./page_dom.js";

const kNoPicture = "Рисунка нет: постройте график."; // where the equation stands

export class ExplorerPanel {
    #panel = control("Explorer");
    #family = control("ExplorerFamily");
    #slider = control("ExplorerSlider");
    #value = control("ExplorerValue");
    #play = control("ExplorerPlay");
    #view = control("SectionView");
    #equation = control("SectionEquation");
    #announcement = control("SectionAnnouncement");
    #planeHighlight = control("PlaneHighlight").getContext("2d");
    #sound = control("ExplorerSound");
    #fieldsBar = control("ExplorerFields");
    #fields = [0, 1, 2].map((k) => control(`ExplorerField${k}`));
    #fieldLabels = [0, 1, 2].map((k) => control(`ExplorerFieldLabel${k}`));
    #controls = [this.#family, this.#slider, this.#value, this.#play, this.#sound,
                 control("SectionMenuButton"), ...this.#fields];
    #audio = null; // the AudioContext, made at the first «Озвучить», which the browser allows
    #playing = null; // the sound playing, to cut short
    #texts; // the explorer's captions, from the core
    #opener = null; // what had the focus before the panel opened
    #sweepFrame = 0; // the animation frame requested while the explorer sweeps
    #form = null; // the core's handlers, from connect()
    #menus = null; // the panel's picture menu is theirs

    // texts: the captions the window shows, from the core (core.explorerTexts()).
    constructor(texts) {
        this.#texts = texts;
        control("ExplorerTitle").textContent = texts.title;
        this.#play.textContent = texts.play;
        this.#sound.textContent = texts.sound;
        for (const family of texts.families)
            this.#family.add(new Option(family.caption));
    }

    // The panel at the current plane, with the family's own fields (a text a line in
    // fieldTexts) where it has them; the slider tells the plane to screen readers rather than
    // its stop, and it and «Пуск» are on where the core says the plane moves, «Озвучить» where
    // it has a section to play.
    showSection(family, stop, stopCount, valueText, planeText, playing, equation, fieldTexts,
                moves, heard) {
        for (const element of this.#controls)
            element.disabled = false;
        const texts = this.#texts.families[family];
        this.#family.selectedIndex = family;
        const valueLabel = control("ExplorerValueLabel");
        valueLabel.textContent = texts.value;
        valueLabel.hidden = this.#value.hidden = texts.value === "";
        this.#fieldsBar.hidden = texts.fields.length === 0;
        const fieldValues = fieldTexts.split("\n");
        this.#fields.forEach((field, k) => {
            field.hidden = this.#fieldLabels[k].hidden = k >= texts.fields.length;
            this.#fieldLabels[k].textContent = texts.fields[k] ?? "";
            field.value = fieldValues[k] ?? "";
        });
        this.#slider.disabled = this.#play.disabled = !moves;
        this.#sound.disabled = !heard;
        this.#slider.max = String(stopCount - 1);
        this.#slider.value = String(stop);
        this.#slider.setAttribute("aria-valuetext", planeText);
        this.#value.value = valueText;
        this.#play.textContent = playing ? this.#texts.pause : this.#texts.play;
        this.#equation.textContent = equation;
    }

    // rgba: a view of the core's memory, used at once (see web/page_image.cpp).
    showSectionView(rgba, width, height) {
        const view = this.#view;
        if (view.width !== width || view.height !== height) {
            view.width = width;
            view.height = height;
        }
        if (width > 0 && height > 0)
            view.getContext("2d").putImageData(imageOf(rgba, width, height), 0, 0);
    }

    showPlaneHighlight(rgba) {
        this.#planeHighlight.putImageData(imageOf(rgba), 0, 0);
    }

    // No picture: nothing to explore until the next one.
    showNoSection() {
        this.#stopSweep();
        this.#stopSound();
        this.#menus.hideSectionMenu();
        for (const element of this.#controls)
            element.disabled = true;
        this.#value.value = "";
        this.#slider.removeAttribute("aria-valuetext");
        this.#play.textContent = this.#texts.play;
        this.#equation.textContent = kNoPicture;
        this.#announcement.textContent = "";
        this.#view.getContext("2d").clearRect(0, 0, this.#view.width, this.#view.height);
        this.#planeHighlight.clearRect(0, 0, kPlotSize, kPlotSize);
    }

    announce(text) {
        this.#announcement.textContent = text;
    }

    // After Cancel in the error report: the panel goes and stops sweeping.
    stop() {
        this.#panel.hidden = true;
        document.body.classList.remove("exploring");
        this.#stopSweep();
        this.#stopSound();
    }

    // Opened from the picture's menu or by Ctrl+E, at the family and plane last shown; or at
    // the curve near a pixel of the picture. Only where the core has a section to show.
    open() {
        this.#show(this.#form.ExplorerOpen());
    }

    openAt(column, row) {
        this.#show(this.#form.ExplorerOpenAt(column, row));
    }

    // By Enter on the picture, at the curve its keys reached.
    openAtCurrent() {
        this.#show(this.#form.ExplorerOpenAtCurrent());
    }

    // «Озвучить» and Ctrl+Shift+O: the section shown, heard, from the core's samples.
    playSound() {
        if (this.#panel.hidden || this.#form.Stopped())
            return;
        const samples = this.#form.SectionSound(); // a view of the core's memory: copied at once
        const frames = samples.length / 2;
        if (frames === 0)
            return;
        const channels = [new Float32Array(frames), new Float32Array(frames)];
        for (let frame = 0; frame < frames; ++frame) {
            channels[0][frame] = samples[2 * frame] / 32768;
            channels[1][frame] = samples[2 * frame + 1] / 32768;
        }
        this.#audio ??= new AudioContext();
        const buffer = this.#audio.createBuffer(2, frames, kSoundRate);
        channels.forEach((channel, number) => buffer.copyToChannel(channel, number));
        this.#stopSound();
        const source = this.#audio.createBufferSource();
        source.buffer = buffer;
        source.connect(this.#audio.destination);
        source.start();
        this.#playing = source;
    }

    // form: the core's handlers; menus: the panel's picture menu, which goes with the panel.
    connect(form, menus) {
        this.#form = form;
        this.#menus = menus;
        // The controls tell the core; its keys are the core's to answer, wherever the focus is
        // in the panel but in the field, which edits its text with them. The slider leaves its
        // own stepping to the core, and shows where the core puts the plane.
        this.#family.addEventListener("change",
                                      () => form.ExplorerFamily(this.#family.selectedIndex));
        this.#slider.addEventListener("input", () => form.ExplorerStop(Number(this.#slider.value)));
        this.#value.addEventListener("change", () => form.ExplorerValue(this.#value.value));
        for (const field of this.#fields) {
            field.addEventListener("change", () => form.ExplorerFields(
                this.#fields.filter((shown) => !shown.hidden).map((shown) => shown.value)
                    .join("\n")));
        }
        this.#play.addEventListener("click", () => this.#playOrPause());
        this.#sound.addEventListener("click", () => this.playSound());
        control("ExplorerClose").addEventListener("click", () => this.#close());
        // Over the full-screen picture the panel goes with it, and back after; Esc there is the
        // browser's, which leaves the full screen and keeps the panel.
        document.addEventListener("fullscreenchange", () => followFullScreen(this.#panel));
        this.#panel.addEventListener("keydown", (event) => {
            if (event.key === "Escape") {
                if (!document.fullscreenElement)
                    this.#close();
            } else if (event.target.type !== "text" && !event.ctrlKey && !event.metaKey
                       && !event.altKey && form.ExplorerKey(event.key, event.shiftKey)) {
                event.preventDefault();
            }
        });
    }

    // Keyboard users find themselves on the slider, and leave the panel where they were.
    #show(opened) {
        if (!opened)
            return;
        if (this.#panel.hidden) {
            this.#opener = document.activeElement;
            this.#panel.hidden = false;
            document.body.classList.add("exploring"); // a narrow screen shows both at once
            if (matchMedia("(max-width: 819.98px)").matches)
                control("Picture").scrollIntoView({ block: "start" });
        }
        this.#slider.focus({ preventScroll: true });
    }

    #close() {
        this.#stopSweep();
        this.#stopSound();
        document.body.classList.remove("exploring");
        this.#menus.hideSectionMenu();
        this.#form.ExplorerClose();
        this.#panel.hidden = true;
        if (this.#opener && this.#opener !== document.body)
            this.#opener.focus();
        this.#opener = null;
    }

    // «Пуск» sweeps on the screen's frames; the core tells where the plane is at each.
    #playOrPause() {
        if (this.#form.ExplorerPlaying()) {
            this.#stopSweep();
            this.#form.ExplorerPause();
        } else {
            this.#form.ExplorerPlay(performance.now() / 1000);
            this.#stopSweep();
            this.#sweepFrame = requestAnimationFrame(() => this.#sweep());
        }
    }

    #sweep() {
        if (!this.#form.ExplorerPlaying())
            return;
        this.#form.ExplorerTick(performance.now() / 1000);
        this.#sweepFrame = requestAnimationFrame(() => this.#sweep());
    }

    #stopSweep() {
        cancelAnimationFrame(this.#sweepFrame);
    }

    #stopSound() {
        this.#playing?.stop();
        this.#playing = null;
    }
}
