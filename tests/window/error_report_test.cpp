// The error report in the window: its text and buttons, OK carrying on and Cancel ending the
// program, for errors that escape any handler.
#include "error_report.h"
#include "main_form.h"
#include "plot_errors.h"
#include "qt_desktop.h"
#include "recording_desktop.h"

#include <QTest>

#include <functional>

using saddleplot::errorReportText;
using saddleplot::runGuarded;

using Handler = std::function<void()>;
// Checks the error report from its wording up to a real form: first the text made from a message,
// then runGuarded's handling of each answer, then the properties of the real message boxes, and
// last a failed draw started by a click. RecordingDesktop stands in for the user, giving the
// answer set in answerOk and keeping the reports and any exit status for the checks. Handler is
// declared as a metatype because the guard's table carries functions in a column, which QFETCH
// reads back by type.
Q_DECLARE_METATYPE(Handler)

namespace {

// The tail of each expected report, appended after the message and its full stop.
const QString kChoices = QStringLiteral("\n\nPress Ok to ignore and risk data corruption.\n"
                                        "Press Cancel to kill the program.");

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// added there. The last test has no table and runs once.
class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void reportText_data();
    void reportText();
    void guard_data();
    void guard();
    void realBoxes_data();
    void realBoxes();
    void failedDrawingLeavesTheFormAsItWas();
};

void ErrorReportTest::reportText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("report");

    QTest::newRow("conversion error gets a full stop") << "\"1,5\" is an invalid float"
                                                       << "\"1,5\" is an invalid float." + kChoices;
    QTest::newRow("overflow gets a full stop") << "Floating point overflow"
                                               << "Floating point overflow." + kChoices;
    // The full stop is added only where the message lacks one: "1.5" without it would gain one,
    // while this message must not end in two.
    QTest::newRow("a message ending in a full stop keeps just one")
        << "\"1.\" is an invalid integer."
        << "\"1.\" is an invalid integer." + kChoices;
    QTest::newRow("pasted Cyrillic text survives") << "\"ноль\" is an invalid float"
                                                   << "\"ноль\" is an invalid float." + kChoices;
    QTest::newRow("empty message becomes a lone full stop") << ""
                                                            << "." + kChoices;
}

void ErrorReportTest::reportText() {
    QFETCH(QString, message);
    QFETCH(QString, report);
    // The text passes through std::string as UTF-8 both ways, which is what the Cyrillic row
    // exercises.
    QCOMPARE(QString::fromStdString(errorReportText(message.toStdString())), report);
}

void ErrorReportTest::guard_data() {
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<bool>("answerOk");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("programEnds");

    const Handler conversion = [] {
        throw saddleplot::ConversionError("\"-.\" is an invalid float");
    };
    const Handler overflow = [] { throw saddleplot::FloatingPointOverflow(); };
    const Handler invalid = [] { throw saddleplot::InvalidFloatingPointOperation(); };

    QTest::newRow("OK after a conversion error carries on")
        << conversion << true << "\"-.\" is an invalid float." + kChoices << false;
    QTest::newRow("Cancel after a conversion error ends the program")
        << conversion << false << "\"-.\" is an invalid float." + kChoices << true;
    QTest::newRow("OK after an overflow carries on")
        << overflow << true << "Floating point overflow." + kChoices << false;
    QTest::newRow("Cancel after an invalid operation ends the program")
        << invalid << false << "Invalid floating point operation." + kChoices << true;
    // The answer is set to Cancel on purpose: with no error nothing is asked, so the program must
    // not end. The null QString stands for no report at all.
    QTest::newRow("a handler that succeeds reports nothing")
        << Handler([] {}) << false << QString() << false;
}

void ErrorReportTest::guard() {
    QFETCH(Handler, handler);
    QFETCH(bool, answerOk);
    QFETCH(QString, report);
    QFETCH(bool, programEnds);

    RecordingDesktop desktop;
    desktop.answerOk = answerOk;
    // An exception that got past runGuarded would fail the test here, before any comparison.
    runGuarded(desktop, handler);

    // isNull, not isEmpty, tells "no report expected" from a report with empty text.
    QCOMPARE(desktop.reports, report.isNull() ? QStringList() : QStringList{report});
    QCOMPARE(desktop.exitStatus.has_value(), programEnds);
    // QCOMPARE returns from the test on a mismatch, so the status is known to hold a value here.
    // It must differ from 0, which would tell the system of a success.
    if (programEnds)
        QVERIFY(*desktop.exitStatus != 0);
}

void ErrorReportTest::realBoxes_data() {
    QTest::addColumn<bool>("errorReport");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    // The button that Escape must press: OK in the message box, where it is the sole button, and
    // Cancel in the error report.
    QTest::addColumn<QMessageBox::StandardButton>("escape");

    QTest::newRow("message box: information, OK alone")
        << false << QMessageBox::Information << QMessageBox::StandardButtons(QMessageBox::Ok)
        << QMessageBox::Ok;
    QTest::newRow("error report: error icon, OK and Cancel, Escape cancels")
        << true << QMessageBox::Critical << (QMessageBox::Ok | QMessageBox::Cancel)
        << QMessageBox::Cancel;
}

void ErrorReportTest::realBoxes() {
    QFETCH(bool, errorReport);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, escape);

    // Markup in a message must reach the user as typed.
    const QString text = QStringLiteral("\"<b>1</b>\" is an invalid float.");
    // The boxes are built and inspected but never run, so the test does not wait for an answer.
    const auto box =
        errorReport ? saddleplot::makeErrorReportBox(text) : saddleplot::makeMessageBox(text);

    QCOMPARE(box->windowTitle(), QStringLiteral("error_report_test"));
    QCOMPARE(box->text(), text);
    // Qt's default format guesses whether a text is rich, and could show "<b>1</b>" as a bold 1
    // without its tags.
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->icon(), icon);
    QCOMPARE(box->standardButtons(), buttons);
    // Enter means OK in both boxes, so in the error report Enter carries on while Escape cancels.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
    QCOMPARE(box->escapeButton(), box->button(escape));
    QCOMPARE(box->parentWidget(), nullptr);
}

void ErrorReportTest::failedDrawingLeavesTheFormAsItWas() {
    RecordingDesktop desktop;
    saddleplot::TForm1 form('.', desktop);
    form.Edit1->setText(QStringLiteral("1a"));

    // A real mouse click sends the error through the form's own handling instead of throwing it
    // into this test.
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    QCOMPARE(desktop.reports, QStringList{"\"1a\" is an invalid float." + kChoices});
    // No exit status means the program carries on after the report.
    QVERIFY(!desktop.exitStatus);
    // The fill-ins made before the failure stay; nothing was drawn.
    QCOMPARE(form.Edit1->text(), QStringLiteral("1a"));
    QCOMPARE(form.Edit2->text(), QStringLiteral("1"));
    QCOMPARE(form.Edit7->text(), QStringLiteral("-1"));
    // The raster is still null, so the failure came before a picture was begun.
    QCOMPARE(form.Image2->raster(), nullptr);
}

QTEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"
