// The one way the programs write a PNG file.
#pragma once

class QIODevice;
class QImage;

namespace saddleplot {

// Writes the picture as PNG, pixel for pixel, compressed quickly. Every PNG the programs write
// goes through here, so for the same picture the window's file and the renderer's are the same
// byte for byte. False when the device does not take the bytes.
bool writePng(const QImage& picture, QIODevice& device);

} // namespace saddleplot
