// The window's picture menu follows the form's one table: every item the window shows, in the
// table's order, with its caption, shortcut and check mark, enabled as the table says with no
// picture, with one, and with it filling the screen.
#include "picture_menu.h"
#include "shown_form.h"

#include <QTest>

using saddleplot::itemEnabled;
using saddleplot::kPictureMenu;
using saddleplot::PictureMenuEntry;
using saddleplot::PictureMenuState;

// Compares the window's actions with kPictureMenu by position: windowEntries() picks the rows
// meant for the window, and row i must match action i of form->Image2. One test reads the fixed
// properties, the other takes the form through its states and calls compareEnabled() in each.
class PictureMenuWindowTest : public QObject, private ShownForm {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and skips the function if it fails, so the tests
    // use form without checking it.
    void init() { QVERIFY(showForm()); }
    void cleanup() { closeForm(); }

    void theMenuIsTheTablesInItsOrder();
    void itemsAreEnabledAsTheTableSays();

private:
    // The entries the window shows, in the table's order.
    static QList<const PictureMenuEntry*> windowEntries();
    void compareEnabled(const PictureMenuState& state);
};

QList<const PictureMenuEntry*> PictureMenuWindowTest::windowEntries() {
    QList<const PictureMenuEntry*> entries;
    // Taken by reference because the list keeps addresses of the table's own entries; a copy made
    // by the loop would leave them dangling.
    for (const PictureMenuEntry& entry : kPictureMenu) {
        if (saddleplot::shownIn(entry.shownIn, false))
            entries.append(&entry);
    }
    return entries;
}

void PictureMenuWindowTest::theMenuIsTheTablesInItsOrder() {
    const QList<QAction*> menu = form->Image2->actions();
    const QList<const PictureMenuEntry*> entries = windowEntries();
    // QCOMPARE returns on a mismatch, so entries[i] below cannot run past the end.
    QCOMPARE(menu.size(), entries.size());
    for (qsizetype i = 0; i < menu.size(); ++i) {
        const PictureMenuEntry& entry = *entries[i];
        const QString caption = QString::fromUtf8(entry.caption.data(), entry.caption.size());
        QCOMPARE(menu[i]->text(), caption);
        // An entry whose shortcut does not apply here expects an empty string, which is what an
        // action without a shortcut gives.
        const QString shortcut =
            saddleplot::shownIn(entry.shortcutIn, false)
                ? QString::fromStdString(saddleplot::shortcutText(entry.shortcut))
                : QString();
        QCOMPARE(menu[i]->shortcut().toString(QKeySequence::PortableText), shortcut);
        QCOMPARE(menu[i]->isCheckable(), entry.checkable);
        QVERIFY2(form->actions().contains(menu[i]), qPrintable(caption)); // anywhere in the window
    }
}

// A failed check returns only from this helper, so the caller still goes on to its next step.
void PictureMenuWindowTest::compareEnabled(const PictureMenuState& state) {
    const QList<QAction*> menu = form->Image2->actions();
    const QList<const PictureMenuEntry*> entries = windowEntries();
    QCOMPARE(menu.size(), entries.size());
    for (qsizetype i = 0; i < menu.size(); ++i)
        QVERIFY2(menu[i]->isEnabled() == itemEnabled(entries[i]->item, state),
                 qPrintable(menu[i]->text()));
}

// The steps build on each other: no picture, drawn, full screen, back again, wiped. The state's
// first flag follows the picture and the second the full screen.
void PictureMenuWindowTest::itemsAreEnabledAsTheTableSays() {
    compareEnabled({false, false});
    form->Button1->click();
    QVERIFY(form->Image2->hasRaster());
    compareEnabled({true, false});
    QVERIFY(!form->fullScreenAction->isChecked());

    form->fullScreenAction->trigger();
    QVERIFY(form->fullScreenPicture());
    QVERIFY(QTest::qWaitForWindowExposed(form->fullScreenPicture()));
    compareEnabled({true, true});
    QVERIFY(form->fullScreenAction->isChecked());
    form->fullScreenAction->trigger();
    // Retried while events are processed, as the full-screen window need not be gone when
    // trigger() returns.
    QTRY_VERIFY(!form->fullScreenPicture());
    QVERIFY(!form->fullScreenAction->isChecked());

    form->CheckBox1->click(); // the picture is wiped
    compareEnabled({false, false});
}

QTEST_MAIN(PictureMenuWindowTest)
#include "picture_menu_window_test.moc"
