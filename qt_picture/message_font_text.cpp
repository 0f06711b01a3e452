// Sets the axis letters in the system's message font with Qt, and the section views' texts in
// its face at their size, as white boxes of pixels for the rasters. Qt picture glue (QtGui), shared
// by the window and the renderer.
#include "message_font_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace saddleplot {

namespace {

TextImage textImage(std::string_view utf8Text, const QFont& font) {
    const QString text =
        QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size()));
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    if (width <= 0 || height <= 0)
        return {};

    const QColor textColour = QGuiApplication::palette().color(QPalette::WindowText);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(textColour);
        painter.drawText(0, metrics.ascent(), text);
    }

    TextImage result{width, height, {}, {}};
    result.font = {QFontInfo(font).family().toStdString(), double(QFontInfo(font).pixelSize()),
                   metrics.ascent(), textColour.rgb() & 0xFFFFFFu};
    result.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int column = 0; column < width; ++column)
            result.pixels.push_back(line[column] & 0xFFFFFFu);
    }
    return result;
}

} // namespace

TextImage MessageFontText::render(std::string_view utf8Text) const {
    return textImage(utf8Text, QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

TextImage MessageFontText::renderSized(std::string_view utf8Text, double pixelSize) const {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    return textImage(utf8Text, font);
}

} // namespace saddleplot
