// A file the window writes, whole or not at all. Window (Qt Widgets).
#pragma once

#include <QByteArray>
#include <QString>

namespace saddleplot {

class Desktop;

// Writes the bytes through QSaveFile, so that a failure leaves no half-written file and any
// earlier file as it was; a failure is told in a message naming what was saved and the file.
// No bytes at all mean that they could not be made: nothing is written and the message is the
// same. True where the file was written.
bool saveWholeFile(Desktop& desktop, const QString& fileName, const QByteArray& bytes,
                   const QString& what = QStringLiteral("рисунок"));

} // namespace saddleplot
