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
    // directory alone would almost never find the page of an installed copy. The installed
    // page is found from the program's own folder, not from the prefix it was built for, so
    // one binary works from the build tree, from any install prefix and from the package.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString installedPage = QStringLiteral(SADDLEPLOT_HELP_FROM_BINDIR "/help.htm");
    return {
        QDir::current().filePath(kPage),
        QDir::cleanPath(programFolder.filePath(installedPage)),
        programFolder.filePath(kPage),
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
