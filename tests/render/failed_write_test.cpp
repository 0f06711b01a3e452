// saddleplot-render where a file cannot be written: the disk full (a file-size limit on the
// process, under which a write past it fails with EFBIG as on a full file system) or a folder
// where the file should be; and a worksheet's group whose rename fails part way. Every output,
// alone or in a group: exit 1, the user's files byte for byte, nothing else left in the folder.
#include "file_text.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

class FailedWriteTest : public QObject {
    Q_OBJECT

private slots:
    void aFullDiskLeavesEveryFileAsItWas_data() { outputs(); }
    void aFullDiskLeavesEveryFileAsItWas();
    void aFolderInPlaceOfTheFileLeavesEveryFileAsItWas_data() { outputs(); }
    void aFolderInPlaceOfTheFileLeavesEveryFileAsItWas();
    void aRenameFailingPartWayPutsBackTheFilesReplaced_data();
    void aRenameFailingPartWayPutsBackTheFilesReplaced();

private:
    void outputs();
};

namespace {

struct Run {
    int exitCode = -1; // -1 where it did not finish within a minute
    QString standardError;
};

// The renderer in `folder`, in the C locale and nothing else of the caller's environment but
// `environment`; its files limited to `limit` bytes where given, a write past it failing with
// EFBIG.
Run render(const QStringList& arguments, const QString& folder, rlim_t limit = RLIM_INFINITY,
           QProcessEnvironment environment = QProcessEnvironment()) {
    for (const char* kept : {"PATH", "HOME"})
        environment.insert(kept, qEnvironmentVariable(kept));
    environment.insert("LC_ALL", "C");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setChildProcessModifier([limit] {
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        std::signal(SIGXFSZ, SIG_IGN); // ignored signals stay ignored across exec
    });
    process.start(RENDER_PROGRAM, arguments);
    if (!process.waitForFinished(60'000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

void FailedWriteTest::outputs() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files"); // in the order the renderer writes them
    QTest::addColumn<QString>("failing");   // the one that cannot be written

    const QStringList worksheet{"--worksheet", "1", "--seed", "1", "-o", "set.pdf"};
    QTest::newRow("PNG") << QStringList{"-o", "out.png"} << QStringList{"out.png"} << "out.png";
    QTest::newRow("SVG") << QStringList{"-o", "out.svg"} << QStringList{"out.svg"} << "out.svg";
    QTest::newRow("PDF") << QStringList{"-o", "out.pdf"} << QStringList{"out.pdf"} << "out.pdf";
    QTest::newRow("section view") << QStringList{"--section", "x=1", "-o", "view.png"}
                                  << QStringList{"view.png"} << "view.png";
    QTest::newRow("sweep GIF") << QStringList{"--sweep", "x", "--frames", "2", "-o", "sweep.gif"}
                               << QStringList{"sweep.gif"} << "sweep.gif";
    QTest::newRow("spin GIF") << QStringList{"--spin", "--frames", "2", "-o", "spin.gif"}
                              << QStringList{"spin.gif"} << "spin.gif";
    QTest::newRow("section WAV") << QStringList{"--section", "x=1", "--sound", "-o", "section.wav"}
                                 << QStringList{"section.wav"} << "section.wav";
    QTest::newRow("worksheet set") << worksheet << QStringList{"set.pdf"} << "set.pdf";
    QTest::newRow("--key") << worksheet + QStringList{"--key", "key.pdf"}
                           << QStringList{"set.pdf", "key.pdf"} << "key.pdf";
    // The quiz is the largest: under a limit just below its size the set and the key are
    // written whole, and must not take their places without it.
    QTest::newRow("--moodle") << worksheet + QStringList{"--key", "key.pdf", "--moodle", "quiz.xml"}
                              << QStringList{"set.pdf", "key.pdf", "quiz.xml"} << "quiz.xml";
}

void FailedWriteTest::aFullDiskLeavesEveryFileAsItWas() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(QString, failing);

    // Written whole where there is room: every earlier file replaced, nothing else left.
    QTemporaryDir roomy;
    QVERIFY(writeEarlierFiles(QDir(roomy.path()), files));
    const Run whole = render(arguments, roomy.path());
    QCOMPARE(whole.standardError, QString());
    QCOMPARE(whole.exitCode, 0);
    QCOMPARE(entries(roomy.path()), sorted(files));
    for (const QString& name : files)
        QCOMPARE_NE(contents(roomy.filePath(name)), earlier(name));

    // A limit just below the failing file's size: the files before it may fit, it does not.
    const qint64 size = QFileInfo(roomy.filePath(failing)).size();
    QTemporaryDir full;
    QVERIFY(writeEarlierFiles(QDir(full.path()), files));
    const Run run = render(arguments, full.path(), rlim_t(size - 1));
    QCOMPARE(run.exitCode, 1);
    // the message names a file too large for the limit (with --key the set may be the first)
    // and the cause
    const QString told = run.standardError.section(u':', 1, 1).trimmed();
    QVERIFY2(run.standardError == "saddleplot-render: " + told + ": " + qt_error_string(EFBIG) +
                                      "\n",
             qPrintable(run.standardError));
    QVERIFY2(told.startsWith("cannot write ") && files.contains(told.mid(13)), qPrintable(told));
    for (const QString& name : files)
        QCOMPARE(contents(full.filePath(name)), earlier(name));
    QCOMPARE(entries(full.path()), sorted(files));
}

void FailedWriteTest::aFolderInPlaceOfTheFileLeavesEveryFileAsItWas() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(QString, failing);

    QTemporaryDir folder;
    const QDir dir(folder.path());
    const std::optional<QStringList> laid = layFolderInPlaceOf(dir, files, failing);
    QVERIFY(laid);
    const QStringList& others = *laid;

    const Run run = render(arguments, folder.path());
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.standardError.startsWith("saddleplot-render: cannot write " + failing),
             qPrintable(run.standardError));
    for (const QString& name : others)
        QCOMPARE(contents(folder.filePath(name)), earlier(name));
    QCOMPARE(entries(dir.filePath(failing)), QStringList{"inside"});
    QCOMPARE(contents(dir.filePath(failing + "/inside")), earlier("inside"));
    QCOMPARE(entries(folder.path()), sorted(files));
}

