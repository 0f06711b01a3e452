#include "png_writer.h"

#include <QFileDevice>
#include <QImage>
#include <QImageWriter>

namespace saddleplot {

bool writePng(const QImage& picture, QFileDevice& file) {
    QImageWriter writer(&file, "png");
    // Qt maps 0 … 100 onto zlib's levels 0 … 9: 20 is level 1, the fastest that still
    // compresses. The stronger levels take longer than drawing the picture, for a few
    // kilobytes.
    writer.setCompression(20);
    return writer.write(picture) && file.flush();
}

} // namespace saddleplot
