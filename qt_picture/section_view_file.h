#pragma once

#include "picture_file.h"
#include "section_view.h"

#include <QByteArray>

class QPainter;

namespace saddleplot {

// Paints a section's view in its pixels: white paper, the axes with their numbers, the curve
// solid inside the drawn region and dashed beyond it, the asymptotes dashed in grey, the
// marked points with their coordinates. Its letters need a QGuiApplication.
void paintSectionView(QPainter& painter, const SectionView& view);

// The view as a PNG (antialiased pixels) or a one-page PDF of its size; the SVG is the core's.
QByteArray sectionViewFileBytes(const SectionView& view, PictureFormat format);

} // namespace saddleplot
