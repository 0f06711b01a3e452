// Files the window writes, through QSaveFile. Window (Qt Widgets).
#include "saved_file.h"

#include "desktop.h"

#include <QSaveFile>

namespace saddleplot {

bool saveWholeFile(Desktop& desktop, const QString& fileName, const QByteArray& bytes,
                   const QString& what) {
    QSaveFile file(fileName);
    // Empty bytes end the chain before open(), so nothing is created; a short write counts as
    // failure.
    const bool written =
        !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    // The target is replaced only by commit(); without it, QSaveFile's destructor discards what
    // was written.
    if (written && file.commit())
        return true;
    desktop.showMessage(QStringLiteral("Не удалось сохранить ") + what +
                        QStringLiteral(" в файл ") + fileName);
    return false;
}

} // namespace saddleplot
