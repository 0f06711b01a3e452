// The program's start-up: the application, its icon, the locale's decimal separator and the
// window it shows.
#include "application_icon.h"
#include "locale_separator.h"

#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QTest>

// Both tests are data-driven: each `_data` slot fills a table, and the slot it is named after runs
// once per row, with `cleanup` after each run.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void iconHasEverySize_data();
    void iconHasEverySize();
    void decimalSeparator_data();
    void decimalSeparator();
};

void StartupTest::iconHasEverySize_data() {
    QTest::addColumn<int>("size");
    for (const int size : {256, 128, 64, 48, 32, 16})
        QTest::newRow(qPrintable(QStringLiteral("%1 pixels").arg(size))) << size;
}

void StartupTest::iconHasEverySize() {
    QFETCH(int, size);
    const QIcon icon = saddleplot::applicationIcon();
    // Asks the icon the program builds; the checks below read the resource file itself, so a size
    // has to be right in both places.
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));

    // Each size is drawn for itself, in 32-bit colour with alpha, not scaled from another.
    const QImage image(QStringLiteral(":/icons/saddleplot-%1.png").arg(size));
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image.depth(), 32);
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // the tile has round corners
    // Opaque in the middle, so a fully transparent image fails although its corner passes.
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

void StartupTest::decimalSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("separator");

    QTest::newRow("C locale: point") << QLocale::c() << '.';
    QTest::newRow("English: point") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    QTest::newRow("Russian: comma") << QLocale(QLocale::Russian, QLocale::Russia) << ',';
    QTest::newRow("German: comma") << QLocale(QLocale::German, QLocale::Germany) << ',';
    QTest::newRow("Arabic separator is not ASCII: point")
        << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
}

void StartupTest::cleanup() {
    // The default locale belongs to the whole process, so without this the last row's locale would
    // stay set for whatever runs next.
    QLocale::setDefault(QLocale::system());
}

void StartupTest::decimalSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    // `localeDecimalSeparator` takes no argument, so the row's locale reaches it through the
    // process default and has to be set before the call.
    QLocale::setDefault(locale);
    QCOMPARE(saddleplot::localeDecimalSeparator(), separator);
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
