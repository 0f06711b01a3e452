// A handler run so that an error escaping it becomes the error report the desktop shows, and
// the window's files saved whole or not at all. Window (Qt Widgets).
#include "desktop.h"

#include "error_report.h"
#include "whole_file.h"

#include <cstdlib>

namespace saddleplot {

void runGuarded(Desktop& desktop, const std::function<void()>& handler) {
    runGuarded(handler, [&desktop](std::string_view message) {
        const std::string report = errorReportText(message);
        if (!desktop.errorReportIgnored(
                QString::fromUtf8(report.data(), static_cast<qsizetype>(report.size()))))
            desktop.endProgram(EXIT_FAILURE);
    });
}

bool saveWholeFiles(Desktop& desktop, const std::vector<SavedFile>& files) {
    const auto cannotSave = [&desktop](const SavedFile& file, const QString& cause) {
        QString message = QStringLiteral("Не удалось сохранить ") + file.what +
                          QStringLiteral(" в файл ") + file.name;
        if (!cause.isEmpty())
            message += QStringLiteral(": ") + cause;
        desktop.showMessage(message);
        return false;
    };
    std::vector<WholeFile> whole;
    for (const SavedFile& file : files) {
        if (file.bytes.isEmpty())
            return cannotSave(file, {});
        whole.push_back({file.name, file.bytes});
    }
    if (const auto failure = writeWholeFiles(whole))
        return cannotSave(files[failure->index], failure->cause);
    return true;
}

bool saveWholeFile(Desktop& desktop, const QString& fileName, const QByteArray& bytes,
                   const QString& what) {
    return saveWholeFiles(desktop, {{fileName, bytes, what}});
}

} // namespace saddleplot