void FailedWriteTest::aRenameFailingPartWayPutsBackTheFilesReplaced_data() {
    QTest::addColumn<QStringList>("present"); // the user's files; the others are not there
    QTest::addColumn<QString>("failing");     // the file whose rename fails
    QTest::addColumn<bool>("hardLinks");      // false: as on FAT, the files are moved aside

    const QStringList all{"key.pdf", "quiz.xml", "set.pdf"};
    QTest::newRow("the last, after two took their places") << all << "quiz.xml" << true;
    QTest::newRow("the second, after one took its place") << all << "key.pdf" << true;
    QTest::newRow("a file new to the folder is taken away again")
        << QStringList{"quiz.xml", "set.pdf"} << "quiz.xml" << true;
    QTest::newRow("no hard links, the last") << all << "quiz.xml" << false;
    QTest::newRow("no hard links, the second")
        << QStringList{"key.pdf", "set.pdf"} << "key.pdf" << false;
}

void FailedWriteTest::aRenameFailingPartWayPutsBackTheFilesReplaced() {
    QFETCH(QStringList, present);
    QFETCH(QString, failing);
    QFETCH(bool, hardLinks);

    QTemporaryDir folder;
    QVERIFY(writeEarlierFiles(QDir(folder.path()), present));
    QProcessEnvironment environment;
    environment.insert("LD_PRELOAD", FAILING_RENAME);
    environment.insert("SADDLEPLOT_FAILING_RENAME", failing);
    if (!hardLinks)
        environment.insert("SADDLEPLOT_NO_HARD_LINKS", "1");
    const Run run = render({"--worksheet", "1", "--seed", "1", "-o", "set.pdf", "--key", "key.pdf",
                            "--moodle", "quiz.xml"},
                           folder.path(), RLIM_INFINITY, environment);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.standardError,
             "saddleplot-render: cannot write " + failing + ": " + qt_error_string(EIO) + "\n");
    for (const QString& name : present)
        QCOMPARE(contents(folder.filePath(name)), earlier(name));
    QCOMPARE(entries(folder.path()), present);
}

QTEST_GUILESS_MAIN(FailedWriteTest)
#include "failed_write_test.moc"
