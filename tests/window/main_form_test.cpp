// The main window as it opens: its controls, captions, positions, start-up texts, fonts and
// tab order.
#include "formula_picture.h"
#include "main_form.h"
#include "recording_desktop.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <map>
#include <memory>

using saddleplot::TForm1;

namespace {

// Turns the name in a data row into the widget of the form under test. The map is rebuilt on each
// call, because init() makes a new TForm1 each time and pointers kept from an earlier one would
// dangle. A name that is not listed makes at() throw std::out_of_range, so a new row in
// controls_data() needs its entry here too.
QWidget* control(const TForm1& form, const QString& name) {
    const std::map<QString, QWidget*> controls{
        {"Label1", form.Label1},       {"Image1", form.Image1},       {"Image2", form.Image2},
        {"Label2", form.Label2},       {"Edit1", form.Edit1},         {"Label3", form.Label3},
        {"Edit2", form.Edit2},         {"Label4", form.Label4},       {"Edit3", form.Edit3},
        {"Label5", form.Label5},       {"Edit4", form.Edit4},         {"Label6", form.Label6},
        {"Edit5", form.Edit5},         {"Label7", form.Label7},       {"Label8", form.Label8},
        {"Edit6", form.Edit6},         {"Label9", form.Label9},       {"Edit7", form.Edit7},
        {"Label10", form.Label10},     {"Label11", form.Label11},     {"Edit8", form.Edit8},
        {"Label12", form.Label12},     {"Edit9", form.Edit9},         {"Button1", form.Button1},
        {"CheckBox1", form.CheckBox1}, {"CheckBox2", form.CheckBox2}, {"CheckBox3", form.CheckBox3},
        {"Button2", form.Button2}};
    return controls.at(name);
}

// Tries the widget types in turn. QAbstractButton covers push buttons and check boxes alike. A
// widget of none of these types gives a null QString, which compares equal to the empty text in
// the rows of the two images.
QString caption(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

// Goes into the table as a plain int. NotAnOption marks the rows whose widget is no check box, for
// which the cast to QCheckBox in controls() would give null.
enum Check { NotAnOption = -1, Unchecked = 0, Checked = 1 };

} // namespace

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each test function and again before each data row, so no row sees
    // what another typed or clicked.
    void init() { form = std::make_unique<TForm1>('.', desktop); }
    void cleanup() { form.reset(); }

    void controls_data();
    void controls();
    void window();
    void plotImageStartsEmpty();
    void tabOrder();
    void scrollBars_data();
    void scrollBars();
    void formulaPicture();
    void formulaShownUnscaledFromTopLeft();

private:
    // Declared before form because the form is built on it: members are destroyed in reverse
    // order, so the desktop outlives the form even if cleanup() did not run. Unlike the form, it
    // is one object for the whole run.
    RecordingDesktop desktop;
    std::unique_ptr<TForm1> form;
};

