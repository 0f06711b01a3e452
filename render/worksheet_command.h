// saddleplot-render --worksheet: the set drawn, a variant at a time on a window without a
// screen, then printed as JSON or written as the set's PDF, its key and its quiz. Renderer.
#pragma once

#include "render_options.h"

#include <iosfwd>

namespace saddleplot {

// Prints the set (--describe) or writes its files, all made before the first is opened; the
// exit status as runRenderCommand's. Needs a QGuiApplication unless it only prints.
int runWorksheet(const WorksheetRequest& request, const QString& outputFile, char separator,
                 std::ostream& out, std::ostream& err);

} // namespace saddleplot
