// Prints the boxes saddleplot-render sets its letters in: "LETTER WIDTH HEIGHT" for each axis
// letter, or "WIDTH HEIGHT ASCENT" for each text given as an argument, in their order, at a
// section view's letter size. The page sets its own in the browser's fonts, so the browser
// test leaves both out of its comparisons.
#include "message_font_text.h"
#include "section_view.h"

#include <QGuiApplication>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen"); // as saddleplot-render sets its letters
    const std::vector<const char*> texts(argv + 1, argv + argc); // before Qt takes its own
    QGuiApplication application(argc, argv);
    const saddleplot::MessageFontText letters;
    if (!texts.empty()) {
        for (const char* text : texts) {
            const saddleplot::TextImage box =
                letters.renderSized(text, saddleplot::kSectionViewLetterSize);
            std::printf("%d %d %d\n", box.width, box.height, box.font.ascent);
        }
        return 0;
    }
    for (const char* letter : {"x", "z", "y"}) {
        const saddleplot::TextImage box = letters.render(letter);
        std::printf("%s %d %d\n", letter, box.width, box.height);
    }
    return 0;
}
