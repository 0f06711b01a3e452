#include "render_options.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using saddleplot::Field;
using saddleplot::Option;

class RenderTest : public QObject {
    Q_OBJECT

private slots:
    void optionsTakeValuesAsTyped();
    void usageErrors_data();
    void usageErrors();
    void refusedInput_data();
    void refusedInput();
    void defaultPictureIsThePinnedOne();
    void invMakesTheBackgroundSeeThrough();
    void unwritableFileFails();

private:
    struct Run {
        int exitCode = -1;
        QString standardError;
    };
    Run render(const QStringList& arguments);
    QTemporaryDir folder;
};

RenderTest::Run RenderTest::render(const QStringList& arguments) {
    QProcess process;
    process.start(RENDER_PROGRAM, arguments);
    if (!process.waitForFinished(60'000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

void RenderTest::optionsTakeValuesAsTyped() {
    std::string error;
    const auto options = saddleplot::parseRenderOptions(
        {"--q", "-1", "--a", "", "--ox", " $2B", "--axes", "--no-z0", "--sep", ",", "-o", "x.png"},
        error);
    QVERIFY(options);
    const std::vector<std::pair<Field, std::string>> texts{
        {Field::Edit7, "-1"}, {Field::Edit1, ""}, {Field::Edit8, " $2B"}};
    QVERIFY(options->texts == texts);
    const std::vector<std::pair<Option, bool>> flags{{Option::CheckBox1, true},
                                                     {Option::CheckBox2, false}};
    QVERIFY(options->options == flags);
    QCOMPARE(options->decimalSeparator.value_or('?'), ',');
    QCOMPARE(options->outputFile, std::string("x.png"));
}

void RenderTest::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no output file") << QStringList{"--a", "2"};
    QTest::newRow("unknown option") << QStringList{"--c", "2", "-o", "x.png"};
    QTest::newRow("value missing at the end") << QStringList{"-o", "x.png", "--q"};
    QTest::newRow("separator of two characters") << QStringList{"--sep", "..", "-o", "x.png"};
}

void RenderTest::usageErrors() {
    QFETCH(QStringList, arguments);
    const Run run = render(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.standardError.contains("Usage: saddleplot-render"));
}

void RenderTest::refusedInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("two planes across Ox")
        << QStringList{"--ox", "2"} << QString("Введите целое число не меньше 3 \n");
    QTest::newRow("p not beyond x0, comma separator")
        << QStringList{"--x0", "2,5", "--p", "1", "--sep", ","}
        << QString("Введите уравнение сечения x=p:  p > 2,5\n");
    QTest::newRow("comma where the separator is a point")
        << QStringList{"--a", "1,5", "--sep", "."} << QString("\"1,5\" is an invalid float.\n");
    QTest::newRow("count beyond 32 bits")
        << QStringList{"--oz", "2147483648"} << QString("\"2147483648\" is an invalid integer.\n");
    QTest::newRow("frame beyond the double range")
        << QStringList{"--p", "1e155"} << QString("Floating point overflow.\n");
    QTest::newRow("axes beyond 64 bits")
        << QStringList{"--y0", "1e20", "--axes"} << QString("Invalid floating point operation.\n");
}

void RenderTest::refusedInput() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QString file = folder.filePath("refused.png");
    const Run run = render(arguments << "-o" << file);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.standardError, message);
    QVERIFY(!QFile::exists(file));
}

// The default picture has no text in it, so it is the same on every machine: any change of
// a single pixel is a change of the drawing command.
void RenderTest::defaultPictureIsThePinnedOne() {
    const QString file = folder.filePath("default.png");
    QCOMPARE(render({"-o", file}).exitCode, 0);
    const QImage drawn(file), pinned(REFERENCE_DEFAULT_PNG);
    QCOMPARE(drawn.size(), QSize(500, 500));
    QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32),
             pinned.convertToFormat(QImage::Format_RGB32));
}

void RenderTest::invMakesTheBackgroundSeeThrough() {
    const QString plain = folder.filePath("plain.png"), inv = folder.filePath("inv.png");
    QCOMPARE(render({"--no-z0", "-o", plain}).exitCode, 0);
    QCOMPARE(render({"--no-z0", "--inv", "-o", inv}).exitCode, 0);
    const QImage opaque = QImage(plain).convertToFormat(QImage::Format_ARGB32);
    const QImage seeThrough = QImage(inv).convertToFormat(QImage::Format_ARGB32);
    int hidden = 0;
    for (int row = 0; row < 500; ++row) {
        for (int column = 0; column < 500; ++column) {
            const QRgb colour = opaque.pixel(column, row);
            if (colour == opaque.pixel(0, 499)) {
                ++hidden;
                QCOMPARE(qAlpha(seeThrough.pixel(column, row)), 0);
            } else {
                QCOMPARE(seeThrough.pixel(column, row), colour);
            }
        }
    }
    QVERIFY(hidden > 100'000);
}

void RenderTest::unwritableFileFails() {
    const Run run = render({"-o", folder.filePath("no/such/folder/x.png")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.standardError.contains("cannot write"));
}

QTEST_GUILESS_MAIN(RenderTest)
#include "render_test.moc"
