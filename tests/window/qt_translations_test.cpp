// Qt's own texts in Russian under a locale that is not (the tests run in C.UTF-8): the save
// dialog's buttons and a field's context menu; the message box and the error report keep their
// OK and Cancel.
#include "qt_desktop.h"
#include "qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// Shows which of Qt's own texts turn Russian after installRussianQtTranslations and which stay as
// they were. initTestCase installs the translations once on the application object, so the tests
// after it depend on it. One test reads the save dialog's and a text field's menu captions. The
// other, run once per data row, reads the buttons of the boxes that must not change.
class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theSaveDialogAndTheContextMenuSpeakRussian();
    void theBoxesKeepTheirOkAndCancel_data();
    void theBoxesKeepTheirOkAndCancel();
};

void QtTranslationsTest::initTestCase() {
    // A Russian system locale could supply the same texts by itself, and the tests below would
    // then prove nothing about the installation.
    QVERIFY(QLocale::system().language() != QLocale::Russian);
    QVERIFY(saddleplot::installRussianQtTranslations(*QCoreApplication::instance()));
}

void QtTranslationsTest::theSaveDialogAndTheContextMenuSpeakRussian() {
    const auto dialog = saddleplot::makePictureFileDialog();
    dialog->setOption(QFileDialog::DontUseNativeDialog); // Qt's own, whatever the desktop
    const auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QStringList captions;
    // The ampersand marks the keyboard mnemonic and is removed, so that only the words are
    // compared.
    for (const QAbstractButton* button : buttons->buttons())
        captions << button->text().remove(u'&');
    // A button box orders its buttons by the platform's layout, so both sides are compared sorted.
    captions.sort();
    QCOMPARE(captions, (QStringList{"Отмена", "Сохранить"}));

    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions())
        items << action->text().remove(u'&').section(u'\t', 0, 0); // "Копировать\tCtrl+C"
    // One standard item is enough to show the language; on failure the whole menu is printed.
    QVERIFY2(items.contains("Копировать"), qPrintable(items.join(", ")));
}

void QtTranslationsTest::theBoxesKeepTheirOkAndCancel_data() {
    QTest::addColumn<bool>("errorReport");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("the message box: OK") << false << QStringList{"OK"};
    QTest::newRow("the error report: OK and Cancel") << true << QStringList{"Cancel", "OK"};
}

void QtTranslationsTest::theBoxesKeepTheirOkAndCancel() {
    QFETCH(bool, errorReport);
    QFETCH(QStringList, captions);
    const auto box = errorReport ? saddleplot::makeErrorReportBox(QStringLiteral("x."))
                                 : saddleplot::makeMessageBox(QStringLiteral("x"));
    QStringList shown;
    for (const QAbstractButton* button : box->buttons())
        shown << button->text();
    shown.sort();
    QCOMPARE(shown, captions);
}

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
