// The drawing command's seam on the real window: field texts, change events, focus, messages
// and options as the command sees them.
#include "form_plot_window.h"
#include "main_form.h"
#include "recording_desktop.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <memory>

using saddleplot::Field;
using saddleplot::FormPlotWindow;
using saddleplot::Option;
using saddleplot::TForm1;
namespace colors = saddleplot::colors;

// Checks the adapter in both directions: some tests call the window object and look at the form's
// widgets, others change a widget and ask the window object what it sees. The last three click the
// draw button and follow a whole run, from the field texts to the pixels on show or to the message
// for a rejected value. Each test gets a new form and a new window object over it, and both report
// to one recording desktop whose lists the tests read.
class FormPlotWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldsReachTheirEdits();
    void unchangedTextLeavesTheFieldAlone();
    void focusReachesTheField();
    void messageGoesToTheDesktop();
    void optionsReachTheirCheckBoxes();
    void surfaceIsTheRasterOfImage2();
    void drawButtonPaintsTheDefaults();
    void drawButtonInvShowsTheBackground();
    void rejectedValueIsEmptiedAndFocused();

private:
    QLineEdit* edit(int index) const;

    RecordingDesktop desktop;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<FormPlotWindow> window;
};

void FormPlotWindowTest::init() {
    form = std::make_unique<TForm1>('.', desktop);
    window = std::make_unique<FormPlotWindow>(*form, desktop);
}

void FormPlotWindowTest::cleanup() {
    // The window object was built on the form, so it goes before the form does.
    window.reset();
    form.reset();
    // The desktop is a member that outlives each test, so messages recorded in one would otherwise
    // still be there in the next.
    desktop = RecordingDesktop();
}

QLineEdit* FormPlotWindowTest::edit(int index) const {
    return form->edit(static_cast<saddleplot::Field>(index));
}

void FormPlotWindowTest::fieldsReachTheirEdits() {
    // Nine different texts, "поле 1" to "поле 9", so two fields swapped in the mapping would show.
    // The Cyrillic letters also test the conversion to UTF-8.
    for (int i = 0; i < 9; ++i)
        edit(i)->setText(QStringLiteral("поле %1").arg(i + 1));
    for (int i = 0; i < 9; ++i)
        QCOMPARE(QString::fromStdString(window->fieldText(Field(i))),
                 QStringLiteral("поле %1").arg(i + 1));

    // Now the other way. The minus here is not the ASCII one but takes several bytes in UTF-8, so
    // a byte-by-byte conversion would garble it.
    for (int i = 0; i < 9; ++i)
        window->setFieldText(Field(i), "−" + std::to_string(i));
    for (int i = 0; i < 9; ++i)
        QCOMPARE(edit(i)->text(), QStringLiteral("−%1").arg(i));
}

void FormPlotWindowTest::unchangedTextLeavesTheFieldAlone() {
    // Replacing a text, even with itself, would wipe what the user can undo.
    form->Edit8->clear();
    // Typed rather than set, because setText leaves no undo history to lose.
    QTest::keyClicks(form->Edit8, QStringLiteral("41"));
    QVERIFY(form->Edit8->isUndoAvailable());

    window->setFieldText(Field::Edit8, "41");
    QVERIFY(form->Edit8->isUndoAvailable());

    window->setFieldText(Field::Edit8, "3");
    QCOMPARE(form->Edit8->text(), QStringLiteral("3"));
}

void FormPlotWindowTest::focusReachesTheField() {
    form->show();
    // Keyboard focus needs an active window, so the test waits for one before asking for it.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    window->focusField(Field::Edit7);
    QCOMPARE(QApplication::focusWidget(), form->Edit7);
}

void FormPlotWindowTest::messageGoesToTheDesktop() {
    window->showMessage("Введите a>0 ");
    QCOMPARE(desktop.messages, QStringList{QStringLiteral("Введите a>0 ")});
}

void FormPlotWindowTest::optionsReachTheirCheckBoxes() {
    QCheckBox* const boxes[] = {form->CheckBox1, form->CheckBox2, form->CheckBox3};
    // One box at a time: with checked = 1 the options must read false, true, false, which neither
    // a swapped pair nor a constant answer would pass.
    for (int checked = 0; checked < 3; ++checked) {
        for (int i = 0; i < 3; ++i)
            boxes[i]->setChecked(i == checked);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(window->optionChecked(Option(i)), i == checked);
    }
}

void FormPlotWindowTest::surfaceIsTheRasterOfImage2() {
    window->setTransparent(true);
    auto& surface = window->surface();
    // Compares addresses: the command draws on the image's own raster, not on a copy.
    QCOMPARE(form->Image2->raster(), &surface);
    QVERIFY(surface.Transparent);
}

void FormPlotWindowTest::drawButtonPaintsTheDefaults() {
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.reports.isEmpty());
    QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
    QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
    QCOMPARE(form->Edit6->text(), QStringLiteral("1"));
    QCOMPARE(form->Edit7->text(), QStringLiteral("-1"));

    const auto* raster = form->Image2->raster();
    QVERIFY(raster);
    // The ends lie 160 columns either side of the middle (250 - 90 = 410 - 250) and 160 rows above
    // it (175 - 15).
    QCOMPARE(raster->pixel(250, 175), colors::kAqua); // the parabola over the saddle point
    QCOMPARE(raster->pixel(410, 15), colors::kAqua);  // and its ends
    QCOMPARE(raster->pixel(90, 15), colors::kAqua);
    QVERIFY(std::count(raster->pixels().begin(), raster->pixels().end(), colors::kRed) > 1000);
    const QImage shown = form->Image2->grab().toImage();
    // The colour constants carry no alpha, while a grabbed image reports opaque pixels, hence the
    // 0xFF000000.
    QCOMPARE(shown.pixel(410, 15), 0xFF000000u | colors::kAqua);
    QCOMPARE(shown.pixel(0, 0), 0xFF000000u | colors::kBlack);
}

void FormPlotWindowTest::drawButtonInvShowsTheBackground() {
    form->CheckBox3->setChecked(true);
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    const QImage shown = form->Image2->grab().toImage();
    // The corner that is black in the default drawing now has the form's button colour.
    QCOMPARE(shown.pixel(0, 0), form->palette().color(QPalette::Button).rgb());
    QCOMPARE(shown.pixel(410, 15), 0xFF000000u | colors::kAqua);
}

void FormPlotWindowTest::rejectedValueIsEmptiedAndFocused() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Edit1->setText(QStringLiteral("0"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    QCOMPARE(desktop.messages, QStringList{QStringLiteral("Введите a>0 ")});
    QCOMPARE(form->Edit1->text(), QString());
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    // A rejected value stops the run before any raster exists.
    QCOMPARE(form->Image2->raster(), nullptr);
}

QTEST_MAIN(FormPlotWindowTest)
#include "form_plot_window_test.moc"
