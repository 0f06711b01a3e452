// The page's two menus: the picture's, at a right click or a long press on it, and the
// explorer's picture menu under its button. What their items do, the keys that walk them, and
// the picture menu's shortcuts anywhere on the page; its palette is kept for the next visit,
// the view only while the page is open, as the window keeps it.
import { control, float, followFullScreen } from "./page_dom.js";

const kPaletteKey = "saddleplot.palette"; // in localStorage: "colour-blind" or "standard"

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

export class Menus {
    #menu = control("PictureMenu");
    #paletteItem = control("ColourBlindPalette");
    #hiddenLinesItem = control("HiddenLines");
    #fullScreenItem = control("FullScreen");
    #picture = control("Picture"); // the canvases, the one thing shown in full-screen mode
    #sectionMenu = control("SectionMenu");
    #sectionMenuButton = control("SectionMenuButton");
    #form = null; // the core's handlers, from connect()

    // The palette chosen at the last visit, where the browser keeps storage for the page.
    constructor() {
        try {
            const colourBlind = localStorage.getItem(kPaletteKey) === "colour-blind";
            this.#paletteItem.setAttribute("aria-checked", String(colourBlind));
        } catch {
            // Storage blocked: the standard palette, as at a first visit.
        }
    }

    colourBlindPalette() {
        return this.#paletteItem.getAttribute("aria-checked") === "true";
    }

    pictureMenuShown() {
        return !this.#menu.hidden;
    }

    // After Cancel in the error report: neither menu shows any more.
    stop() {
        this.#menu.hidden = true;
        this.#sectionMenu.hidden = true;
    }

