// Keys in the real window's fields: what each character does in each field, Enter's walk and
// draws, and the chords that must do nothing.
#include "shown_form.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

// One key as a keyboard delivers it: the key, the modifiers held and the text it types.
struct Keystroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Kept apart from the key, because one can come without the other: an arrow key types nothing,
    // and a Cyrillic letter has no key code here.
    QString text;
};

// A key that types the character c, as QTest::keyClick would send it.
Keystroke typed(char c) {
    return {QTest::asciiToKey(c), Qt::NoModifier, QString(QChar::fromLatin1(c))};
}

// A key typing a character beyond ASCII, which QTest::keyClick cannot name.
Keystroke typed(char16_t c) {
    // The literal's type picks the overload: u'ж' comes here, 'x' goes to the one above.
    return {Qt::Key_unknown, Qt::NoModifier, QString(QChar(c))};
}

// The text is looked up from the key alone, whatever modifiers are held. A key without a
// character, for which keyToAscii gives 0, gets an empty text.
Keystroke chord(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const char ascii = QTest::keyToAscii(key);
    return {key, modifiers, ascii ? QString(QChar::fromLatin1(ascii)) : QString()};
}

void press(QWidget* widget, const Keystroke& keystroke) {
    // Takes the text as an argument, which is what lets characters beyond ASCII through; Click
    // sends both the press and the release.
    QTest::sendKeyEvent(QTest::Click, widget, keystroke.key, keystroke.text, keystroke.modifiers);
}

// What a key did besides changing the text: nothing, moved the focus to the row's focusTo, or ran
// the drawing with the focus left in place.
enum class Outcome { None, FocusMoved, CommandRun };

} // namespace

// Lets these types be columns of test data and be fetched again. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Keystroke)
Q_DECLARE_METATYPE(QList<Keystroke>)
Q_DECLARE_METATYPE(Outcome)

class KeyPressTest : public QObject, private ShownForm {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keys_data();
    void keys();
    void clipboardKeys_data();
    void clipboardKeys();
    void undoIsSwallowed();
    void pointNumberTakesOneMark();
    void decisionIgnoresCaretAndSelection();
    void loneMinusIsFilledIn();
    void enterWalksToTheDrawing();
    void enterInCountDrawsWithFillIns();
    void enterWithRejectedValueEmptiesAndFocuses();
    void typedNonNumberReachesTheErrorReport();
};

void KeyPressTest::init() {
    // If the form cannot be shown, the failure here keeps the test function from running.
    QVERIFY(showForm());
}

void KeyPressTest::cleanup() {
    closeForm();
}