// The column names and types have to match the QFETCH lines of controls(), which look them up by
// name at run time.
void MainFormTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tabStop");
    QTest::addColumn<int>("check");

    // Streams the values in the order in which the columns were added. The captions are Cyrillic
    // UTF-8 literals, hence fromUtf8, and the enum is cast to fit the int column.
    const auto row = [](const char* what, const char* name, QRect geometry, const char* text,
                        bool tabStop, Check check = NotAnOption) {
        QTest::newRow(what) << QString(name) << geometry << QString::fromUtf8(text) << tabStop
                            << int(check);
    };
    // The runs of spaces, including those at the end, belong to the caption: controls() compares
    // the texts exactly.
    row("Label1 is the title", "Label1", {0, 0, 581, 24},
        "Построение графика функции        Гиперболический параболоид  ", false);
    // Two columns narrower and two rows taller than the 290 x 80 formula picture; the last two
    // tests deal with both differences.
    row("Image1 holds the formula", "Image1", {0, 24, 288, 82}, "", false);
    // Ends at x = 796 and y = 540, just inside the 800 x 544 content that window() expects. It is
    // listed third here but comes last in the tab order.
    row("Image2 is the plot, the last stop", "Image2", {296, 40, 500, 500}, "", true);
    row("Label2 names a", "Label2", {8, 113, 32, 24}, "a = ", false);
    row("Edit1 starts empty", "Edit1", {40, 113, 192, 23}, "", true);
    row("Label3 names b", "Label3", {8, 144, 33, 24}, "b = ", false);
    row("Edit2 starts empty", "Edit2", {40, 144, 192, 23}, "", true);
    row("Label4 names x0", "Label4", {8, 176, 44, 24}, "x0 = ", false);
    row("Edit3 holds 0", "Edit3", {56, 176, 176, 23}, "0", true);
    row("Label5 names y0", "Label5", {8, 208, 43, 24}, "y0 = ", false);
    row("Edit4 holds 0", "Edit4", {56, 208, 176, 23}, "0", true);
    row("Label6 names z0", "Label6", {8, 240, 43, 24}, "z0 = ", false);
    row("Edit5 holds 0", "Edit5", {56, 240, 176, 23}, "0", true);
    row("Label7 heads the planes", "Label7", {8, 272, 200, 24}, "Граничные плоскости ", false);
    row("Label8 names x = p", "Label8", {8, 312, 33, 24}, "x = ", false);
    row("Edit6 starts empty", "Edit6", {48, 312, 184, 23}, "", true);
    row("Label9 names z = q", "Label9", {8, 344, 32, 24}, "z = ", false);
    row("Edit7 starts empty", "Edit7", {48, 344, 184, 23}, "", true);
    row("Label10 heads the counts", "Label10", {8, 376, 262, 24}, "Число секущих плоскостей /2",
        false);
    row("Label11 names the Ox count", "Label11", {8, 408, 89, 24}, "по оси Ox", false);
    row("Edit8 holds 41", "Edit8", {104, 408, 56, 23}, "41", true);
    row("Label12 names the Oz count", "Label12", {8, 440, 93, 24}, "по оси Oz ", false);
    row("Edit9 holds 40", "Edit9", {104, 440, 56, 23}, "40", true);
    row("Button1 draws", "Button1", {184, 408, 99, 56}, "График ", true);
    row("CheckBox1 axes unchecked", "CheckBox1", {8, 480, 53, 27}, "Оси", true, Unchecked);
    row("CheckBox2 z = z0 checked", "CheckBox2", {104, 480, 69, 27}, "z = z0", true, Checked);
    row("CheckBox3 inv unchecked", "CheckBox3", {224, 480, 44, 27}, "inv", true, Unchecked);
    row("Button2 opens help", "Button2", {608, 8, 136, 25}, "Справка ", true);
}

void MainFormTest::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, tabStop);
    QFETCH(int, check);

    const QWidget* widget = control(*form, name);
    // The parent is the scrolled content, not the form itself, so the positions in the table count
    // from the content's corner and hold however far the window is scrolled.
    QCOMPARE(widget->parentWidget(), form->widget());
    QCOMPARE(caption(widget), text);
    if (name.startsWith("Label") || name.startsWith("CheckBox")) {
        // A caption may grow where this system sets its text wider, but never cuts it off.
        QCOMPARE(widget->pos(), geometry.topLeft());
        // Only the width is left free. Label1, for example, may be 600 pixels wide instead of 581,
        // but not 580, and its height has to stay 24.
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY(widget->width() >= geometry.width());
        // sizeHint() is the width the text needs in the font in use, so a caption can fail here
        // although it is as wide as the table asks.
        QVERIFY(widget->sizeHint().width() <= widget->width());
    } else {
        // Fields, push buttons and images do not follow their text, so all four numbers have to
        // match.
        QCOMPARE(widget->geometry(), geometry);
    }
    QCOMPARE(widget->font().family(), QStringLiteral("Times New Roman"));
    // A size in pixels, unlike one in points, does not change with the resolution of the screen,
    // which the fixed positions depend on.
    QCOMPARE(widget->font().pixelSize(), 21);
    // Tests the Tab bit alone: a widget that takes focus only by a click counts as no tab stop,
    // and one that takes it both ways counts as one.
    QCOMPARE(bool(widget->focusPolicy() & Qt::TabFocus), tabStop);
    if (check != NotAnOption)
        QCOMPARE(qobject_cast<const QCheckBox*>(widget)->isChecked(), check == Checked);
}

void MainFormTest::window() {
    QVERIFY(form->isWindow());
    QCOMPARE(form->size(), QSize(800, 544));
    QCOMPARE(form->pos(), QPoint(-4, -4));
    QVERIFY(form->windowTitle().startsWith(QStringLiteral("Гиперболический параболоид.   ")));
    // Something has to follow the fixed beginning of the title, but its wording is left open.
    QVERIFY(form->windowTitle().size() > QStringLiteral("Гиперболический параболоид.   ").size());
    // Other flags may be set as well; the mask in the comparison drops them.
    const Qt::WindowFlags needed =
        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    QCOMPARE(form->windowFlags() & needed, needed);
    QCOMPARE(form->widget()->size(), QSize(800, 544));
    QCOMPARE(form->widget()->backgroundRole(), QPalette::Button);
}

void MainFormTest::plotImageStartsEmpty() {
    // A null raster is how the control says that nothing has been drawn yet.
    QCOMPARE(form->Image2->raster(), nullptr);
}

