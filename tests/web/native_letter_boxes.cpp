// Prints the boxes saddleplot-render sets the axis letters in, one "LETTER WIDTH HEIGHT" line
// each: the page sets its own in the browser's fonts, so the browser test leaves both out of
// its comparison.
#include "message_font_text.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen"); // as saddleplot-render sets its letters
    QGuiApplication application(argc, argv);
    const saddleplot::MessageFontText letters;
    for (const char* letter : {"x", "z", "y"}) {
        const saddleplot::TextImage box = letters.render(letter);
        std::printf("%s %d %d\n", letter, box.width, box.height);
    }
    return 0;
}