void KeyPressTest::keys_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("before"); // the caret at its end
    QTest::addColumn<QList<Keystroke>>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("focusTo"); // with FocusMoved

    // Fills in the last two columns for the many rows where only the text matters. A row with
    // FocusMoved must name its focusTo, since the default 0 stands for no field.
    const auto row = [](const char* what, int field, const char* before, QList<Keystroke> keys,
                        const char* after, Outcome outcome = Outcome::None, int focusTo = 0) {
        QTest::newRow(what) << field << QString::fromUtf8(before) << keys
                            << QString::fromUtf8(after) << outcome << focusTo;
    };
    const Keystroke backspace = chord(Qt::Key_Backspace);
    const Keystroke enter = chord(Qt::Key_Return);
    // The main Enter and the keypad's are different key codes in Qt, so both are tried.
    const Keystroke keypadEnter = chord(Qt::Key_Enter, Qt::KeypadModifier);
    using enum Outcome;

    row("Backspace in a", 1, "12", {backspace}, "1");
    row("Backspace in b", 2, "1.", {backspace}, "1");
    row("Backspace in x0", 3, "0", {backspace}, "");
    row("Backspace in p", 6, "-", {backspace}, "");
    row("Backspace in q", 7, "-1", {backspace}, "-");
    row("Backspace in a count", 8, "41", {backspace}, "4");
    // H is the eighth letter, and Ctrl+H is the control character 8, the same as Backspace. In the
    // same way Ctrl+M further down is 13, the carriage return of Enter.
    row("Ctrl+H is a Backspace", 1, "12", {chord(Qt::Key_H, Qt::ControlModifier)}, "1");
    // Left to itself, a line edit would delete the whole word here and leave the field empty.
    row("Ctrl+Backspace refused", 2, "12", {chord(Qt::Key_Backspace, Qt::ControlModifier)}, "12");

    row("Enter in a moves to b", 1, "", {enter}, "", FocusMoved, 2);
    row("keypad Enter in a moves to b", 1, "2", {keypadEnter}, "2", FocusMoved, 2);
    row("Ctrl+M is an Enter", 1, "", {chord(Qt::Key_M, Qt::ControlModifier)}, "", FocusMoved, 2);
    // The walk goes 1, 2, 6, 7: from b it jumps over x0, y0 and z0 to p.
    row("Enter in b moves to p", 2, "", {enter}, "", FocusMoved, 6);
    row("keypad Enter in b moves to p", 2, "", {keypadEnter}, "", FocusMoved, 6);
    row("Enter in p moves to q", 6, "", {enter}, "", FocusMoved, 7);
    row("keypad Enter in p moves to q", 6, "", {keypadEnter}, "", FocusMoved, 7);
    // Outside the walk, and at its end in q, Enter draws at once.
    row("Enter in x0 draws", 3, "0", {enter}, "0", CommandRun);
    row("keypad Enter in y0 draws", 4, "0", {keypadEnter}, "0", CommandRun);
    row("Enter in z0 draws", 5, "0", {enter}, "0", CommandRun);
    // The command fills in the empty field before it draws, so the text changes although Enter
    // typed nothing.
    row("Enter in q draws after filling it in", 7, "", {enter}, "-1", CommandRun);
    row("Enter in the Ox count draws", 8, "41", {enter}, "41", CommandRun);
    row("keypad Enter in the Oz count draws", 9, "40", {keypadEnter}, "40", CommandRun);
    row("Ctrl+Enter refused", 3, "0", {chord(Qt::Key_Return, Qt::ControlModifier)}, "0");

    row("digit into a", 1, "1", {typed('5')}, "15");
    row("digit into b", 2, "", {typed('0')}, "0");
    // The filter judges single characters, not the number they form, so "09" is allowed.
    row("digit into x0", 3, "0", {typed('9')}, "09");
    row("digit into y0 after a minus", 4, "-", {typed('3')}, "-3");
    row("digit into z0", 5, "1.", {typed('2')}, "1.2");
    row("digit into p", 6, "", {typed('7')}, "7");
    row("digit into q", 7, "-1", {typed('4')}, "-14");
    row("digit into the Ox count", 8, "4", {typed('3')}, "43");
    row("keypad digit into the Oz count", 9, "", {chord(Qt::Key_6, Qt::KeypadModifier)}, "6");

    row("point into a", 1, "1", {typed('.')}, "1.");
    // A mark needs no digit before it: it may open the field or, as in the next row, follow a lone
    // minus.
    row("comma into b", 2, "", {typed(',')}, ",");
    row("point into x0", 3, "-", {typed('.')}, "-.");
    row("comma into y0", 4, "0", {typed(',')}, "0,");
    row("point into z0", 5, "3", {typed('.')}, "3.");
    row("comma into p", 6, "-1", {typed(',')}, "-1,");
    row("point into q", 7, "", {typed('.')}, ".");
    // Point and comma count as the same mark: once either is in the field, both are swallowed.
    row("second point into a swallowed", 1, "1.5", {typed('.')}, "1.5");
    row("comma after a point swallowed", 2, "1.5", {typed(',')}, "1.5");
    row("point after a comma swallowed", 3, "0,5", {typed('.')}, "0,5");
    row("second comma swallowed", 4, ",", {typed(',')}, ",");
    row("point into z0 with a point swallowed", 5, "-.2", {typed('.')}, "-.2");
    row("comma into p with a point swallowed", 6, "2.", {typed(',')}, "2.");
    row("point into q with a comma swallowed", 7, "-1,0", {typed('.')}, "-1,0");
    // The counts are whole numbers, so they take no mark even when there is none yet.
    row("point into the Ox count swallowed", 8, "41", {typed('.')}, "41");
    row("comma into the Oz count swallowed", 9, "", {typed(',')}, "");

    // The rows for minus show three cases: a and b refuse it even when empty, x0 to q take it only
    // into an empty field, and the counts refuse it.
    row("minus into a swallowed", 1, "", {typed('-')}, "");
    row("minus into b swallowed", 2, "", {typed('-')}, "");
    row("minus into empty x0", 3, "", {typed('-')}, "-");
    row("minus into y0 holding 0 swallowed", 4, "0", {typed('-')}, "0");
    row("minus into empty z0", 5, "", {typed('-')}, "-");
    row("minus into empty p", 6, "", {typed('-')}, "-");
    row("minus into p holding 2 swallowed", 6, "2", {typed('-')}, "2");
    row("minus into empty q", 7, "", {typed('-')}, "-");
    row("second minus into q swallowed", 7, "-", {typed('-')}, "-");
    row("minus into the Ox count swallowed", 8, "", {typed('-')}, "");
    row("minus into the Oz count swallowed", 9, "4", {typed('-')}, "4");

    row("exponent letter into a swallowed", 1, "1", {typed('e')}, "1");
    row("plus into b swallowed", 2, "", {typed('+')}, "");
    row("blank into x0 swallowed", 3, "1", {typed(' ')}, "1");
    row("Cyrillic letter into y0 swallowed", 4, "", {typed(u'ж')}, "");
    // Unicode classes this character as a digit, so a filter built on QChar::isDigit would let it
    // in.
    row("Arabic-Indic digit into z0 swallowed", 5, "", {typed(u'\u0665')}, "");
    row("slash into p swallowed", 6, "1", {typed('/')}, "1");
    row("letter into q swallowed", 7, "", {typed('x')}, "");
    row("hexadecimal prefix into the Ox count swallowed", 8, "", {typed('$')}, "");
    row("plus into the Oz count swallowed", 9, "", {typed('+')}, "");
    row("Escape swallowed", 1, "1", {chord(Qt::Key_Escape)}, "1");

    // Keys that type no character get past the filter and keep their usual effect in a line edit.
    row("Home passes, a digit goes before", 1, "12", {chord(Qt::Key_Home), typed('3')}, "312");
    // From the end of "41" two steps left put the caret before the 4, and Delete removes it,
    // leaving "1".
    row("Left passes, Delete passes", 8, "41",
        {chord(Qt::Key_Left), chord(Qt::Key_Left), chord(Qt::Key_Delete)}, "1");
    // Home and End together bring the caret back to the end, so the 3 is appended; had End been
    // swallowed, the result would be "312".
    row("End passes", 2, "12", {chord(Qt::Key_Home), chord(Qt::Key_End), typed('3')}, "123");
    row("Ctrl+A selects all, a digit replaces it", 3, "12.5",
        {chord(Qt::Key_A, Qt::ControlModifier), typed('7')}, "7");
}

