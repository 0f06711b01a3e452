// Files written whole. QSaveFile writes each to a temporary file beside it (on Linux an unnamed
// one, O_TMPFILE, which not even a crash leaves behind) and renames that over the file, which
// the system does at once: the name holds the old file or the new one, never part of either.
//
// A group of files (a worksheet set, its key, its quiz) cannot be renamed at once: no system
// has one rename of several files. What is guaranteed here:
// - No name ever holds a partly written file, whatever happens: each takes its place by a
//   rename, and only once all of its bytes are written and synced (fsync).
// - Where any file cannot be written whole (the disk full, the file too large, no permission,
//   a folder in its place or a missing folder, an error the system reports only at fsync),
//   no file is touched and no temporary is left.
// - Before the first rename, each file already there gets a second, hidden name beside it
//   (".set.pdf.kept-…", a hard link: the same file, not a copy). Where a rename then fails
//   part way, the files already replaced are put back by renaming their hidden names over
//   them, and those that had not been there are removed: every file is as it was. Where the
//   file system has no hard links (FAT), the file is moved aside to the hidden name instead
//   and moved back the same way; the name is without a file between the two renames.
// - Putting back is itself renames and removals; should one fail too, that file keeps its new
//   version (whole) or its hidden name holds the old one.
// - A crash or a power cut between the renames, a few system calls apart, can leave some
//   files new and some old, each whole, with the hidden names of the old ones beside them.
#include "whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QtGlobal>

#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <unistd.h>
#endif

namespace saddleplot {

namespace {

// Writes the bytes to the file's temporary and has the system hold them; the cause where not.
std::optional<QString> writeTemporary(QSaveFile& file, const QByteArray& bytes) {
    // Unbuffered: a write that QIODevice would buffer fails only at commit, where QSaveFile no
    // longer looks, and the bytes reach the file before it is synced below.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A write can take part of the bytes and say nothing of why; the next one fails and tells.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
#ifdef Q_OS_UNIX
    // A file system may tell a full disk only when the bytes reach it (NFS, delayed
    // allocation); QSaveFile::commit syncs too, but without looking at the answer.
    if (::fsync(file.handle()) != 0)
        return qt_error_string(errno);
#endif
    return std::nullopt;
}

// The file a save under `name` replaces: as QSaveFile does, a symbolic link is followed to the
// file it names.
QString replacedFile(const QString& name) {
    QFileInfo file(name);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? name : file.filePath();
}

// Puts `from` in the place of `to`, at once where the system can.
bool renameOver(const QString& from, const QString& to) {
#ifdef Q_OS_UNIX
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#else
    QFile::remove(to);
    return QFile::rename(from, to);
#endif
}

// A file of a group while the group takes its places: its earlier version, where there was one,
// under a hidden name beside it, to be put back should a later file of the group fail.
struct KeptFile {
    QString target;       // the file replaced
    QString kept;         // the earlier version's hidden name; empty where there was none
    bool linked = false;  // the hidden name is a second name of the file still in its place
    bool renamed = false; // the group's new file has taken the place
};

// Gives the file already at `target`, if any, its hidden name; the cause where it cannot.
std::optional<QString> keepEarlier(KeptFile& file) {
    const QFileInfo target(file.target);
    if (!target.exists())
        return std::nullopt;
    for (int attempt = 0; attempt < 32; ++attempt) {
        const QString kept = target.dir().filePath(
            QStringLiteral(".%1.kept-%2")
                .arg(target.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
#ifdef Q_OS_UNIX
        // A second name of the same file; where the file system has none (FAT), the file moves
        // aside to it instead, below.
        if (::link(QFile::encodeName(file.target).constData(),
                   QFile::encodeName(kept).constData()) == 0) {
            file.kept = kept;
            file.linked = true;
            return std::nullopt;
        }
        if (errno == EEXIST)
            continue;
#endif
        if (QFileInfo::exists(kept))
            continue;
        if (!renameOver(file.target, kept))
            break;
        file.kept = kept;
        return std::nullopt;
    }
#ifdef Q_OS_UNIX
    return qt_error_string(errno);
#else
    return QStringLiteral("the file cannot be kept aside");
#endif
}

// Every file of the group as it was before: its earlier version back, or none where there was
// none.
void putBack(const std::vector<KeptFile>& files) {
    for (const KeptFile& file : files) {
        if (file.kept.isEmpty()) {
            if (file.renamed)
                QFile::remove(file.target);
        } else if (file.linked && !file.renamed) {
            QFile::remove(file.kept); // the earlier version never left its place
        } else {
            renameOver(file.kept, file.target);
        }
    }
}

} // namespace

std::optional<WholeFileFailure> writeWholeFile(const QString& name, const QByteArray& bytes) {
    const WholeFile file{name, bytes};
    return writeWholeFiles({&file, 1});
}

std::optional<WholeFileFailure> writeWholeFiles(std::span<const WholeFile> files) {
    // Each file whole in its temporary, before any takes its place.
    std::vector<std::unique_ptr<QSaveFile>> temporaries;
    for (std::size_t at = 0; at < files.size(); ++at) {
        QSaveFile& temporary =
            *temporaries.emplace_back(std::make_unique<QSaveFile>(files[at].name));
        if (const auto cause = writeTemporary(temporary, files[at].bytes))
            return WholeFileFailure{at, files[at].name, *cause}; // the temporaries are dropped
    }
    // One file takes its place with one rename; a group keeps its earlier files to put back.
    std::vector<KeptFile> kept;
    if (files.size() > 1) {
        for (std::size_t at = 0; at < files.size(); ++at) {
            KeptFile& file = kept.emplace_back();
            file.target = replacedFile(files[at].name);
            if (const auto cause = keepEarlier(file)) {
                putBack(kept);
                return WholeFileFailure{at, files[at].name, *cause};
            }
        }
    }
    for (std::size_t at = 0; at < files.size(); ++at) {
        if (!temporaries[at]->commit()) {
            const WholeFileFailure failure{at, files[at].name, temporaries[at]->errorString()};
            putBack(kept);
            return failure;
        }
        if (!kept.empty())
            kept[at].renamed = true;
    }
    for (const KeptFile& file : kept) {
        if (!file.kept.isEmpty())
            QFile::remove(file.kept);
    }
    return std::nullopt;
}

} // namespace saddleplot
