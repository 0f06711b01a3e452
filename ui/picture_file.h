#pragma once

#include "drawing.h"
#include "plot_surface.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace saddleplot {

// The formats a picture leaves the program in: the exact pixels, or the curves as lines.
enum class PictureFormat { Png, Svg, Pdf };
inline constexpr PictureFormat kPictureFormats[] = {PictureFormat::Png, PictureFormat::Svg,
                                                    PictureFormat::Pdf};

// By the file name's extension, whatever its case; none for any other name.
std::optional<PictureFormat> pictureFormatOf(const QString& fileName);
// "png", "svg", "pdf".
QString extensionOf(PictureFormat format);

// The picture drawn again as lines, as an SVG or PDF file. Raises what the drawing raised on
// screen (far axes), and then nothing is to be written.
QByteArray vectorPictureFile(const Drawing& drawing, PictureFormat format,
                             const TextRenderer& textRenderer);

} // namespace saddleplot
