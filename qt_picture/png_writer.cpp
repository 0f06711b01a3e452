// PNG with Qt's writer at its fastest compression. Qt picture glue (QtGui), shared by the
// window and the renderer.
#include "png_writer.h"

#include <QIODevice>
#include <QImage>
#include <QImageWriter>

namespace saddleplot {

bool writePng(const QImage& picture, QIODevice& device) {
    QImageWriter writer(&device, "png");
    // Qt maps 0 … 100 onto zlib's levels 0 … 9: 20 is level 1, the fastest that still
    // compresses. The stronger levels take longer than drawing the picture, for a few
    // kilobytes.
    writer.setCompression(20);
    return writer.write(picture);
}

} // namespace saddleplot