void KeyPressTest::keys() {
    QFETCH(int, field);
    QFETCH(QString, before);
    QFETCH(QList<Keystroke>, keys);
    QFETCH(QString, after);
    QFETCH(Outcome, outcome);
    QFETCH(int, focusTo);

    QLineEdit* const target = edit(field);
    // setText leaves the caret at the end, which the rows rely on.
    target->setText(before);
    target->setFocus();
    for (const Keystroke& keystroke : keys)
        press(target, keystroke);

    QCOMPARE(target->text(), after);
    // Except for FocusMoved the focus must stay put, also after a drawing.
    QCOMPARE(QApplication::focusWidget(), outcome == Outcome::FocusMoved ? edit(focusTo) : target);
    // A new form has no raster, so having one shows that the command ran, and lacking one shows
    // that it did not.
    QCOMPARE(form->Image2->hasRaster(), outcome == Outcome::CommandRun);
    QCOMPARE(desktop.messages, QStringList());
    QCOMPARE(desktop.reports, QStringList());
}

void KeyPressTest::clipboardKeys_data() {
    QTest::addColumn<Keystroke>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clipboardAfter");

    // On a field holding "12.5", all of it selected, with "-7e3" on the clipboard.
    QTest::newRow("Ctrl+C does not copy") << chord(Qt::Key_C, Qt::ControlModifier) << "12.5"
                                          << "-7e3";
    QTest::newRow("Ctrl+X does not cut") << chord(Qt::Key_X, Qt::ControlModifier) << "12.5"
                                         << "-7e3";
    QTest::newRow("Ctrl+V does not paste") << chord(Qt::Key_V, Qt::ControlModifier) << "12.5"
                                           << "-7e3";
    QTest::newRow("Ctrl+Insert copies") << chord(Qt::Key_Insert, Qt::ControlModifier) << "12.5"
                                        << "12.5";
    QTest::newRow("Shift+Delete cuts") << chord(Qt::Key_Delete, Qt::ShiftModifier) << ""
                                       << "12.5";
    // The pasted "-7e3" holds a minus and a letter, both of which this field swallows when they
    // are typed: the filter sees keys, not pasted text.
    QTest::newRow("Shift+Insert pastes past the filter")
        << chord(Qt::Key_Insert, Qt::ShiftModifier) << "-7e3"
        << "-7e3";
}

