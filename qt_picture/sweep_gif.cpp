// The sweep of a plane through the surface as an animated GIF: each frame composed with
// QPainter, reduced to a fixed palette and written with giflib. Qt picture glue (QtGui).
#include "sweep_gif.h"

#include "section_view.h"
#include "section_view_file.h"
#include "surface_image.h"
#include "vector_painter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gif_lib.h>

#include <array>
#include <memory>
#include <vector>

namespace saddleplot {

namespace {

constexpr int kFrameDelay = 4;                         // hundredths of a second: 25 frames a second
constexpr double kEquationTop = 400, kLineHeight = 16; // pixels, in the right half
const QColor kHighlight(Qt::white);

// A cube of 6 reds, 7 greens and 6 blues, 252 colours with black, white and the picture's
// pure colours among them; a frame's antialiased edges take the nearest.
constexpr int kReds = 6, kGreens = 7, kBlues = 6;

int level(int channel, int levels) {
    return (channel * (levels - 1) + 127) / 255;
}

ColorMapObject* cubePalette() {
    std::array<GifColorType, 256> colours{};
    for (int r = 0; r < kReds; ++r)
        for (int g = 0; g < kGreens; ++g)
            for (int b = 0; b < kBlues; ++b)
                colours[static_cast<std::size_t>((r * kGreens + g) * kBlues + b)] = {
                    static_cast<GifByteType>(r * 255 / (kReds - 1)),
                    static_cast<GifByteType>(g * 255 / (kGreens - 1)),
                    static_cast<GifByteType>(b * 255 / (kBlues - 1))};
    return GifMakeMapObject(256, colours.data());
}

int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

QImage frameOf(const PlotSurface& raster, const QImage& picture, SectionPlane plane, double at,
               char separator) {
    const Drawing& drawing = *raster.drawing;
    QImage frame(kSweepWidth, kSweepHeight, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.drawImage(0, 0, picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath highlight;
    for (const VectorPath& path : sectionInPicture(drawing, plane, at))
        appendToPath(highlight, path);
    painter.strokePath(highlight, QPen(kHighlight, 2, Qt::SolidLine, Qt::RoundCap));

    const SectionView view =
        sectionView(drawing, plane, at, kSweepWidth - kPlotSize, kEquationTop, separator);
    painter.translate(kPlotSize, 0);
    paintSectionView(painter, view);
    painter.setPen(Qt::black);
    double y = kEquationTop + kLineHeight;
    for (const std::string& line : view.equation) {
        painter.drawText(QPointF(16, y), QString::fromStdString(line));
        y += kLineHeight;
    }
    return frame;
}

} // namespace

SweepFile sweepGif(const PlotSurface& raster, SectionPlane plane, int frames, char separator,
                   const SweepProgress& progress) {
    const PlaneRange range = planeRange(*raster.drawing, plane);
    const QImage picture = surfaceImage(raster);
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, &error);
    if (gif == nullptr)
        return {SweepStatus::Failed, {}};
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> palette(cubePalette(),
                                                                             GifFreeMapObject);
    EGifSetGifVersion(gif, true);
    bool written =
        palette && EGifPutScreenDesc(gif, kSweepWidth, kSweepHeight, 8, 0, palette.get()) == GIF_OK;
    // Looping for ever: the application extension browsers know.
    static const GifByteType kLoop[] = {1, 0, 0};
    written = written && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
              EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
              EGifPutExtensionBlock(gif, sizeof kLoop, kLoop) == GIF_OK &&
              EGifPutExtensionTrailer(gif) == GIF_OK;
    std::vector<GifPixelType> line(kSweepWidth);
    for (int k = 0; written && k < frames; ++k) {
        // Both ends exactly: the last plane is the range's end, not a sum that misses it.
        const double at =
            k + 1 == frames ? range.to : range.from + (range.to - range.from) * k / (frames - 1);
        QImage frame;
        try {
            frame = frameOf(raster, picture, plane, at, separator);
        } catch (...) {
            EGifCloseFile(gif, &error);
            throw;
        }
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, kFrameDelay,
                                     NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        written = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
                  EGifPutImageDesc(gif, 0, 0, kSweepWidth, kSweepHeight, false, nullptr) == GIF_OK;
        for (int row = 0; written && row < kSweepHeight; ++row) {
            const auto* pixels = reinterpret_cast<const QRgb*>(frame.constScanLine(row));
            for (int column = 0; column < kSweepWidth; ++column) {
                const QRgb p = pixels[column];
                line[static_cast<std::size_t>(column)] = static_cast<GifPixelType>(
                    (level(qRed(p), kReds) * kGreens + level(qGreen(p), kGreens)) * kBlues +
                    level(qBlue(p), kBlues));
            }
            written = EGifPutLine(gif, line.data(), kSweepWidth) == GIF_OK;
        }
        if (written && progress && !progress(k + 1)) {
            EGifCloseFile(gif, &error);
            return {SweepStatus::Cancelled, {}};
        }
    }
    if (EGifCloseFile(gif, &error) != GIF_OK || !written)
        return {SweepStatus::Failed, {}};
    return {SweepStatus::Written, bytes};
}

} // namespace saddleplot
