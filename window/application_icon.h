#pragma once

class QIcon;

namespace saddleplot {

// The program's icon with its images of 256, 128, 64, 48, 32 and 16 pixels.
QIcon applicationIcon();

} // namespace saddleplot
