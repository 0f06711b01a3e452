// Every file the programs write, written whole or not at all: the window's saves and the
// renderer's outputs alike. Qt picture glue (QtCore).
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <span>

namespace saddleplot {

// A file to write: its name and all of its bytes.
struct WholeFile {
    QString name;
    QByteArray bytes;
};

// Why files were not written: the one that failed (its place in the list and its name) and the
// system's words for the cause, as "No space left on device".
struct WholeFileFailure {
    std::size_t index = 0;
    QString name;
    QString cause;
};

// Writes the bytes to a temporary file beside `name` (QSaveFile), makes sure the system holds
// them all (fsync), and only then puts the temporary in the file's place with one rename.
// A failure (the disk full, the file too large, no permission, a folder where the file should
// be, a missing folder) leaves a file already there byte for byte and no temporary behind.
std::optional<WholeFileFailure> writeWholeFile(const QString& name, const QByteArray& bytes);

// The files together, as a worksheet set with its key and its quiz: each is written whole to its
// temporary first, and they take their places only once every one of them is whole; where one
// cannot be written, none is changed. What is guaranteed where a rename fails part way is told
// in whole_file.cpp.
std::optional<WholeFileFailure> writeWholeFiles(std::span<const WholeFile> files);

} // namespace saddleplot
