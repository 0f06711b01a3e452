// Files the window writes, through QSaveFile. Window (Qt Widgets).
#include "saved_file.h"

#include "desktop.h"

#include <QSaveFile>

namespace saddleplot {

void saveWholeFile(Desktop& desktop, const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    const bool written =
        !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    if (!written || !file.commit())
        desktop.showMessage(QStringLiteral("Не удалось сохранить рисунок в файл ") + fileName);
}

} // namespace saddleplot
