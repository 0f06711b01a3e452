// Where the window finds its help page and how it hands it to the desktop. Window (Qt
// Widgets).
#include "help_page.h"

#include "desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace saddleplot {

namespace {
const QString kPage = QStringLiteral("help/help.htm"); // relative to a base folder
} // namespace

QStringList helpPageCandidates() {
    // A program started from the desktop menu runs in the home folder, so the working
    // directory alone would almost never find the page of an installed copy.
    return {
        QDir::current().filePath(kPage),
        QStringLiteral(SADDLEPLOT_HELP_DIR "/help.htm"),
        QDir(QCoreApplication::applicationDirPath()).filePath(kPage),
    };
}

QString findHelpPage(const QStringList& candidates) {
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

void openHelp(Desktop& desktop, const QStringList& candidates) {
    const QString page = findHelpPage(candidates);
    if (page.isEmpty())
        desktop.showMessage(QStringLiteral("Файл справки help/help.htm не найден"));
    else if (!desktop.openDocument(page))
        desktop.showMessage(QStringLiteral("Не удалось открыть справку"));
}

} // namespace saddleplot
