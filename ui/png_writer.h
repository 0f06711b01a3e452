#pragma once

class QFileDevice;
class QImage;

namespace saddleplot {

// Writes the picture as PNG, pixel for pixel, compressed quickly. The window saves its
// pictures and the command-line renderer writes them with this one function, so for the same
// picture the two files are the same byte for byte. False when the file does not take the bytes.
bool writePng(const QImage& picture, QFileDevice& file);

} // namespace saddleplot
