// The window's saves where a file cannot be written: the disk full (a file-size limit on this
// process around the save, under which a write past it fails with EFBIG as on a full file
// system) or a folder where the file should be. The picture, the section's view, the sweep and
// the worksheets' set with its key and quiz: a message naming the file and the cause, the user's
// files byte for byte, nothing else left in the folder.
#include "file_text.h"
#include "shown_form.h"
#include "worksheet_dialog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

enum class Save { Picture, View, Sweep, Worksheets };

// While it lives, this process writes no file past `bytes` and a write that would fails with
// EFBIG rather than ending the process; after, everything is as before.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*handler_)(int) = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(Save)

class FailedSaveTest : public QObject, private ShownForm {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aFullDiskLeavesEveryFileAsItWas_data() { saves(); }
    void aFullDiskLeavesEveryFileAsItWas();
    void aFolderInPlaceOfTheFileLeavesEveryFileAsItWas_data() { saves(); }
    void aFolderInPlaceOfTheFileLeavesEveryFileAsItWas();

private:
    void saves();
    // Saves as the user would, the first of `files` answered in the folder.
    void save(Save what, const QDir& folder, const QStringList& files);

    std::unique_ptr<saddleplot::WorksheetDialog> worksheets;
};

void FailedSaveTest::init() {
    QVERIFY(showForm(','));
    form->Button1->click();
    QVERIFY(form->Image2->raster());
    QTest::keyClick(form->Edit1, Qt::Key_E, Qt::ControlModifier); // the explorer
    QVERIFY(form->sectionExplorer->isVisible());
    worksheets = std::make_unique<saddleplot::WorksheetDialog>(desktop, form.get());
    worksheets->variantCount->setValue(1);
    worksheets->seed->setText("3");
    worksheets->keyApart->setChecked(true);
    worksheets->quiz->setChecked(true);
}

void FailedSaveTest::cleanup() {
    worksheets.reset();
    closeForm();
}

void FailedSaveTest::saves() {
    QTest::addColumn<Save>("save");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("failing"); // the one that cannot be written
    QTest::addColumn<QString>("what");    // as the message names it

    for (const QString name : {"picture.png", "picture.svg", "picture.pdf"})
        QTest::addRow("picture %s", qPrintable(name))
            << Save::Picture << QStringList{name} << name << "рисунок";
    QTest::newRow("section view") << Save::View << QStringList{"view.png"} << "view.png"
                                  << "рисунок";
    QTest::newRow("sweep") << Save::Sweep << QStringList{"sweep.gif"} << "sweep.gif"
                           << "рисунок";
    // The quiz is the largest: under a limit just below its size the set and the key are
    // written whole, and must not take their places without it.
    QTest::newRow("worksheets") << Save::Worksheets
                                << QStringList{"set.pdf", "set-key.pdf", "set-moodle.xml"}
                                << "set-moodle.xml"
                                << "тест";
}

void FailedSaveTest::save(Save what, const QDir& folder, const QStringList& files) {
    desktop.messages.clear();
    desktop.fileAnswer = desktop.pictureFileAnswer = folder.filePath(files.front());
    switch (what) {
    case Save::Picture:
        form->savePictureAction->trigger();
        break;
    case Save::View:
        form->sectionExplorer->saveViewAction->trigger();
        break;
    case Save::Sweep:
        form->sectionExplorer->saveSweepAction->trigger();
        break;
    case Save::Worksheets:
        worksheets->saveButton->click();
        break;
    }
}

void FailedSaveTest::aFullDiskLeavesEveryFileAsItWas() {
    QFETCH(Save, save);
    QFETCH(QStringList, files);
    QFETCH(QString, failing);
    QFETCH(QString, what);

    // Saved whole where there is room: every earlier file replaced, nothing else left.
    QTemporaryDir roomy;
    QVERIFY(writeEarlierFiles(QDir(roomy.path()), files));
    this->save(save, QDir(roomy.path()), files);
    QCOMPARE(desktop.messages, QStringList());
    QCOMPARE(entries(roomy.path()), sorted(files));
    for (const QString& name : files)
        QCOMPARE_NE(contents(roomy.filePath(name)), earlier(name));

    // A limit just below the failing file's size: the files before it may fit, it does not.
    const qint64 size = QFileInfo(roomy.filePath(failing)).size();
    QTemporaryDir full;
    QVERIFY(writeEarlierFiles(QDir(full.path()), files));
    {
        const FileSizeLimit limit(rlim_t(size - 1));
        this->save(save, QDir(full.path()), files);
    }
    for (const QString& name : files)
        QCOMPARE(contents(full.filePath(name)), earlier(name));
    QCOMPARE(entries(full.path()), sorted(files));
    QCOMPARE(desktop.messages, QStringList{QStringLiteral("Не удалось сохранить ") + what +
                                           QStringLiteral(" в файл ") + full.filePath(failing) +
                                           QStringLiteral(": ") + qt_error_string(EFBIG)});
}

void FailedSaveTest::aFolderInPlaceOfTheFileLeavesEveryFileAsItWas() {
    QFETCH(Save, save);
    QFETCH(QStringList, files);
    QFETCH(QString, failing);
    QFETCH(QString, what);

    QTemporaryDir folder;
    const QDir dir(folder.path());
    const std::optional<QStringList> laid = layFolderInPlaceOf(dir, files, failing);
    QVERIFY(laid);
    const QStringList& others = *laid;

    this->save(save, dir, files);
    for (const QString& name : others)
        QCOMPARE(contents(dir.filePath(name)), earlier(name));
    QCOMPARE(entries(dir.filePath(failing)), QStringList{"inside"});
    QCOMPARE(contents(dir.filePath(failing + "/inside")), earlier("inside"));
    QCOMPARE(entries(folder.path()), sorted(files));
    const QString told = QStringLiteral("Не удалось сохранить ") + what +
                         QStringLiteral(" в файл ") + dir.filePath(failing) + QStringLiteral(": ");
    QCOMPARE(desktop.messages.size(), 1);
    QVERIFY2(desktop.messages.front().startsWith(told) &&
                 desktop.messages.front().size() > told.size(),
             qPrintable(desktop.messages.front()));
}

QTEST_MAIN(FailedSaveTest)
#include "failed_save_test.moc"
