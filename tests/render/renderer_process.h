// saddleplot-render run as a script starts it: a real process in the given folder and locale,
// nothing else of the caller's environment (QT_QPA_PLATFORM, DISPLAY, LANG…) reaching it.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

struct RendererRun {
    int exitCode = -1; // -1 where it did not finish within a minute
    QByteArray standardOutput;
    QString standardError;
};

inline RendererRun runRenderer(const QStringList& arguments, const QString& folder,
                               const QString& locale = "C") {
    QProcessEnvironment environment;
    for (const char* kept : {"PATH", "HOME"})
        environment.insert(kept, qEnvironmentVariable(kept));
    environment.insert("LC_ALL", locale);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(RENDER_PROGRAM, arguments);
    if (!process.waitForFinished(60'000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}
