// The formula picture of the window, set in type with QPainter: the equation with two stacked
// fractions, black serif on white. Window (Qt Widgets).
#include "formula_picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace saddleplot {

namespace {

constexpr int kFormulaWidth = 290; // pixels
constexpr int kFormulaHeight = 80; // pixels
constexpr int kTypeSize = 22; // pixels, the em of the main line
constexpr int kAxisRow = 40;  // the fraction bars; "=", "-" and "+" are centred on it
constexpr int kBarGap = 5;    // pixels between a bar and the type above or below it

enum class Script { Base, Sub, Sup };

struct Run {
    QString text;
    bool italic = false; // variables are set in italic, as in print
    Script script = Script::Base;
};

using Runs = std::vector<Run>;

QFont runFont(const Run& run) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(run.script == Script::Base ? kTypeSize : kTypeSize * 2 / 3);
    font.setItalic(run.italic);
    return font;
}

int baselineShift(Script script) { // pixels, down
    switch (script) {
    case Script::Sub:
        return kTypeSize / 4;
    case Script::Sup:
        return -kTypeSize * 2 / 5;
    case Script::Base:
        break;
    }
    return 0;
}

int width(const Runs& runs) {
    int total = 0;
    for (const Run& run : runs)
        total += QFontMetrics(runFont(run)).horizontalAdvance(run.text);
    return total;
}

// Returns the column just right of the text.
int draw(QPainter& painter, const Runs& runs, int column, int baseline) {
    for (const Run& run : runs) {
        painter.setFont(runFont(run));
        painter.drawText(column, baseline + baselineShift(run.script), run.text);
        column += QFontMetrics(runFont(run)).horizontalAdvance(run.text);
    }
    return column;
}

int drawFraction(QPainter& painter, const Runs& numerator, const Runs& denominator, int column) {
    const int barWidth = std::max(width(numerator), width(denominator)) + 4;
    const QFontMetrics metrics(runFont({}));
    draw(painter, numerator, column + (barWidth - width(numerator)) / 2,
         kAxisRow - kBarGap - metrics.descent());
    draw(painter, denominator, column + (barWidth - width(denominator)) / 2,
         kAxisRow + kBarGap + metrics.ascent() - metrics.descent());
    painter.fillRect(column, kAxisRow, barWidth, 1, Qt::black);
    return column + barWidth;
}

Runs difference(const QString& variable) { // (v - v0)^2
    return {{QStringLiteral("(")},
            {variable, true},
            {QStringLiteral(" − ")},
            {variable, true},
            {QStringLiteral("0"), false, Script::Sub},
            {QStringLiteral(")")},
            {QStringLiteral("2"), false, Script::Sup}};
}

Runs squared(const QString& variable) {
    return {{variable, true}, {QStringLiteral("2"), false, Script::Sup}};
}

} // namespace

QImage formulaPicture() {
    QImage image(kFormulaWidth, kFormulaHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::black);
        // The main line sits so that the middle of "=" and "-" meets the fraction bars.
        const int baseline = kAxisRow + kTypeSize / 4;
        int column = 8;
        column =
            draw(painter, {{QStringLiteral("z"), true}, {QStringLiteral(" = ")}}, column, baseline);
        column = drawFraction(painter, difference(QStringLiteral("x")),
                              squared(QStringLiteral("a")), column);
        column = draw(painter, {{QStringLiteral(" − ")}}, column, baseline);
        column = drawFraction(painter, difference(QStringLiteral("y")),
                              squared(QStringLiteral("b")), column);
        draw(painter,
             {{QStringLiteral(" + ")},
              {QStringLiteral("z"), true},
              {QStringLiteral("0"), false, Script::Sub}},
             column, baseline);
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace saddleplot
