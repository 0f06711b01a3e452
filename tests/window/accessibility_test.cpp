// The window for screen readers and colour-blind eyes: every control named, the picture
// described after every draw, and the palette choice kept between runs.
#include "shown_form.h"

#include <QAccessible>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using saddleplot::TForm1;

// Drives a shown form through its controls and reads back what Qt's accessibility interfaces
// report, along with the palette action and the raster. Each test gets a form of its own: init
// clears the stored settings and shows the form, and cleanup closes it. Within a test the order of
// steps matters, since a draw gives the picture its description and pixels while an edit or a
// palette change takes them away. The last test replaces the form itself to see what a new one
// reads back.
class AccessibilityTest : public QObject, private ShownForm {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyFieldIsNamedByItsCaption();
    void everyButtonAndOptionHasAName();
    void thePicturesSayWhatTheyShow();
    void thePicturesDescriptionFollowsDrawsAndWipes();
    void theColourBlindPaletteRecoloursAndWipes();
    void thePaletteChoiceOutlivesTheWindow();

private:
    // The interface belongs to Qt, so it is not deleted here.
    static QString accessible(QObject* object, QAccessible::Text text) {
        return QAccessible::queryAccessibleInterface(object)->text(text);
    }
};

void AccessibilityTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true); // settings of their own, not the user's
}

void AccessibilityTest::init() {
    // Cleared before the form is built, because the form takes up its palette choice on
    // construction. The recolouring test leaves the colour-blind palette on; if that carried over,
    // the first trigger of the next test would switch it off and its check would fail.
    QSettings(QStringLiteral("saddleplot"), QStringLiteral("saddleplot")).clear();
    QVERIFY(showForm());
}

void AccessibilityTest::cleanup() {
    closeForm();
}

void AccessibilityTest::everyFieldIsNamedByItsCaption() {
    const std::pair<QLabel*, QLineEdit*> fields[] = {
        {form->Label2, form->Edit1}, {form->Label3, form->Edit2},  {form->Label4, form->Edit3},
        {form->Label5, form->Edit4}, {form->Label6, form->Edit5},  {form->Label8, form->Edit6},
        {form->Label9, form->Edit7}, {form->Label11, form->Edit8}, {form->Label12, form->Edit9}};
    for (const auto& [label, edit] : fields) {
        // The buddy link is checked apart from the name: Qt can take a field's accessible name
        // from its buddy label, and the link also moves the focus by the label's shortcut.
        QCOMPARE(label->buddy(), edit);
        QCOMPARE(accessible(edit, QAccessible::Name), label->text());
    }
}

void AccessibilityTest::everyButtonAndOptionHasAName() {
    // The trailing spaces belong to the two button captions and are compared too.
    const std::pair<QWidget*, const char*> controls[] = {{form->Button1, "График "},
                                                         {form->Button2, "Справка "},
                                                         {form->CheckBox1, "Оси"},
                                                         {form->CheckBox2, "z = z0"},
                                                         {form->CheckBox3, "inv"}};
    for (const auto& [control, name] : controls)
        QCOMPARE(accessible(control, QAccessible::Name), QString::fromUtf8(name));
}

void AccessibilityTest::thePicturesSayWhatTheyShow() {
    QCOMPARE(accessible(form->Image1, QAccessible::Name), QStringLiteral("Формула поверхности"));
    QCOMPARE(accessible(form->Image1, QAccessible::Description),
             QStringLiteral("z = (x − x0)²/a² − (y − y0)²/b² + z0"));
    QCOMPARE(accessible(form->Image2, QAccessible::Name), QStringLiteral("Рисунок поверхности"));
}

void AccessibilityTest::thePicturesDescriptionFollowsDrawsAndWipes() {
    QCOMPARE(accessible(form->Image2, QAccessible::Description), QString());
    form->Button1->click();
    // The picture told in words: the surface, its bounds and each family with its planes.
    const QString drawn = accessible(form->Image2, QAccessible::Description);
    QVERIFY(drawn.startsWith(QStringLiteral("Гиперболический параболоид z = x² − y² с седловой "
                                            "точкой (0; 0; 0), ограниченный плоскостями x = −1, "
                                            "x = 1, z = −1.")));
    // 41 planes from −1 to 1 are 40 steps of 0.05. The nouns agree with their numbers in Russian:
    // 41 takes the singular "сечение", 39 takes "уровней", and the 3 levels further down take
    // "уровня".
    QVERIFY(drawn.contains(QStringLiteral("41 сечение плоскостями x = const, от x = −1 до x = 1; "
                                          "39 уровней z = const, от z = −1 до z = 0.95")));
    // The edit alone must empty the description, before any new draw, or a screen reader would go
    // on telling of a picture that is gone.
    form->Edit9->setText("4");
    QCOMPARE(accessible(form->Image2, QAccessible::Description), QString());
    form->CheckBox1->setChecked(true);
    form->Button1->click();
    QVERIFY(accessible(form->Image2, QAccessible::Description)
                .contains(QStringLiteral("41 сечение плоскостями x = const, от x = −1 до x = 1; "
                                         "3 уровня z = const")));
    // The axes close the description, after the box for them was checked ahead of this draw.
    QVERIFY(accessible(form->Image2, QAccessible::Description).endsWith("оси координат."));
}

void AccessibilityTest::theColourBlindPaletteRecoloursAndWipes() {
    const QList<QAction*> menu = form->Image2->actions();
    QVERIFY(menu.contains(form->colourBlindPaletteAction));
    QVERIFY(form->colourBlindPaletteAction->isCheckable());
    QVERIFY(!form->colourBlindPaletteAction->isChecked());
    QVERIFY(form->colourBlindPaletteAction->isEnabled()); // without a picture too

    form->Button1->click();
    // The same pixel is read before and after the palette change. The picture is otherwise drawn
    // from the same fields, so a different colour there comes from the palette.
    QCOMPARE(form->Image2->raster()->pixel(410, 15), saddleplot::colors::kAqua);
    form->colourBlindPaletteAction->trigger();
    // The change wipes the picture rather than recolouring it in place, so the next pixel can be
    // read only after another draw.
    QVERIFY(!form->Image2->hasRaster());
    form->Button1->click();
    QCOMPARE(form->Image2->raster()->pixel(410, 15),
             saddleplot::paletteFor(saddleplot::PaletteChoice::ColourBlind, false).parabola);
}

void AccessibilityTest::thePaletteChoiceOutlivesTheWindow() {
    form->colourBlindPaletteAction->trigger();
    // The new form is built before the assignment destroys the old one. The choice must therefore
    // be stored when the action is triggered; storing it in the old form's destructor would come
    // too late for this check.
    form = std::make_unique<TForm1>('.', desktop);
    QVERIFY(form->colourBlindPaletteAction->isChecked());
    // Switching back is tried as well, since a form that stored just the switched-on state would
    // pass the first half.
    form->colourBlindPaletteAction->trigger();
    form = std::make_unique<TForm1>('.', desktop);
    QVERIFY(!form->colourBlindPaletteAction->isChecked());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
