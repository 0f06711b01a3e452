#pragma once

#include <QString>
#include <QStringList>

namespace saddleplot {

class Desktop;

// Where the help page may be, in the order it is looked for: below the working directory
// (the place the program was started from), the installed data folder, beside the executable.
QStringList helpPageCandidates();

// The first candidate that is an existing file, or an empty string.
QString findHelpPage(const QStringList& candidates);

// Opens the first help page found in the desktop's viewer, or says why it cannot.
void openHelp(Desktop& desktop, const QStringList& candidates);

} // namespace saddleplot
