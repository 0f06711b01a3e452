// What the worksheet tests read back from the files written: the bytes, and a PDF's text as
// pdftotext (poppler-utils) reads it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

// The file's bytes; empty where it cannot be read.
inline QByteArray contents(const QString& file) {
    QFile opened(file);
    return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
}

// The text of a PDF as pdftotext reads it, pages parted by form feeds; empty where it cannot.
inline QString pdfText(const QString& file) {
    QProcess process;
    process.start("pdftotext", {"-enc", "UTF-8", file, "-"});
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
