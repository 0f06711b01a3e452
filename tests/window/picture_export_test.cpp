// Saving and copying the picture: the dialog, the file byte for byte what the renderer writes,
// the clipboard, and failures reported without a partial file.
#include "qt_desktop.h"
#include "shown_form.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// One field to fill in before drawing. The text points at a string literal, so copying the list
// through the data table keeps it valid.
struct FieldText {
    int field; // 1 to 9
    const char* text;
};

} // namespace

// ShownForm supplies the form, the desktop and edit(), which this class uses without declaring
// them. QObject has to stay the first base, as moc requires.
class PictureExportTest : public QObject, private ShownForm {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offeredOnlyWhileAPictureIsShown();
    void savedPictureIsTheRenderersPicture_data();
    void savedPictureIsTheRenderersPicture();
    void giveUpInTheDialogWritesNothing();
    void nameWithoutExtensionGetsPng();
    void theDialogOpensWhereTheLastPictureWent();
    void unwritableFileIsReported();
    void copyPutsThePictureOnTheClipboard();
    void shortcutsWithoutAPictureTypeNothing();

private:
    void draw();

    // One folder for the whole run, so files saved by one test are still there in the next. A test
    // that expects no new file has to compare listings, not look for an empty folder.
    QTemporaryDir folder;
};

void PictureExportTest::init() {
    // A failure here makes QTest skip the test function, so the tests may use form without
    // checking it.
    QVERIFY(showForm());
}

void PictureExportTest::cleanup() {
    closeForm();
}

void PictureExportTest::draw() {
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // A failed check returns from draw() only: the test is marked as failed, but its caller
    // carries on.
    QVERIFY(form->Image2->hasRaster());
}

void PictureExportTest::offeredOnlyWhileAPictureIsShown() {
    const QList<QAction*> menu = form->Image2->actions();
    // and the view's two entries, the palette, the straight lines and the worksheets
    QCOMPARE(menu.size(), 10);
    QCOMPARE(menu[0]->text(), QStringLiteral("Сохранить рисунок…"));
    QCOMPARE(menu[1]->text(), QStringLiteral("Копировать рисунок"));
    QCOMPARE(menu[2]->text(), QStringLiteral("Во весь экран"));
    QCOMPARE(menu[3]->text(), QStringLiteral("Исследовать сечение…"));
    QCOMPARE(menu[4]->text(), QStringLiteral("Вид по умолчанию"));
    QCOMPARE(menu[5]->text(), QStringLiteral("Скрыть невидимые линии"));
    // The first four entries are the ones that need a picture. The list holds pointers to the live
    // actions, so each call reads their present state.
    const auto enabled = [&] {
        return std::all_of(menu.begin(), menu.begin() + 4,
                           [](const QAction* action) { return action->isEnabled(); });
    };
    // Not the negation of enabled(): with some of the four on and some off, both lambdas return
    // false, so a half-updated menu fails either way.
    const auto disabled = [&] {
        return std::none_of(menu.begin(), menu.begin() + 4,
                            [](const QAction* action) { return action->isEnabled(); });
    };

    QVERIFY(disabled());
    draw();
    QVERIFY(enabled());
    // One typed character is enough: the picture no longer matches the fields, and the entries go
    // off without a new drawing.
    QTest::keyClick(form->Edit3, '1');
    QVERIFY(disabled());
}

// Each row gives the same settings twice, as texts for the window's fields and as arguments for
// the renderer, and the two have to be changed together. In the second row {1, "2"} goes with --a
// 2, {6, "1"} with --p 1 and {8, "9"} with --ox 9. The options serve both sides.
void PictureExportTest::savedPictureIsTheRenderersPicture_data() {
    QTest::addColumn<QList<FieldText>>("texts");
    QTest::addColumn<QStringList>("options"); // the renderer's
    QTest::addColumn<QStringList>("renderArguments");

    QTest::newRow("defaults") << QList<FieldText>{} << QStringList{} << QStringList{};
    QTest::newRow("typed values with axes, without z = z0")
        << QList<FieldText>{{1, "2"}, {2, "1.5"}, {3, "-1"}, {6, "1"}, {7, "-3"}, {8, "9"}}
        << QStringList{"--axes", "--no-z0"} << QStringList{"--a", "2", "--b", "1.5", "--x0", "-1",
                                                           "--p", "1", "--q", "-3",  "--ox", "9"};
    QTest::newRow("see-through background with axes")
        << QList<FieldText>{{5, "2"}, {7, "1"}} << QStringList{"--inv", "--axes"}
        << QStringList{"--z0", "2", "--q", "1"};
}