void MainFormTest::tabOrder() {
    form->show();
    // Keyboard focus exists only in an active window; without the wait focusWidget() could still
    // be null.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QApplication::focusWidget(), form->Edit1);

    // The fifteen stops after Edit1, the last being Edit1 again, so the loop also proves that the
    // order closes into a ring.
    const QWidget* expected[] = {form->Edit2,   form->Edit3,     form->Edit4,     form->Edit5,
                                 form->Edit6,   form->Edit7,     form->Edit8,     form->Edit9,
                                 form->Button1, form->CheckBox1, form->CheckBox2, form->CheckBox3,
                                 form->Button2, form->Image2,    form->Edit1};
    for (const QWidget* next : expected) {
        // The key goes to whichever widget has the focus now, so each step starts where the one
        // before ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void MainFormTest::scrollBars_data() {
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");

    QTest::newRow("full size needs none") << QSize(800, 544) << false << false;
    // The larger side leaves room for the bar of the other direction. At 840 wide, 40 pixels are
    // spare for the vertical bar; at exactly 800 that bar would cover content and bring up the
    // horizontal one too. The next row has 36 spare pixels in height for the same reason.
    QTest::newRow("shorter and wider scrolls up and down") << QSize(840, 400) << false << true;
    QTest::newRow("narrower and taller scrolls sideways") << QSize(600, 580) << true << false;
    QTest::newRow("smaller scrolls both ways") << QSize(400, 300) << true << true;
}

void MainFormTest::scrollBars() {
    QFETCH(QSize, windowSize);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);

    form->show();
    form->resize(windowSize);
    // The scroll area settles its bars over a few events.
    QTRY_COMPARE(form->size(), windowSize);
    QTRY_COMPARE(form->horizontalScrollBar()->isVisible(), horizontal);
    QTRY_COMPARE(form->verticalScrollBar()->isVisible(), vertical);

    // Scrolled to the end, the bottom-right corner of the content is in view.
    form->horizontalScrollBar()->setValue(form->horizontalScrollBar()->maximum());
    // A direction that needs no scrolling has a maximum of 0, so the call changes nothing there.
    form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
    // (799, 543) is the last pixel of the 800 x 544 content. Mapped to the form it shares the
    // coordinates of the viewport's geometry, which leaves out the bars, so a corner hidden behind
    // a bar fails.
    const QPoint corner = form->widget()->mapTo(form.get(), QPoint(799, 543));
    QVERIFY2(form->viewport()->geometry().contains(corner),
             qPrintable(QStringLiteral("corner at %1,%2").arg(corner.x()).arg(corner.y())));
}

void MainFormTest::formulaPicture() {
    const QImage picture = saddleplot::formulaPicture();
    QCOMPARE(picture.size(), QSize(290, 80));
    QCOMPARE(picture.format(), QImage::Format_Grayscale8);

    // Starts at white and only goes down, so the final 0 needs at least one fully black pixel.
    int darkest = 255;
    bool antiAliased = false;
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const int grey = qGray(picture.pixel(column, row));
            darkest = std::min(darkest, grey);
            // Greys from 41 to 214 can come only from smoothed edges; near-black and near-white
            // pixels do not count, and one pixel in between is enough.
            antiAliased = antiAliased || (grey > 40 && grey < 215);
        }
    }
    QCOMPARE(darkest, 0);
    QVERIFY(antiAliased);
    // The control shows 288 columns; the two it cuts off must be blank.
    for (int row = 0; row < picture.height(); ++row) {
        QCOMPARE(qGray(picture.pixel(288, row)), 255);
        QCOMPARE(qGray(picture.pixel(289, row)), 255);
    }
}

void MainFormTest::formulaShownUnscaledFromTopLeft() {
    const QImage picture = saddleplot::formulaPicture();
    const QImage shown = form->Image1->grab().toImage();
    // grab() paints the control without showing the window. Its size is in device pixels, so this
    // also requires a screen scale of 1: at 2 it would be 576 x 164.
    QCOMPARE(shown.size(), QSize(288, 82));
    for (int row = 0; row < 80; ++row) {
        for (int column = 0; column < 288; ++column) {
            // Compares brightness, since the grabbed image is in colour and the picture in grey.
            // Any scaling or shift would move the strokes and show up as a differing pixel, and
            // the first one ends the test with its position.
            if (qGray(shown.pixel(column, row)) != qGray(picture.pixel(column, row)))
                QFAIL(qPrintable(QStringLiteral("differs at %1,%2").arg(column).arg(row)));
        }
    }
    const QRgb background = form->palette().color(QPalette::Button).rgb();
    // Row 81 is the last of the control's 82 and lies below the 80 rows of the picture, so the
    // window's colour has to show there.
    QCOMPARE(shown.pixel(0, 81), background);
}

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