    // The picture's menu at a point (see placeOf); its items that need a picture are enabled
    // while one is shown.
    showPictureMenu({ x, y }) {
        const form = this.#form;
        if (form.Stopped())
            return;
        for (const id of ["SavePicture", "SavePictureSvg", "SavePicturePrintSvg", "CopyPicture",
                          "ExploreSection"])
            control(id).disabled = !form.HasPicture();
        this.#fullScreenItem.setAttribute("aria-checked",
                                          String(document.fullscreenElement === this.#picture));
        this.#hiddenLinesItem.setAttribute("aria-checked", String(form.HiddenLinesShown()));
        float(this.#menu, x, y, y);
        this.#menu.querySelector("button:enabled")?.focus();
    }

    // The explorer's picture menu drops under its button; its items are enabled while a
    // section is shown. Closed, it gives the focus back to the button when it had it.
    hideSectionMenu() {
        if (this.#sectionMenu.hidden)
            return;
        const hadFocus = this.#sectionMenu.contains(document.activeElement);
        this.#sectionMenu.hidden = true;
        this.#sectionMenuButton.setAttribute("aria-expanded", "false");
        if (hadFocus)
            this.#sectionMenuButton.focus();
    }

    // form: the core's handlers; files takes the pictures off the page, explorer opens from
    // the picture's menu and by Ctrl+E.
    connect(form, files, explorer) {
        this.#form = form;
        const menu = this.#menu;
        const sectionMenu = this.#sectionMenu;
        const sectionMenuButton = this.#sectionMenuButton;

        const pictureItems = {
            SavePicture: () => files.savePicture(),
            SavePictureSvg: () => files.savePictureSvg(false),
            SavePicturePrintSvg: () => files.savePictureSvg(true),
            CopyPicture: () => files.copyPicture(),
            ExploreSection: () => explorer.open(),
            DefaultView: () => form.DefaultView(),
            HiddenLines: () => form.HiddenLines(!form.HiddenLinesShown()),
            ColourBlindPalette: () => this.#togglePalette(),
            FullScreen: () => this.#toggleFullScreen(),
        };
        for (const [id, act] of Object.entries(pictureItems)) {
            control(id).addEventListener("click", () => {
                menu.hidden = true;
                act();
            });
        }
        this.#fullScreenItem.parentElement.hidden = !document.fullscreenEnabled;
        // The menu goes where it can show; whatever showed goes with the change of size.
        document.addEventListener("fullscreenchange", () => {
            menu.hidden = true;
            followFullScreen(menu);
        });

        document.addEventListener("pointerdown", (event) => {
            if (!menu.contains(event.target))
                menu.hidden = true;
            // The button toggles its menu itself.
            if (!sectionMenu.contains(event.target) && !sectionMenuButton.contains(event.target))
                this.hideSectionMenu();
        });
        menu.addEventListener("keydown", (event) => {
            if (event.key === "Escape")
                menu.hidden = true;
            else
                stepThroughMenu(menu, event);
        });

        sectionMenuButton.addEventListener("click", () => {
            if (sectionMenu.hidden)
                this.#showSectionMenu();
            else
                this.hideSectionMenu();
        });
        const sectionItems = {
            SaveSectionSvg: () => files.saveSectionSvg(),
            SaveSectionPng: () => files.saveSectionPng(),
        };
        for (const [id, act] of Object.entries(sectionItems)) {
            control(id).addEventListener("click", () => {
                this.hideSectionMenu();
                act();
            });
        }
        sectionMenu.addEventListener("keydown", (event) => {
            if (event.key === "Escape")
                this.hideSectionMenu();
            else
                stepThroughMenu(sectionMenu, event);
        });
        // Tabbing out of the menu puts it away, as a click elsewhere does; a press on its
        // button is the button's to toggle.
        sectionMenu.addEventListener("focusout", (event) => {
            if (!sectionMenu.contains(event.relatedTarget) && event.relatedTarget !== sectionMenuButton)
                this.hideSectionMenu();
        });

        // Ctrl+S, Ctrl+Shift+C, Ctrl+E, Ctrl+0 and Ctrl+I anywhere on the page, by the keys'
        // places, so any layout works.
        document.addEventListener("keydown", (event) => {
            if (!(event.ctrlKey || event.metaKey) || event.altKey)
                return;
            if (event.code === "KeyS" && !event.shiftKey) {
                event.preventDefault();
                files.savePicture();
            } else if (event.code === "KeyC" && event.shiftKey) {
                event.preventDefault();
                files.copyPicture();
            } else if (event.code === "KeyE" && !event.shiftKey) {
                event.preventDefault();
                if (!form.Stopped())
                    explorer.open();
            } else if ((event.code === "Digit0" || event.code === "Numpad0") && !event.shiftKey) {
                event.preventDefault();
                form.DefaultView();
            } else if (event.code === "KeyI" && !event.shiftKey) {
                event.preventDefault();
                form.HiddenLines(!form.HiddenLinesShown());
            }
        });
    }

    #showSectionMenu() {
        if (this.#form.Stopped())
            return;
        for (const id of ["SaveSectionSvg", "SaveSectionPng"])
            control(id).disabled = !this.#form.SectionShown();
        const box = this.#sectionMenuButton.getBoundingClientRect();
        float(this.#sectionMenu, box.left + window.scrollX, box.bottom + window.scrollY,
              box.top + window.scrollY);
        this.#sectionMenuButton.setAttribute("aria-expanded", "true");
        this.#sectionMenu.querySelector("button:enabled")?.focus();
    }

    #togglePalette() {
        const colourBlind = !this.colourBlindPalette();
        this.#paletteItem.setAttribute("aria-checked", String(colourBlind));
        try {
            localStorage.setItem(kPaletteKey, colourBlind ? "colour-blind" : "standard");
        } catch {
            // Storage blocked: the choice holds until the page is left.
        }
        this.#form.PaletteChange();
    }

    // The picture alone fills the screen, or the page comes back. The browser may refuse, as
    // it does in a frame that does not allow it: then the page stays as it is.
    #toggleFullScreen() {
        if (document.fullscreenElement)
            document.exitFullscreen();
        else
            this.#picture.requestFullscreen().catch(() => {});
    }
}
