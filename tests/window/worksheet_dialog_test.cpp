// «Рабочие листы…» as a teacher uses it: the set the dialog writes is the renderer's for the
// same options, Cancel while it is made leaves every file as it was, and options a set cannot
// take are refused before a file is asked for.
#include "file_text.h"
#include "renderer_process.h"
#include "shown_form.h"
#include "worksheet_dialog.h"

#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>

// Drives the worksheets dialog through the running form, with a test desktop that records file
// questions and messages and answers with a path set in advance. Each test gets a fresh form and
// temporary folder from init, and the tests after the menu one build their dialog through the
// helper, which sets the options before anything is clicked. The saved set is then checked against
// a separate renderer process run with the same options, or the folder is checked for files that
// should not be there. Clicks and saves return only when the work is over, so the checks can
// follow directly.
class WorksheetDialogTest : public QObject, private ShownForm {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theMenuOpensIt();
    void writesTheRenderersSet_data();
    void writesTheRenderersSet();
    void cancelLeavesEveryFileAsItWas_data();
    void cancelLeavesEveryFileAsItWas();
    void badOptionsAreRefused_data();
    void badOptionsAreRefused();
    void aFileThatCannotBeWrittenIsTold();

private:
    // The dialog set to these options, the set's file answered with `set.pdf` in the folder.
    saddleplot::WorksheetDialog& dialog(int count, const QString& seed, const QStringList& kinds,
                                        bool keyApart, bool quiz);
    QString file(const QString& name) const { return folder->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<saddleplot::WorksheetDialog> shown;
};

namespace {

// A name's place in this list is the index of its box in kindBoxes, so the two orders must agree.
// The same names are joined with commas for the renderer's --questions.
const QStringList kKindNames{"x", "y", "z-above", "z-saddle", "z-below", "elements", "surface"};

} // namespace

void WorksheetDialogTest::init() {
    QVERIFY(showForm(','));
    folder = std::make_unique<QTemporaryDir>();
    // A usable path is the default answer; tests about giving up or about a failing path replace
    // it before they save.
    desktop.fileAnswer = file("set.pdf");
}

void WorksheetDialogTest::cleanup() {
    // The dialog has the form as its Qt parent but is owned by this pointer. It goes first, since
    // a parent destroys its children and the pointer would then delete the dialog a second time.
    shown.reset();
    folder.reset();
    closeForm();
}

saddleplot::WorksheetDialog& WorksheetDialogTest::dialog(int count, const QString& seed,
                                                         const QStringList& kinds, bool keyApart,
                                                         bool quiz) {
    shown = std::make_unique<saddleplot::WorksheetDialog>(desktop, form.get());
    shown->variantCount->setValue(count);
    shown->seed->setText(seed);
    // Every box is set, to off as well as on, so the dialog's own defaults cannot add a kind the
    // test did not ask for.
    for (qsizetype at = 0; at < kKindNames.size(); ++at)
        shown->kindBoxes[static_cast<std::size_t>(at)]->setChecked(kinds.contains(kKindNames[at]));
    shown->keyApart->setChecked(keyApart);
    shown->quiz->setChecked(quiz);
    return *shown;
}

void WorksheetDialogTest::theMenuOpensIt() {
    QVERIFY(form->Image2->actions().contains(form->worksheetsAction));
    QCOMPARE(form->worksheetsAction->shortcut(), QKeySequence("Ctrl+Shift+W"));
    // The keys go to an edit field, not to the form, so the shortcut has to work while the user is
    // typing a coefficient.
    QTest::keyClick(edit(1), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(form->worksheetDialog() != nullptr);
    QVERIFY(form->worksheetDialog()->isVisible());
    // The first page shown beside the options, the A4 page's shape.
    const QPixmap page = form->worksheetDialog()->preview->pixmap();
    QVERIFY(!page.isNull());
    // The height is scaled to a width of 210 and rounded, which allows for whole pixels: a page of
    // 420 by 594 gives 594 * 210 / 420 = 297.
    QCOMPARE(qRound(page.height() * 210.0 / page.width()), 297);
    form->worksheetDialog()->reject();
}

void WorksheetDialogTest::writesTheRenderersSet_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("keyApart");
    QTest::addColumn<bool>("quiz");

    const QStringList defaults{"x", "y", "z-above", "z-saddle", "z-below", "elements"};
    QTest::newRow("the key after the variants") << 4 << defaults << false << false;
    QTest::newRow("the key apart and the quiz") << 3 << defaults << true << true;
    QTest::newRow("the surface named by its picture")
        << 2 << QStringList{"z-saddle", "surface"} << true << false;
    QTest::newRow("one variant") << 1 << QStringList{"elements"} << false << true;
}

void WorksheetDialogTest::writesTheRenderersSet() {
    QFETCH(int, count);
    QFETCH(QStringList, kinds);
    QFETCH(bool, keyApart);
    QFETCH(bool, quiz);

    // One click makes the whole set: the desktop answers the file question with set.pdf, and the
    // names of the other two files are derived from that one.
    dialog(count, "2027", kinds, keyApart, quiz).saveButton->click();
    QCOMPARE(desktop.messages, QStringList());
    QCOMPARE(desktop.fileQuestions, QStringList{"Сохранить рабочие листы"});
    QCOMPARE(QFile::exists(file("set-key.pdf")), keyApart);
    QCOMPARE(QFile::exists(file("set-moodle.xml")), quiz);

    // The seed is the same 2027 as in the dialog, since another seed could give other variants.
    // The output name is relative because the renderer runs in the temporary folder, so its files
    // land beside the dialog's without sharing a name.
    QStringList arguments{"--worksheet", QString::number(count), "--seed", "2027",
                          "--questions", kinds.join(','),        "-o",     "renderer.pdf"};
    if (keyApart)
        arguments << "--key"
                  << "renderer-key.pdf";
    if (quiz)
        arguments << "--moodle"
                  << "renderer.xml";
    const RendererRun run = runRenderer(arguments, folder->path());
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.exitCode, 0);

