// The program's icon from the images among the resources. Window (Qt Widgets).
#include "application_icon.h"

#include <QDir>
#include <QIcon>

namespace saddleplot {

QIcon applicationIcon() {
    // Every image the build put among the resources, each of its own size: the sizes are
    // listed once, where the build picks the files.
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    return icon;
}

} // namespace saddleplot
