// The page's two menus: the picture's, at a right click or a long press on it (or from the
// keys, at the current curve), built from the core's table of its items as the window builds
// its own, and the explorer's picture menu under its button. What their items do, the keys
// that walk them, and every item's shortcut (each item names its own); the palette is kept for
// the next visit, and the count of straight lines and the view for this one, as the window
// keeps them.
import { control, float, followFullScreen } from "./page_dom.js";

const kPaletteKey = "saddleplot.palette"; // in localStorage: "colour-blind" or "standard"

// An item of the picture's menu as the core's table has it: its shortcut shown beside it and
// told to assistive technology.
function menuItem({ id, caption, checkable, shortcut, keys }) {
    const button = document.createElement("button");
    button.id = id;
    button.type = "button";
    if (keys) {
        button.setAttribute("aria-keyshortcuts", keys);
        button.dataset.shortcut = shortcut;
    }
    button.setAttribute("role", checkable ? "menuitemcheckbox" : "menuitem");
    if (checkable)
        button.setAttribute("aria-checked", "false");
    button.textContent = caption;
    const item = document.createElement("li");
    item.setAttribute("role", "none");
    item.append(button);
    return item;
}

// A key as the browser places it (event.code), so that any layout works: a letter's or a
// digit's on either keyboard's part, or the key's own name (F11).
function codesOf(key) {
    if (/^[A-Z]$/.test(key))
        return [`Key${key}`];
    if (/^[0-9]$/.test(key))
        return [`Digit${key}`, `Numpad${key}`];
    return [key];
}

function chordOf(ctrl, shift, alt, code) {
    return (ctrl ? "Ctrl+" : "") + (alt ? "Alt+" : "") + (shift ? "Shift+" : "") + code;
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

export class Menus {
    #menu = control("PictureMenu");
    #items; // the core's table of the picture's menu
    #paletteItem;
    #hiddenLinesItem;
    #rulingsItem;
    #rulingPrompt; // the core's prompt for the count, with the count at first and at most
    #rulingCount; // of each family, while the item is on
    #fullScreenItem;
    #picture = control("Picture"); // the canvases, the one thing shown in full-screen mode
    #sectionMenu = control("SectionMenu");
    #sectionMenuButton = control("SectionMenuButton");
    #form = null; // the core's handlers, from connect()

    // items: the core's table of the picture's menu (pictureMenu); rulingPrompt: its prompt
    // for the count of straight lines (rulingCountPrompt). With the palette chosen at the last
    // visit, where the browser keeps storage for the page.
    constructor(items, rulingPrompt) {
        this.#items = items;
        this.#menu.replaceChildren(...items.map(menuItem));
        this.#paletteItem = control("ColourBlindPalette");
        this.#hiddenLinesItem = control("HiddenLines");
        this.#rulingsItem = control("Rulings");
        this.#fullScreenItem = control("FullScreen");
        this.#rulingPrompt = rulingPrompt;
        this.#rulingCount = rulingPrompt.initial;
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

    // The straight lines of each family the picture shows: none while the item is off.
    rulings() {
        return this.#rulingsItem.getAttribute("aria-checked") === "true" ? this.#rulingCount : 0;
    }

    pictureMenuShown() {
        return !this.#menu.hidden;
    }

    // After Cancel in the error report: neither menu shows any more.
    stop() {
        this.#menu.hidden = true;
        this.#sectionMenu.hidden = true;
    }

    // The picture's menu at a point (see placeOf); its items enabled as the core decides.
    showPictureMenu({ x, y }) {
        const form = this.#form;
        if (form.Stopped())
            return;
        for (const { id, item } of this.#items)
            control(id).disabled = !form.PictureItemEnabled(item, this.#fullScreen());
        this.#fullScreenItem.setAttribute("aria-checked", String(this.#fullScreen()));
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
    // the picture's menu and by Ctrl+E, worksheets the printable set.
    connect(form, files, explorer, worksheets) {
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
            Rulings: () => this.#toggleRulings(),
            RulingCount: () => this.#chooseRulingCount(),
            FullScreen: () => this.#toggleFullScreen(),
            Worksheets: () => worksheets.open(),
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

        // The shortcuts, by the keys' places, so that any layout works: the picture's anywhere
        // on the page, a field's own filter dropping the character, but Ctrl+Alt ones not in a
        // text field, where Ctrl+Alt may be AltGr typing a letter; the explorer's picture
        // menu's in its panel, but in its field.
        const panel = control("Explorer");
        const value = control("ExplorerValue");
        const pictureShortcuts = new Map();
        for (const { id, key, ctrl, shift, alt } of this.#items) {
            for (const code of key ? codesOf(key) : [])
                pictureShortcuts.set(chordOf(ctrl, shift, alt, code), id);
        }
        const explorerShortcuts = {
            "Ctrl+Shift+KeyO": () => explorer.playSound(),
        };
        const sectionShortcuts = {
            "Ctrl+Alt+KeyS": () => files.saveSectionSvg(),
            "Ctrl+Alt+KeyP": () => files.saveSectionPng(),
        };
        document.addEventListener("keydown", (event) => {
            const ctrl = event.ctrlKey || event.metaKey;
            const chord = chordOf(ctrl, event.shiftKey, event.altKey, event.code);
            const id = pictureShortcuts.get(chord);
            // A key without Ctrl (F11) is the browser's own where its item is not shown.
            if (!ctrl) {
                if (!id || control(id).parentElement.hidden)
                    return;
                event.preventDefault();
                if (!form.Stopped() && this.#enabled(id))
                    pictureItems[id]();
                return;
            }
            if (form.Stopped())
                return;
            const inPanel = !panel.hidden && panel.contains(event.target)
                && !(event.target === value || event.target.closest("#ExplorerFields"));
            const typing = event.target instanceof HTMLInputElement;
            const act = event.altKey
                ? (inPanel && sectionShortcuts[chord]) || (!typing && id && pictureItems[id])
                : (id && pictureItems[id]) || explorerShortcuts[chord];
            if (!act)
                return;
            event.preventDefault();
            act();
        });
    }

    #fullScreen() {
        return document.fullscreenElement === this.#picture;
    }

    #enabled(id) {
        const { item } = this.#items.find((entry) => entry.id === id);
        return this.#form.PictureItemEnabled(item, this.#fullScreen());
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

    // Like any option, the straight lines wipe the picture as they come and go.
    #toggleRulings() {
        const on = this.#rulingsItem.getAttribute("aria-checked") !== "true";
        this.#rulingsItem.setAttribute("aria-checked", String(on));
        this.#form.RulingsChange();
    }

    // A count of lines of each family, asked in the browser's own small dialog; a picture that
    // shows them is wiped for the new count.
    #chooseRulingCount() {
        const { label, refusal, fewest, most } = this.#rulingPrompt;
        const text = prompt(label, String(this.#rulingCount));
        if (text === null)
            return;
        const count = Number(text.trim());
        if (!Number.isInteger(count) || count < fewest || count > most) {
            alert(refusal);
            return;
        }
        if (count === this.#rulingCount)
            return;
        this.#rulingCount = count;
        if (this.rulings() > 0)
            this.#form.RulingsChange();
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