void KeyPressTest::clipboardKeys() {
    QFETCH(Keystroke, key);
    QFETCH(QString, after);
    QFETCH(QString, clipboardAfter);

    QApplication::clipboard()->setText(QStringLiteral("-7e3"));
    form->Edit1->setText(QStringLiteral("12.5"));
    form->Edit1->setFocus();
    // Selected last, because setting the text drops any selection, and copy and cut need one.
    form->Edit1->selectAll();
    press(form->Edit1, key);

    QCOMPARE(form->Edit1->text(), after);
    // Tells a cut from a plain deletion: both empty the field, but only a cut leaves "12.5" on the
    // clipboard.
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
}

void KeyPressTest::undoIsSwallowed() {
    form->Edit1->setFocus();
    // Typed, so that there is something to undo and an unchanged text means the chord was
    // swallowed.
    QTest::keyClicks(form->Edit1, "25");
    QTest::keyClick(form->Edit1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form->Edit1->text(), QStringLiteral("25"));
}

void KeyPressTest::pointNumberTakesOneMark() {
    form->Edit1->setFocus();
    // The first three characters pass and make "1.5"; the second point and the comma each find a
    // mark already there.
    QTest::keyClicks(form->Edit1, "1.5.,");
    QCOMPARE(form->Edit1->text(), QStringLiteral("1.5"));
}

void KeyPressTest::decisionIgnoresCaretAndSelection() {
    // A filter that looked at the selection would let these replace the whole text.
    form->Edit1->setText(QStringLiteral("1.5"));
    form->Edit1->selectAll();
    // With everything selected, an unfiltered point would leave just "."; it is swallowed because
    // the text still holds a mark.
    QTest::keyClick(form->Edit1, '.');
    QCOMPARE(form->Edit1->text(), QStringLiteral("1.5"));

    form->Edit6->setText(QStringLiteral("2"));
    form->Edit6->selectAll();
    QTest::keyClick(form->Edit6, '-');
    QCOMPARE(form->Edit6->text(), QStringLiteral("2"));

    // Nor does a caret at the start make room for a sign.
    form->Edit7->setText(QStringLiteral("1"));
    form->Edit7->setCursorPosition(0);
    // Would give "-1", a valid number, yet the field is not empty, so the minus is refused.
    QTest::keyClick(form->Edit7, '-');
    QCOMPARE(form->Edit7->text(), QStringLiteral("1"));
}