void PictureExportTest::savedPictureIsTheRenderersPicture() {
    QFETCH(QList<FieldText>, texts);
    QFETCH(QStringList, options);
    QFETCH(QStringList, renderArguments);

    for (const FieldText& text : texts) {
        // Some fields open with a text, such as 0 or 41, which typing would only add to. The keys
        // then pass through the field's own handling, as a user's would.
        edit(text.field)->clear();
        QTest::keyClicks(edit(text.field), text.text);
    }
    form->CheckBox1->setChecked(options.contains("--axes"));
    // Turned round, because the option switches off what the box switches on. All three boxes are
    // set, so a row does not lean on their opening state.
    form->CheckBox2->setChecked(!options.contains("--no-z0"));
    form->CheckBox3->setChecked(options.contains("--inv"));
    // Has to come after the fields and boxes, since editing a field takes the picture away.
    draw();

    const QString saved = folder.filePath("saved.png");
    // Set before the shortcut, because the desktop gives this answer in place of a real dialog
    // while the key is being handled.
    desktop.pictureFileAnswer = saved;
    QTest::keyClick(form->Edit1, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(desktop.pictureFileQuestions, 1);

    const QString rendered = folder.filePath("rendered.png");
    QProcess render;
    render.start(RENDER_PROGRAM,
                 renderArguments + options + QStringList{"--sep", ".", "-o", rendered});
    // Also false when the program could not be started, so a missing renderer fails here and not
    // at the comparison of the files.
    QVERIFY(render.waitForFinished(60'000));
    QCOMPARE(render.exitCode(), 0);

    QFile savedFile(saved), renderedFile(rendered);
    QVERIFY(savedFile.open(QIODevice::ReadOnly) && renderedFile.open(QIODevice::ReadOnly));
    // Compares bytes, not pixels, so the format, the compression and any text stored in the file
    // have to agree as well.
    QCOMPARE(savedFile.readAll(), renderedFile.readAll());
    const QImage savedImage(saved);
    QCOMPARE(savedImage.size(), QSize(500, 500));
    QCOMPARE(savedImage.hasAlphaChannel(), options.contains("--inv"));
    // (0, 499) is the bottom-left corner of the 500 x 500 picture; alpha 0 there means the
    // background is fully see-through.
    if (options.contains("--inv"))
        QCOMPARE(qAlpha(savedImage.pixel(0, 499)), 0);
}

void PictureExportTest::giveUpInTheDialogWritesNothing() {
    draw();
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    QTest::keyClick(form->Edit1, Qt::Key_S, Qt::ControlModifier);
    // No answer was set, which stands for giving up. Counting the question shows that the shortcut
    // did reach the dialog, so the unchanged folder is not just a key that did nothing.
    QCOMPARE(desktop.pictureFileQuestions, 1);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
    QCOMPARE(desktop.messages, QStringList());
}

void PictureExportTest::nameWithoutExtensionGetsPng() {
    const auto dialog = saddleplot::makePictureFileDialog();
    dialog->setDirectory(folder.path());
    dialog->selectFile(QStringLiteral("worksheet"));
    // QFileDialog makes accept() protected, while in QDialog it is public; the cast reaches the
    // same virtual function.
    static_cast<QDialog*>(dialog.get())->accept(); // as the Save button does
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // the filter the dialog opens with is PNG's
    QCOMPARE(saddleplot::chosenFileName(*dialog), folder.filePath("worksheet.png"));
}

void PictureExportTest::theDialogOpensWhereTheLastPictureWent() {
    // Makes a dialog of its own for each call, so a folder can pass from one to the next only
    // through what the program remembers.
    const auto saveIn = [](const QString& directory, const QString& name) {
        const auto dialog = saddleplot::makePictureFileDialog();
        dialog->setDirectory(directory);
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog.get())->accept(); // as the Save button does
        return saddleplot::chosenFileName(*dialog);
    };
    const auto opensIn = [] {
        return QDir(saddleplot::makePictureFileDialog()->directory()).absolutePath();
    };
    const QString worksheets = folder.filePath("worksheets");
    QVERIFY(QDir(folder.path()).mkdir("worksheets"));

    QCOMPARE(saveIn(worksheets, "lesson"), worksheets + "/lesson.png");
    QCOMPARE(opensIn(), worksheets);
    // written down for the next run, in this test's own settings
    QFile settings(
        QSettings(QStringLiteral("saddleplot"), QStringLiteral("saddleplot")).fileName());
    // The file has to lie under the configuration folder set for the run, apart from the settings
    // of whoever runs the test.
    QVERIFY(settings.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // Looks for the path in the raw file, which shows that it has already reached the disk and not
    // only the memory of QSettings.
    QVERIFY(settings.readAll().contains(worksheets.toUtf8()));

    // A name that brings its own extension keeps it; the .png is added only to a bare name.
    QCOMPARE(saveIn(folder.path(), "sheet.pdf"), folder.filePath("sheet.pdf"));
    QCOMPARE(opensIn(), folder.path());
    // a folder since removed leaves the dialog where it would open anyway
    QCOMPARE(saveIn(worksheets, "lesson"), worksheets + "/lesson.png");
    // The save just before made this the remembered folder again; without it the folder.path() of
    // the previous step would be remembered and the removal would test nothing.
    QVERIFY(QDir(worksheets).removeRecursively());
    // Only rules out the removed folder, since where a dialog opens by itself depends on the
    // system.
    QCOMPARE_NE(opensIn(), worksheets);
}

void PictureExportTest::unwritableFileIsReported() {
    draw();
    // The parent folder does not exist, so the file cannot be created whatever the rights of the
    // user.
    const QString nowhere = folder.filePath("no such folder/saved.png");
    desktop.pictureFileAnswer = nowhere;
    form->savePictureAction->trigger();
    QCOMPARE(desktop.messages.size(), 1);
    // The message has to name the full path, so that the user can tell which file was not written.
    QVERIFY(desktop.messages.front().contains(nowhere));
    QVERIFY(desktop.reports.isEmpty());
}

void PictureExportTest::copyPutsThePictureOnTheClipboard() {
    // The see-through background gives the picture an alpha channel, which the last check needs to
    // show that the clipboard kept it.
    form->CheckBox3->setChecked(true);
    draw();
    // Emptied first, so that an image left by something else cannot pass for the copied one.
    QApplication::clipboard()->clear();
    const QString before = form->Edit3->text();
    QTest::keyClick(form->Edit3, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(form->Edit3->text(), before);

    const QImage copied = QApplication::clipboard()->image();
    // The clipboard may hand the image back in another pixel format, and images of different
    // formats do not compare equal; one common format leaves only the pixels to differ.
    QCOMPARE(copied.convertToFormat(QImage::Format_ARGB32),
             form->Image2->shownImage().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(qAlpha(copied.pixel(0, 499)), 0);
}

void PictureExportTest::shortcutsWithoutAPictureTypeNothing() {
    // A marker: if either chord copied anything, the picture or the field's own text, it would be
    // gone.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(form->Edit3, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(form->Edit3, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The 0 that Edit3 opens with; neither S nor C may end up in the field although no picture
    // takes the shortcut.
    QCOMPARE(form->Edit3->text(), QStringLiteral("0"));
    QCOMPARE(desktop.pictureFileQuestions, 0);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

QTEST_MAIN(PictureExportTest)
#include "picture_export_test.moc"
