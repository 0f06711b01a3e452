// What the tests of written files read back: the bytes, a PDF's text as pdftotext
// (poppler-utils) reads it, and a folder's names; and the user's own files they lay first, to
// see them kept or replaced.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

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

// Every name in the folder, hidden ones too, in order.
inline QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

// The bytes of the user's own file of that name, there before the program writes.
inline QByteArray earlier(const QString& name) {
    return "the user's own " + name.toUtf8();
}

// The user's files, each with its own bytes, where the program will write.
inline bool writeEarlierFiles(const QDir& folder, const QStringList& names) {
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(earlier(name)) < 0)
            return false;
    }
    return true;
}

// The user's files but `failing`, and in its place a folder of theirs holding a file "inside":
// what the program cannot write over. The files laid, the folder apart; none where they could
// not be laid.
inline std::optional<QStringList> layFolderInPlaceOf(const QDir& folder, QStringList files,
                                                     const QString& failing) {
    files.removeOne(failing);
    if (!writeEarlierFiles(folder, files) || !folder.mkdir(failing) ||
        !writeEarlierFiles(QDir(folder.filePath(failing)), {"inside"}))
        return std::nullopt;
    return files;
}
