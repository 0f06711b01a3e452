// The one place the window's remembered choices are kept.
#pragma once

#include <QSettings>

namespace saddleplot {

// Where the window keeps the few choices it remembers between runs (the palette, the folder of
// the last saved picture); never the inputs, which start afresh.
inline QSettings savedSettings() {
    return QSettings(QStringLiteral("saddleplot"), QStringLiteral("saddleplot"));
}

} // namespace saddleplot
