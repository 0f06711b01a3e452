// Hidden lines: the oblique view's direction toward the viewer, and when their constants may
// run on plain doubles. Core, standard C++ only.
#include "hidden_lines.h"

namespace saddleplot {

SpacePoint obliqueTowardViewer() {
    const double K = ViewFrame::K;
    const double length = std::sqrt(1 + 2 * (K * K));
    return {-K / length, -1 / length, -K / length};
}

bool occlusionFitsPlainDouble(SpacePoint towardViewer) {
    for (double component : {towardViewer.x, towardViewer.y, towardViewer.z}) {
        const double magnitude = std::fabs(component);
        if (magnitude != 0 && magnitude < 0x1p-100)
            return false;
    }
    return true;
}

} // namespace saddleplot