void KeyPressTest::loneMinusIsFilledIn() {
    QTest::keyClick(form->Edit6, '-');
    QCOMPARE(form->Edit6->text(), QStringLiteral("-"));
    // The command treats a lone minus like an empty field and puts in the default, 1 for p,
    // instead of reporting an error.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->Edit6->text(), QStringLiteral("1"));
    QVERIFY(form->Image2->hasRaster());
}

void KeyPressTest::enterWalksToTheDrawing() {
    form->Edit1->setFocus();
    const char* const texts[] = {"2", "3", "4", "-5"};
    // The focused field is looked up anew for each key, because Enter moves it: "2" goes to Edit1,
    // "3" to Edit2, "4" to Edit6 and "-5" to Edit7, where the last Enter draws.
    for (const char* text : texts) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QCOMPARE(form->Edit1->text(), QStringLiteral("2"));
    QCOMPARE(form->Edit2->text(), QStringLiteral("3"));
    QCOMPARE(form->Edit6->text(), QStringLiteral("4"));
    QCOMPARE(form->Edit7->text(), QStringLiteral("-5"));
    // The walk ends here: drawing does not move the focus on.
    QCOMPARE(QApplication::focusWidget(), form->Edit7);
    QVERIFY(form->Image2->hasRaster());
    QCOMPARE(desktop.messages, QStringList());
}

void KeyPressTest::enterInCountDrawsWithFillIns() {
    form->Edit8->setFocus();
    // Nothing is typed before this, so the four texts checked below come from the command's own
    // defaults.
    QTest::keyClick(form->Edit8, Qt::Key_Return);
    QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
    QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
    QCOMPARE(form->Edit6->text(), QStringLiteral("1"));
    QCOMPARE(form->Edit7->text(), QStringLiteral("-1"));
    QVERIFY(form->Image2->hasRaster());
}

void KeyPressTest::enterWithRejectedValueEmptiesAndFocuses() {
    // One below the least count that the message names.
    form->Edit8->setText(QStringLiteral("2"));
    form->Edit8->setFocus();
    QTest::keyClick(form->Edit8, Qt::Key_Return);
    QCOMPARE(desktop.messages, QStringList{QStringLiteral("Введите целое число не меньше 3 ")});
    QCOMPARE(form->Edit8->text(), QString());
    QCOMPARE(QApplication::focusWidget(), form->Edit8);
    QVERIFY(!form->Image2->hasRaster());
}

void KeyPressTest::typedNonNumberReachesTheErrorReport() {
    // The filter lets a sign and a mark through one at a time; together they are no number.
    form->Edit6->setFocus();
    QTest::keyClicks(form->Edit6, "-.");
    // Enter in p only moves on and does not check the text. The bad number comes to light when
    // Enter in q runs the command.
    QTest::keyClick(form->Edit6, Qt::Key_Return);
    QTest::keyClick(form->Edit7, Qt::Key_Return);
    // Text that is no number ends in an error report, unlike a number out of range, which gets a
    // message and an emptied field.
    QCOMPARE(desktop.reports.size(), 1);
    // Only the start is compared, so the rest of the report may change freely.
    QVERIFY(desktop.reports.front().startsWith(QStringLiteral("\"-.\" is an invalid float.")));
    QVERIFY(!form->Image2->hasRaster());
    // The report must not end the program: no exit status has been recorded.
    QVERIFY(!desktop.exitStatus);
}

QTEST_MAIN(KeyPressTest)
#include "key_press_test.moc"