    // The PDFs are compared by the text read out of them, while the quiz files further down are
    // compared by their contents.
    const QString text = pdfText(file("set.pdf"));
    // The number looked for is the last variant's, so a count of 4 needs "Вариант 4". It also
    // keeps two equally empty texts from passing the comparison below.
    QVERIFY(text.contains(QStringLiteral("Вариант %1").arg(count)));
    QCOMPARE(text, pdfText(file("renderer.pdf")));
    if (keyApart) {
        // With the key apart, the answers' heading must be missing from the pupils' file;
        // otherwise the same file has to hold it.
        QVERIFY(!text.contains(QStringLiteral("Ответы")));
        QCOMPARE(pdfText(file("set-key.pdf")), pdfText(file("renderer-key.pdf")));
    } else {
        QVERIFY(text.contains(QStringLiteral("Ответы")));
    }
    if (quiz)
        QCOMPARE(contents(file("set-moodle.xml")), contents(file("renderer.xml")));
}

void WorksheetDialogTest::cancelLeavesEveryFileAsItWas_data() {
    QTest::addColumn<int>("cancelAt"); // the step; 0 for the last

    QTest::newRow("while the variants are drawn") << 1;
    QTest::newRow("while the pages are painted") << 14;
    QTest::newRow("at the last step") << 0;
}

