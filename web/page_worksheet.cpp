// The printable set from the core: each variant drawn from its fields by the drawing command,
// its print picture and its sections' views written as SVG, its questions and their answers as
// the board writes them. Page (WebAssembly).
#include "page_worksheet.h"

#include "grafic.h"
#include "headless_window.h"
#include "print_style.h"
#include "section_view.h"
#include "svg_picture.h"
#include "variant_fields.h"
#include "vector_picture.h"
#include "worksheet.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace saddleplot {

namespace {

// Hands the page plain JavaScript objects: the kinds of questions on offer, and a finished set of
// variants. worksheetSet first checks the count, the seed and the kinds, and a refusal returns at
// once with nothing but its message. Then each variant is drawn in a headless window of its own,
// and the resulting drawing serves both its print picture and the views in its key. A set either
// comes whole, with an empty error, or not at all; nothing is kept between calls.
emscripten::val errorOnly(const std::string& message) {
    emscripten::val result = emscripten::val::object();
    result.set("error", message);
    return result;
}

emscripten::val array(const std::vector<std::string>& texts) {
    emscripten::val list = emscripten::val::array();
    for (const std::string& text : texts)
        list.call<void>("push", text);
    return list;
}

} // namespace

// The name is what worksheetSet takes back in its comma-separated list; asked marks the kinds
// chosen by default.
emscripten::val worksheetKinds() {
    emscripten::val kinds = emscripten::val::array();
    for (const QuestionKind kind : kQuestionKinds) {
        emscripten::val entry = emscripten::val::object();
        entry.set("name", std::string(questionKindName(kind)));
        entry.set("caption", std::string(questionKindCaption(kind)));
        entry.set("asked", std::find(kDefaultQuestionKinds.begin(), kDefaultQuestionKinds.end(),
                                     kind) != kDefaultQuestionKinds.end());
        kinds.call<void>("push", entry);
    }
    return kinds;
}

emscripten::val worksheetSet(int count, const std::string& seedText, const std::string& kindNames,
                             char mark, const TextRenderer& textRenderer) {
    if (count < kFewestVariants || count > kMostVariants)
        return errorOnly(variantCountMessage());
    // The seed travels as text because a JavaScript number is exact only up to 2 to the 53rd,
    // short of the 64 bits kept here.
    const std::optional<std::uint64_t> seed = worksheetSeed(seedText);
    if (!seed)
        return errorOnly(seedMessage());
    std::vector<QuestionKind> kinds;
    std::stringstream names(kindNames);
    // Kinds keep the order they are named in, repeats included. An empty list gives no names at
    // all and is caught below by kinds.empty().
    for (std::string name; std::getline(names, name, ',');) {
        const auto kind = questionKindNamed(name);
        if (!kind)
            return errorOnly("Нет такого вида заданий: " + name);
        kinds.push_back(*kind);
    }
    if (kinds.empty())
        return errorOnly(std::string(kNoKindMessage));

    const Worksheet sheet = makeWorksheet(count, *seed, kinds, mark);
    emscripten::val variants = emscripten::val::array();
    for (const WorksheetVariant& variant : sheet.variants) {
        HeadlessWindow window(textRenderer);
        for (const VariantFieldText& number : variantFieldTexts(variant.fields))
            window.setFieldText(number.field, number.text);
        GRAFIC(window, mark);
        if (window.message())
            return errorOnly(*window.message());
        // The drawing belongs to the window and is only referred to, so it is good for this turn
        // of the loop.
        const Drawing& drawing = window.surface().drawing.value();
        PrintSheet print = printSheet(drawing, mark);
        // Must come before the SVG is written. The equation still stands in the key's heading,
        // which is built from the parameters.
        if (hidesNumbers(sheet))
            print.caption.clear();

        emscripten::val page = emscripten::val::object();
        page.set("heading", variantHeading(variant));
        page.set("task", variantTask(sheet, variant));
        page.set("picture", svgDocument(vectorPicture(drawing, textRenderer), print));
        std::vector<std::string> questions;
        emscripten::val answers = emscripten::val::array();
        std::vector<std::string> views;
        for (const WorksheetQuestion& question : variant.questions) {
            questions.push_back(question.text);
            answers.call<void>("push", array(question.answer));
            const std::optional<SectionView> view = questionView(drawing, question, mark);
            // A question without a view adds an empty string, so views, questions and answers
            // share one index.
            views.push_back(view ? svgDocument(*view) : std::string());
        }
        page.set("questions", array(questions));
        emscripten::val key = emscripten::val::object();
        key.set("heading", variantHeading(variant) + ": " +
                               surfaceEquationText(Saddle::of(variant.parameters), mark));
        key.set("answers", answers);
        key.set("views", array(views));
        page.set("key", key);
        variants.call<void>("push", page);
    }
    emscripten::val result = emscripten::val::object();
    result.set("error", std::string());
    result.set("variants", variants);
    return result;
}

} // namespace saddleplot
