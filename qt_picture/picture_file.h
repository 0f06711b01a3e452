// Pictures as files: their formats by extension, and the whole file's bytes in each. Qt
// picture glue (QtGui), shared by the window and the renderer.
#pragma once

#include "drawing.h"
#include "plot_surface.h"
#include "print_style.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Pictures as files: their formats, and the bytes of each.
namespace saddleplot {

// The formats a picture leaves the program in: the exact pixels, or the curves as lines.
enum class PictureFormat { Png, Svg, Pdf };
inline constexpr PictureFormat kPictureFormats[] = {PictureFormat::Png, PictureFormat::Svg,
                                                    PictureFormat::Pdf};

// By the file name's extension, whatever its case; none for any other name.
std::optional<PictureFormat> pictureFormatOf(const QString& fileName);
// "png", "svg", "pdf".
QString extensionOf(PictureFormat format);

// How a file draws the picture: as the screen does, or for paper, with a caption whose numbers
// take the user's decimal separator.
struct PictureFileStyle {
    PictureStyle style = PictureStyle::Screen;
    char decimalSeparator = '.';
};

// The whole file of a picture, made before any file is opened: the raster's exact pixels as
// PNG (hiddenColour at alpha 0), or the curves drawn again as lines, as SVG or PDF. A vector
// picture raises what the drawing raised on screen (far axes), and then nothing is to be
// written. The window's saved file and the renderer's are these same bytes. In the print style
// the PNG is the raster recoloured on white (hiddenColour plays no part) with the caption and
// legend under it, and needs a QGuiApplication for their fonts.
QByteArray pictureFileBytes(const PlotSurface& raster, std::optional<Rgb> hiddenColour,
                            PictureFormat format, const TextRenderer& textRenderer,
                            PictureFileStyle style = {});

} // namespace saddleplot