void WorksheetDialogTest::cancelLeavesEveryFileAsItWas() {
    QFETCH(int, cancelAt);

    // Twelve variants, each drawn, its page, its answers and its quiz picture: 48 steps.
    saddleplot::WorksheetDialog& asked = dialog(12, "5", {"x", "z-saddle"}, true, true);
    {
        // The inner block closes the file, and so flushes it, before the save starts. Its text is
        // how the test later tells an untouched file from a rewritten one.
        QFile earlier(file("set.pdf"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier set");
    }
    int cancelledAt = -1;
    // The click below does not return until the save ends, so Cancel has to come from a timer that
    // fires while the save lets events through.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto* progress = asked.findChild<QProgressDialog*>();
        // The progress dialog is looked up at each tick, as it may not exist yet. A maximum of 0
        // is passed over because the last step would then be 0 and Cancel would come at once; a
        // recorded step means Cancel was already pressed.
        if (progress == nullptr || cancelledAt >= 0 || progress->maximum() == 0)
            return;
        const int step = cancelAt > 0 ? cancelAt : progress->maximum();
        // Several steps can pass between two ticks, so the step may be overshot: a row asking for
        // 14 may cancel at 15. That is why the check after the save takes a range.
        if (progress->value() >= step) {
            // The value is read before cancel(), which resets the progress dialog and its value
            // with it.
            cancelledAt = progress->value();
            progress->cancel();
        }
    });
    watch.start(0);
    asked.saveButton->click();
    watch.stop();

    // The bar repaints from its second step on, where Cancel is seen.
    if (cancelAt > 0)
        QVERIFY(cancelledAt >= cancelAt && cancelledAt < 48);
    else
        QCOMPARE(cancelledAt, 48);
    QCOMPARE(contents(file("set.pdf")), QByteArray("an earlier set"));
    QVERIFY(!QFile::exists(file("set-key.pdf")));
    QVERIFY(!QFile::exists(file("set-moodle.xml")));
    QCOMPARE(folder->path(), QFileInfo(file("set.pdf")).path());
    // The listing also catches a partly written file left under some other name, which the two
    // checks above would miss.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"set.pdf"});
    // Cancel is the user's own choice, so it brings up no message.
    QCOMPARE(desktop.messages, QStringList());
}

void WorksheetDialogTest::badOptionsAreRefused_data() {
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QString>("says"); // empty where the options are good

    const QStringList some{"x"};
    const QString seedRange = QStringLiteral("целое число от 0 до 18446744073709551615");
    QTest::newRow("no seed") << "" << some << seedRange;
    QTest::newRow("a seed that is no number") << "12a" << some << seedRange;
    QTest::newRow("a negative seed") << "-1" << some << seedRange;
    // The largest 64-bit unsigned number is 18446744073709551615, so this seed is one too many;
    // the row for the largest seed takes the limit itself.
    QTest::newRow("a seed beyond 64 bits") << "18446744073709551616" << some << seedRange;
    QTest::newRow("no question") << "7" << QStringList() << "хотя бы один вид вопросов";
    QTest::newRow("the largest seed") << "18446744073709551615" << some << "";
    QTest::newRow("seed zero, the surface alone") << "0" << QStringList{"surface"} << "";
}

void WorksheetDialogTest::badOptionsAreRefused() {
    QFETCH(QString, seed);
    QFETCH(QStringList, kinds);
    QFETCH(QString, says);

    desktop.fileAnswer.clear(); // a good set is not written: the user gives up at the file
    saddleplot::WorksheetDialog& asked = dialog(2, seed, kinds, false, false);
    QCOMPARE(asked.saveButton->isEnabled(), says.isEmpty());
    QCOMPARE(asked.problem->isHidden(), says.isEmpty());
    // This tells something for the refused rows only: where says is empty, contains() holds for
    // whatever text the label has.
    QVERIFY(asked.problem->text().contains(says));
    QCOMPARE(asked.preview->pixmap().isNull(), !says.isEmpty());
    // save() is called directly because click() does nothing on a disabled button; this way the
    // refusal inside save() is tested as well.
    asked.save();
    // Good options reach the file question once and stop there, bad ones never get to it; the
    // folder stays empty in both cases.
    QCOMPARE(desktop.fileQuestions.size(), says.isEmpty() ? 1 : 0);
    QVERIFY(QDir(folder->path()).isEmpty());
}

void WorksheetDialogTest::aFileThatCannotBeWrittenIsTold() {
    // The folder in this path is never created, so opening the file fails with ENOENT. The
    // expected message takes the system's own text for that error, whatever its language.
    desktop.fileAnswer = file("no such folder/set.pdf");
    dialog(1, "3", {"x"}, false, false).saveButton->click();
    QCOMPARE(desktop.messages,
             QStringList{QStringLiteral("Не удалось сохранить рабочие листы в файл ") +
                         desktop.fileAnswer + QStringLiteral(": ") + qt_error_string(ENOENT)});
}

QTEST_MAIN(WorksheetDialogTest)
#include "worksheet_dialog_test.moc"
