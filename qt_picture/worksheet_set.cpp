// A worksheet set made whole in memory: the variants drawn on windows without a screen, then
// painted into the set's PDF, its key and its quiz, a step told after each variant's part.
#include "worksheet_set.h"

#include "grafic.h"
#include "message_font_text.h"
#include "variant_fields.h"
#include "worksheet_pdf.h"
#include "worksheet_quiz.h"

namespace saddleplot {

// Turns a worksheet into finished bytes: drawVariant fills an offscreen window and runs GRAFIC on
// it, drawWorksheet does so for the variants in order, and makeWorksheetFiles paints the results
// into the PDFs and the quiz. The windows stay in DrawnWorksheet until the work ends, because the
// drawings handed to the PDF are pointers to what they hold. A refusal travels back as a message
// inside the result, a stop as an empty optional.
std::unique_ptr<OffscreenWindow> drawVariant(const WorksheetVariant& variant, char separator) {
    auto window = std::make_unique<OffscreenWindow>();
    for (const VariantFieldText& number : variantFieldTexts(variant.fields))
        window->setFieldText(number.field, number.text);
    GRAFIC(*window, separator);
    return window;
}

std::optional<DrawnWorksheet> drawWorksheet(const Worksheet& sheet, char separator,
                                            const std::function<bool()>& variantDone) {
    DrawnWorksheet drawn;
    for (const WorksheetVariant& variant : sheet.variants) {
        std::unique_ptr<OffscreenWindow> window = drawVariant(variant, separator);
        if (window->message()) {
            drawn.refusal = window->message();
            return drawn;
        }
        // Taken before the window is moved from; the pointer holds afterwards, since the move
        // hands over the unique_ptr and leaves the window where it is.
        drawn.drawings.push_back(&*window->raster()->drawing);
        drawn.windows.push_back(std::move(window));
        if (variantDone && !variantDone())
            return std::nullopt;
    }
    return drawn;
}

std::optional<WorksheetFiles> makeWorksheetFiles(const Worksheet& sheet, char separator,
                                                 const WorksheetFileChoice& choice,
                                                 const WorksheetProgress& progress) {
    // Five variants make 15 steps, or 20 with the quiz.
    const int count = static_cast<int>(sheet.variants.size());
    // Each variant drawn, its pages, its answers, and its quiz picture.
    const int total = count * (choice.quiz ? 4 : 3);
    int done = 0;
    bool stopped = false;
    // worksheetPdf returns plain bytes, so a stop during painting is known here only through the
    // flag this callback sets.
    const std::function<bool()> stepDone = [&] {
        stopped = progress && !progress(++done, total);
        return !stopped;
    };

    std::optional<DrawnWorksheet> drawn = drawWorksheet(sheet, separator, stepDone);
    if (!drawn)
        return std::nullopt;
    WorksheetFiles files;
    // Checked before painting, as a refused set holds fewer drawings than the sheet has variants.
    if (drawn->refusal) {
        files.refusal = drawn->refusal;
        return files;
    }
    const MessageFontText letters;
    const auto pdf = [&](WorksheetPart part) {
        return worksheetPdf(sheet, drawn->drawings, letters, part, stepDone);
    };
    files.set = pdf(choice.keyApart ? WorksheetPart::Variants : WorksheetPart::Both);
    if (choice.keyApart && !stopped)
        files.key = pdf(WorksheetPart::Key);
    if (stopped)
        return std::nullopt;
    if (choice.quiz) {
        std::vector<QByteArray> pictures;
        for (const auto& window : drawn->windows) {
            pictures.push_back(quizPicture(*window->raster(), sheet, letters));
            if (!stepDone())
                return std::nullopt;
        }
        files.quiz = moodleQuiz(sheet, pictures);
    }
    return files;
}

} // namespace saddleplot
