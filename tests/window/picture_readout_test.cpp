// The readout in the real window: tooltip and highlight where the pointer rests on a curve,
// dropped when it leaves, on a click or a change, and never in a saved picture.
#include "picture_curves.h"
#include "readout.h"
#include "shown_form.h"

#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

using saddleplot::Curve;
using saddleplot::Family;

namespace {

constexpr QRgb kAqua = 0xFF00FFFF;
constexpr QRgb kWhite = 0xFFFFFFFF;

} // namespace

class PictureReadoutTest : public QObject, private ShownForm {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restingOnACurveTellsItAndHighlightsIt_data();
    void restingOnACurveTellsItAndHighlightsIt();
    void theHighlightNeverReachesThePicture();
    void restingOnTheBackgroundHintsAtTheCurvesAndTheMenu();
    void aRayOfTheSaddleLevelLightsThePairOfLines();
    void tooltipsSpeakAtTheSizeOfTheInterface();
    void leavingTheCurveDropsTipAndHighlight();
    void aChangeOfTheInputsWipesTheReadout();

private:
    void rest(QPoint position);
    void moveTo(QPoint position);
    QRgb onScreen(QPoint position) const { return form->Image2->grab().toImage().pixel(position); }
};

void PictureReadoutTest::init() {
    QVERIFY(showForm(','));
    form->Button1->click();
    QVERIFY(form->Image2->hasRaster());
}

void PictureReadoutTest::cleanup() {
    QToolTip::hideText();
    closeForm();
}

// What the window system sends when the pointer has rested on the picture a moment.
void PictureReadoutTest::rest(QPoint position) {
    QHelpEvent event(QEvent::ToolTip, position, form->Image2->mapToGlobal(position));
    QCoreApplication::sendEvent(form->Image2, &event);
}

void PictureReadoutTest::moveTo(QPoint position) {
    QMouseEvent event(QEvent::MouseMove, position, form->Image2->mapToGlobal(position),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->Image2, &event);
}

void PictureReadoutTest::restingOnACurveTellsItAndHighlightsIt_data() {
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("lit"); // a pixel of the curve, highlighted

    QTest::newRow("end of the parabola")
        << QPoint(410, 15) << int(Family::Parabola)
        << QStringLiteral("Сечение плоскостью y = y0 = 0\nПарабола z = x²") << QPoint(90, 15);
    QTest::newRow("two pixels beside the parabola")
        << QPoint(93, 16) << int(Family::Parabola)
        << QStringLiteral("Сечение плоскостью y = y0 = 0\nПарабола z = x²") << QPoint(410, 15);
    QTest::newRow("the deepest level at the corner of the lower plane")
        << QPoint(490, 255) << int(Family::LevelBelow)
        << QStringLiteral("Сечение плоскостью z = −1\nГипербола y² − x² = 1") << QPoint(10, 415);
    QTest::newRow("a line of z = z0")
        << QPoint(298, 202) << int(Family::Z0Line)
        << QStringLiteral("Сечение плоскостью z = z0 = 0\nПара прямых y = ±x")
        << QPoint(298, 202);
}

void PictureReadoutTest::restingOnACurveTellsItAndHighlightsIt() {
    QFETCH(QPoint, position);
    QFETCH(int, family);
    QFETCH(QString, text);
    QFETCH(QPoint, lit);

    QCOMPARE_NE(onScreen(lit), kWhite);
    rest(position);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
    QVERIFY(form->Image2->pointedCurve());
    QCOMPARE(int(form->Image2->pointedCurve()->family), family);
    QCOMPARE(onScreen(lit), kWhite);
}

void PictureReadoutTest::theHighlightNeverReachesThePicture() {
    rest(QPoint(410, 15));
    QCOMPARE(onScreen(QPoint(90, 15)), kWhite);
    // what is saved and copied
    QCOMPARE(form->Image2->shownImage().pixel(90, 15), kAqua);
    QCOMPARE(form->Image2->raster()->pixel(90, 15), saddleplot::colors::kAqua);
}

void PictureReadoutTest::restingOnTheBackgroundHintsAtTheCurvesAndTheMenu() {
    rest(QPoint(5, 5));
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString::fromUtf8(saddleplot::kPictureHint));
    QVERIFY(!form->Image2->pointedCurve());
    // the hint is about resting: the pointer moving on takes it away, and a curve it rests on
    // has its own readout
    moveTo(QPoint(6, 7));
    QTRY_VERIFY(!QToolTip::isVisible());
    rest(QPoint(410, 15));
    QCOMPARE(QToolTip::text(), QStringLiteral("Сечение плоскостью y = y0 = 0\nПарабола z = x²"));
    // and on a window without a picture yet
    form->CheckBox1->click();
    QTRY_VERIFY(!QToolTip::isVisible());
    rest(QPoint(410, 15));
    QCOMPARE(QToolTip::text(), QString::fromUtf8(saddleplot::kPictureHint));
}

void PictureReadoutTest::aRayOfTheSaddleLevelLightsThePairOfLines() {
    const saddleplot::PlotSurface& raster = *form->Image2->raster();
    QList<QPoint> rays; // a pixel of each ray, away from where they meet
    for (int I = 1; I <= 4; ++I) {
        const auto pixels = saddleplot::testing::pixelsOfCurve(raster, {Family::Z0Line, I});
        QVERIFY(pixels.size() > 40);
        rays << QPoint(int(pixels[pixels.size() / 2].column), int(pixels[pixels.size() / 2].row));
        QCOMPARE_NE(onScreen(rays.back()), kWhite);
    }
    rest(QPoint(298, 202)); // on the first
    for (const QPoint& ray : rays)
        QCOMPARE(onScreen(ray), kWhite);
    moveTo(rays[2]); // along the pair to another ray: the same section, still lit
    QVERIFY(form->Image2->pointedCurve());
    QCOMPARE(onScreen(rays[0]), kWhite);
}

void PictureReadoutTest::tooltipsSpeakAtTheSizeOfTheInterface() {
    rest(QPoint(410, 15));
    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QLabel") && widget->isVisible())
            tip = widget;
    }
    QVERIFY(tip);
    QCOMPARE(QFontInfo(tip->font()).pixelSize(), QFontInfo(form->Edit1->font()).pixelSize());
}

void PictureReadoutTest::leavingTheCurveDropsTipAndHighlight() {
    rest(QPoint(300, 159));
    QVERIFY(QToolTip::isVisible());
    moveTo(QPoint(303, 157)); // along the parabola
    QVERIFY(form->Image2->pointedCurve());
    moveTo(QPoint(5, 5));
    QTRY_VERIFY(!QToolTip::isVisible());
    QVERIFY(!form->Image2->pointedCurve());
    QCOMPARE(onScreen(QPoint(90, 15)), kAqua);
}

void PictureReadoutTest::aChangeOfTheInputsWipesTheReadout() {
    rest(QPoint(410, 15));
    QVERIFY(QToolTip::isVisible());
    form->CheckBox1->click();
    QVERIFY(!form->Image2->hasRaster());
    QTRY_VERIFY(!QToolTip::isVisible());
    QVERIFY(!form->Image2->pointedCurve());
}

QTEST_MAIN(PictureReadoutTest)
#include "picture_readout_test.moc"
