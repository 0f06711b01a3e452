// The help page: where it may lie beside the program, installed or in the build tree, and
// opening the first one found.
#pragma once

#include <QString>
#include <QStringList>

namespace saddleplot {

class Desktop;

// Where the help page may be, in the order it is looked for: below the working directory
// (the place the program was started from), the data folder of an installed copy as seen from
// the executable's folder (../share/saddleplot/help), beside the executable (the build tree).
QStringList helpPageCandidates();

// The first candidate that is an existing file, or an empty string.
QString findHelpPage(const QStringList& candidates);

// Opens the first help page found in the desktop's viewer, or says why it cannot.
void openHelp(Desktop& desktop, const QStringList& candidates);

} // namespace saddleplot
