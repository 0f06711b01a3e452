// The help button: which page the window looks for, in which order, and what it hands the
// desktop.
#include "help_page.h"
#include "main_form.h"
#include "recording_desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using saddleplot::findHelpPage;

namespace {

// Tests the way from the help button to an opened page in three steps: the search through a given
// list of candidates, the list the program itself builds, and the click with its outcome. All of
// them work in one temporary folder, which two of them make the working directory, since the first
// candidate depends on it. After each test the working directory is restored and the folder
// emptied, so a page written for one row cannot be found in another.
const QString kMissing = QStringLiteral("Файл справки help/help.htm не найден");
const QString kNotOpened = QStringLiteral("Не удалось открыть справку");

void writePage(const QString& path) {
    // Opening a file for writing does not create its parent folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile page(path);
    // A failure here is recorded but leaves only this helper, not the test that called it.
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<!doctype html><title>help</title>");
}

} // namespace

class HelpPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findHelpPage_data();
    void findHelpPage();
    void candidatesInOrder();
    void helpButton_data();
    void helpButton();

private:
    QTemporaryDir folder;
    QString startDirectory;
};

void HelpPageTest::init() {
    QVERIFY(folder.isValid());
    startDirectory = QDir::currentPath();
}

void HelpPageTest::cleanup() {
    // Leave the folder before deleting it, since some systems refuse to remove the current
    // directory. It is then made again under the same path, because the member keeps that path for
    // the next test.
    QDir::setCurrent(startDirectory);
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
}

void HelpPageTest::findHelpPage_data() {
    QTest::addColumn<QList<int>>("pages");   // candidates that hold a page
    QTest::addColumn<QList<int>>("folders"); // candidates that are folders
    QTest::addColumn<int>("found");          // -1: none

    using Candidates = QList<int>;
    QTest::newRow("the working directory comes first") << Candidates{0, 1, 2} << Candidates{} << 0;
    QTest::newRow("then an installed copy's data folder") << Candidates{1, 2} << Candidates{} << 1;
    QTest::newRow("then beside the program") << Candidates{2} << Candidates{} << 2;
    // Candidate 0 exists but is a folder and candidate 1 is absent, so the search must reach 2:
    // existing is not enough.
    QTest::newRow("a folder named help.htm is no page") << Candidates{2} << Candidates{0} << 2;
    QTest::newRow("nothing anywhere") << Candidates{} << Candidates{} << -1;
}

void HelpPageTest::findHelpPage() {
    QFETCH(QList<int>, pages);
    QFETCH(QList<int>, folders);
    QFETCH(int, found);

    QStringList candidates;
    // Each candidate has its own numbered parent, so a row can create one without the others.
    for (int i = 0; i < 3; ++i)
        candidates << QDir(folder.path()).filePath(QStringLiteral("%1/help/help.htm").arg(i));
    for (const int i : pages)
        writePage(candidates[i]);
    // No row names an index in both lists, as one path cannot be both a file and a folder.
    for (const int i : folders)
        QVERIFY(QDir().mkpath(candidates[i]));

    QCOMPARE(saddleplot::findHelpPage(candidates), found < 0 ? QString() : candidates[found]);
}

void HelpPageTest::candidatesInOrder() {
    QVERIFY(QDir::setCurrent(folder.path()));
    const QStringList candidates = saddleplot::helpPageCandidates();
    QCOMPARE(candidates.size(), 3);
    QCOMPARE(QFileInfo(candidates[0]).absoluteFilePath(),
             QDir(folder.path()).filePath("help/help.htm"));
    // An installed copy's page, found from the program's folder whatever the prefix.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // Compared as text, so the ".." must already be resolved: from /opt/app/bin the candidate is
    // /opt/app/share/saddleplot/help/help.htm.
    QCOMPARE(candidates[1],
             QDir::cleanPath(programFolder.filePath("../share/saddleplot/help/help.htm")));
    QCOMPARE(candidates[2], programFolder.filePath("help/help.htm"));
}

void HelpPageTest::helpButton_data() {
    QTest::addColumn<bool>("pageThere");
    QTest::addColumn<bool>("viewerStarts");
    QTest::addColumn<QString>("message");

    QTest::newRow("page found and opened") << true << true << QString();
    QTest::newRow("page found, no viewer") << true << false << kNotOpened;
    QTest::newRow("page missing") << false << true << kMissing;
}

void HelpPageTest::helpButton() {
    QFETCH(bool, pageThere);
    QFETCH(bool, viewerStarts);
    QFETCH(QString, message);

    QVERIFY(QDir::setCurrent(folder.path()));
    const QString page = QDir(folder.path()).filePath("help/help.htm");
    // With a page in the working directory, the first candidate wins whatever is installed.
    // Without one, an installed page would be found, and the row could not test the missing case.
    if (pageThere)
        writePage(page);
    else if (!saddleplot::findHelpPage(saddleplot::helpPageCandidates()).isEmpty())
        QSKIP("a help page is installed on this machine");

    RecordingDesktop desktop;
    desktop.viewerStarts = viewerStarts;
    saddleplot::TForm1 form('.', desktop);
    QTest::mouseClick(form.Button2, Qt::LeftButton);

    const QStringList opened = desktop.opened;
    // One attempt is recorded even when the viewer does not start; with no page the desktop is not
    // asked at all.
    QCOMPARE(opened.size(), pageThere ? 1 : 0);
    if (pageThere)
        QCOMPARE(QFileInfo(opened.front()).absoluteFilePath(), page);
    // A null message in the row means that nothing may be shown.
    QCOMPARE(desktop.messages, message.isNull() ? QStringList() : QStringList{message});
}

QTEST_MAIN(HelpPageTest)
#include "help_page_test.moc"
