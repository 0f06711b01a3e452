// The program's icon, in every size the build put among its resources.
#pragma once

class QIcon;

namespace saddleplot {

// The program's icon with all its images (256 down to 16 pixels).
QIcon applicationIcon();

} // namespace saddleplot
