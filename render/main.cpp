// saddleplot-render: the drawing command from the command line, for worksheets, slides and
// scripts; render_command.cpp does the work.
#include "render_command.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <iostream>

#ifdef Q_OS_WIN
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char* argv[]) {
#ifdef Q_OS_WIN
    _setmode(_fileno(stdout), _O_BINARY); // "-o -" writes a PNG: bytes, not lines of text
#endif
    // Qt's own notes (about the session, a missing runtime folder and the like) would only
    // garble the one message scripts read from standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::cerr << text.toStdString() << '\n';
    });
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return saddleplot::runRenderCommand(arguments, std::cout, std::cerr);
}
