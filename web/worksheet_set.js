// «Рабочие листы…»: a small form asks the number of variants, the seed and the question kinds;
// the set the core makes of them, the renderer's for the same seed, is laid out over the page
// (each variant's heading, task, surface in the print style and questions, then the key with
// each answer as the board writes it and the section's view) and handed to the browser's own
// printing, to paper or to a PDF.
import { control } from "./page_dom.js";

// An element with a class and a text, either left out where empty.
function element(tag, className = "", text = "") {
    const made = document.createElement(tag);
    if (className)
        made.className = className;
    if (text)
        made.textContent = text;
    return made;
}

// The core's SVG as an image of its own, so that the ids inside one never meet another's.
function picture(svg, description) {
    const image = element("img");
    image.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(svg);
    image.alt = description;
    return image;
}

function variantPage(variant) {
    const page = element("article", "worksheet-variant");
    const questions = element("ol");
    for (const question of variant.questions)
        questions.append(element("li", "", question));
    page.append(element("h2", "", variant.heading), element("p", "", variant.task),
                picture(variant.picture, "Поверхность"), questions);
    return page;
}

function key(variants) {
    const key = element("section", "worksheet-key");
    key.append(element("h2", "", "Ответы"));
    for (const variant of variants) {
        const answers = element("ol");
        variant.questions.forEach((question, at) => {
            const item = element("li");
            if (variant.key.views[at])
                item.append(picture(variant.key.views[at], "Сечение"));
            item.append(element("p", "worksheet-question", question),
                        element("p", "worksheet-answer", variant.key.answers[at].join("\n")));
            answers.append(item);
        });
        key.append(element("h3", "", variant.key.heading), answers);
    }
    return key;
}

export class WorksheetSet {
    #dialog = control("WorksheetDialog");
    #set = control("WorksheetSet");
    #form = null; // the core's handlers, from connect()

    // form: the core's handlers; kinds: the question kinds, each with its caption and whether
    // a set asks it unless chosen; counts: the fewest and the most variants of a set.
    connect(form, kinds, counts) {
        this.#form = form;
        const count = control("WorksheetCount");
        count.min = String(counts.fewest);
        count.max = String(counts.most);
        count.before(`Число вариантов (${counts.fewest} … ${counts.most}) `);
        const list = control("WorksheetKinds");
        for (const kind of kinds) {
            const label = element("label");
            const box = element("input");
            box.type = "checkbox";
            box.value = kind.name;
            box.checked = kind.asked;
            label.append(box, ` ${kind.caption}`);
            list.append(label);
        }
        control("WorksheetForm").addEventListener("submit", (event) => {
            event.preventDefault();
            this.#print();
        });
        control("WorksheetCancel").addEventListener("click", () => this.#dialog.close());
        control("WorksheetPrint").addEventListener("click", () => window.print());
        control("WorksheetClose").addEventListener("click", () => this.#close());
    }

    open() {
        control("WorksheetError").textContent = "";
        this.#dialog.showModal();
    }

    #print() {
        const count = Number(control("WorksheetCount").value);
        const kinds = Array.from(control("WorksheetKinds").querySelectorAll("input:checked"),
                                 (box) => box.value);
        const set = this.#form.WorksheetSet(Number.isInteger(count) ? count : 0,
                                            control("WorksheetSeed").value.trim(), kinds.join(","));
        if (set === null) // the error report has told why
            return;
        if (set.error) {
            control("WorksheetError").textContent = set.error;
            return;
        }
        this.#dialog.close();
        control("WorksheetPages").replaceChildren(...set.variants.map(variantPage),
                                                  key(set.variants));
        this.#set.hidden = false;
        document.body.classList.add("worksheet-shown");
        this.#set.scrollTop = 0;
        window.print();
    }

    #close() {
        this.#set.hidden = true;
        document.body.classList.remove("worksheet-shown");
        control("WorksheetPages").replaceChildren();
    }
}
