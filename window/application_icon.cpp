#include "application_icon.h"

#include <QIcon>

namespace saddleplot {

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {256, 128, 64, 48, 32, 16})
        icon.addFile(QStringLiteral(":/icons/saddleplot-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace saddleplot
