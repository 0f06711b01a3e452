// A drawing's pixel mapping as a matrix: the oblique frame's, or a turned view's. Core.
#include "view_matrix.h"

namespace saddleplot {

namespace {

// A zero of the matrix reads 0, never -0, whatever signs its product had.
ViewMatrix unsignedZeros(ViewMatrix matrix) {
    for (auto& row : matrix)
        for (double& entry : row)
            entry += 0.0;
    return matrix;
}

} // namespace

ViewMatrix viewMatrix(const Drawing& drawing) {
    const PlotParameters& p = drawing.parameters;
    if (drawing.options.view.turned)
        return unsignedZeros(TurnedFrame::from(p, drawing.frame, *drawing.options.view.turned)
                                 .matrix(p.X0, p.Y0, p.Z0));
    // column = 250 + M ((x - x0) - K (y - y0)), row = 10 + M (R - (z - z0) + K (y - y0))
    using W = WideDouble;
    const W M = drawing.frame.M, K = ViewFrame::K, MK = M * K;
    const W X0 = p.X0, Y0 = p.Y0, Z0 = p.Z0;
    const W column = W(static_cast<double>(ViewFrame::kCentreColumn)) - M * (X0 - K * Y0);
    const W row =
        W(static_cast<double>(ViewFrame::kTopRow)) + M * ((W(drawing.frame.R) + Z0) - K * Y0);
    return unsignedZeros({{{M.stored(), (-MK).stored(), 0.0, column.stored()},
                           {0.0, MK.stored(), (-M).stored(), row.stored()}}});
}

} // namespace saddleplot
