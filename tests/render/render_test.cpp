#include "render_options.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <variant>

using saddleplot::CommandLineReply;
using saddleplot::Field;
using saddleplot::Option;
using saddleplot::RenderOptions;

class RenderTest : public QObject {
    Q_OBJECT

private slots:
    void fieldTexts_data();
    void fieldTexts();
    void optionsTakeValuesAsTyped();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion_data();
    void helpAndVersion();
    void refusedInput_data();
    void refusedInput();
    void everySpellingDrawsTheSamePicture_data();
    void everySpellingDrawsTheSamePicture();
    void defaultPictureIsThePinnedOne();
    void standardOutputGetsThePngFile();
    void invMakesTheBackgroundSeeThrough();
    void unwritableFileFails();

private:
    struct Run {
        int exitCode = -1;
        QByteArray standardOutput;
        QString standardError;
    };
    // The renderer as a script starts it, in the test's folder and the given locale; nothing
    // else of the caller's environment (QT_QPA_PLATFORM, DISPLAY, LANG…) reaches it.
    Run render(const QStringList& arguments, const QString& locale = "C");
    QTemporaryDir folder;
};

RenderTest::Run RenderTest::render(const QStringList& arguments, const QString& locale) {
    QProcessEnvironment environment;
    for (const char* kept : {"PATH", "HOME"})
        environment.insert(kept, qEnvironmentVariable(kept));
    environment.insert("LC_ALL", locale);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.start(RENDER_PROGRAM, arguments);
    if (!process.waitForFinished(60'000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

namespace {

QByteArray contents(const QString& file) {
    QFile opened(file);
    return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
}

RenderOptions parsed(const QStringList& arguments) {
    const auto result = saddleplot::parseCommandLine(arguments);
    if (const auto* reply = std::get_if<CommandLineReply>(&result))
        qWarning() << reply->text;
    return std::get<RenderOptions>(result);
}

} // namespace

void RenderTest::fieldTexts_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("field"); // 1 to 9
    QTest::addColumn<QString>("text");

    QTest::newRow("value after a blank") << QStringList{"--a", "2"} << 1 << "2";
    QTest::newRow("value after =") << QStringList{"--b=1.5"} << 2 << "1.5";
    QTest::newRow("negative value after a blank") << QStringList{"--q", "-1"} << 7 << "-1";
    QTest::newRow("negative value after =") << QStringList{"--q=-1"} << 7 << "-1";
    QTest::newRow("two-letter option, negative value") << QStringList{"--x0=-2"} << 3 << "-2";
    QTest::newRow("one dash") << QStringList{"-y0", "-3"} << 4 << "-3";
    QTest::newRow("one dash and =") << QStringList{"-p=4"} << 6 << "4";
    QTest::newRow("value that looks like an option")
        << QStringList{"--z0", "--axes"} << 5 << "--axes";
    QTest::newRow("value with = in it") << QStringList{"--ox==9"} << 8 << "=9";
    QTest::newRow("empty value after a blank") << QStringList{"--oz", ""} << 9 << "";
    QTest::newRow("empty value after =") << QStringList{"--oz="} << 9 << "";
    QTest::newRow("the last of a repeated option") << QStringList{"--a", "1", "--a=3"} << 1 << "3";
    QTest::newRow("text as typed, blanks and all") << QStringList{"--ox", " $2B "} << 8 << " $2B ";
    QTest::newRow("Cyrillic text") << QStringList{"--a", "два"} << 1 << "два";
}

void RenderTest::fieldTexts() {
    QFETCH(QStringList, arguments);
    QFETCH(int, field);
    QFETCH(QString, text);

    const RenderOptions options = parsed(arguments << "-o"
                                                   << "x.png");
    const std::vector<std::pair<Field, std::string>> texts{
        {static_cast<Field>(field - 1), text.toStdString()}};
    QVERIFY(options.texts == texts);
}

void RenderTest::optionsTakeValuesAsTyped() {
    const RenderOptions options =
        parsed({"--inv", "--axes", "--no-z0", "--sep", ",", "-o", "picture.PNG"});
    QVERIFY(options.texts.empty());
    const std::vector<std::pair<Option, bool>> flags{
        {Option::CheckBox1, true}, {Option::CheckBox2, false}, {Option::CheckBox3, true}};
    QVERIFY(options.options == flags);
    QCOMPARE(options.decimalSeparator.value_or('?'), ',');
    QCOMPARE(options.outputFile, QStringLiteral("picture.PNG"));
    QCOMPARE(options.format, saddleplot::PictureFormat::Png);

    const RenderOptions toStandardOutput = parsed({"-o", "-"});
    QCOMPARE(toStandardOutput.outputFile, saddleplot::kStandardOutput);
    QCOMPARE(toStandardOutput.format, saddleplot::PictureFormat::Png);
    QVERIFY(!toStandardOutput.decimalSeparator);
}

void RenderTest::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");

    QTest::newRow("no output file") << QStringList{"--a", "2"} << "no output file";
    QTest::newRow("unknown option") << QStringList{"--c", "2", "-o", "x.png"} << "'c'";
    QTest::newRow("value missing at the end") << QStringList{"-o", "x.png", "--q"} << "'--q'";
    QTest::newRow("value given to a check box")
        << QStringList{"--axes=1", "-o", "x.png"} << "'--axes'";
    QTest::newRow("stray argument") << QStringList{"x.png"} << "unexpected argument: x.png";
    QTest::newRow("separator of two characters")
        << QStringList{"--sep", "..", "-o", "x.png"} << "--sep";
    QTest::newRow("separator beyond ASCII") << QStringList{"--sep", "٫", "-o", "x.png"} << "--sep";
    QTest::newRow("extension of a format not written")
        << QStringList{"-o", "x.jpg"} << "cannot write x.jpg: the name must end in .png, or be -";
    QTest::newRow("no extension") << QStringList{"-o", "picture"} << "must end in .png";
    QTest::newRow("extension of the folder only")
        << QStringList{"-o", "pictures.png/x"} << "must end in .png";
}

void RenderTest::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    const Run run = render(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.standardOutput.isEmpty());
    const QString firstLine = run.standardError.section('\n', 0, 0);
    QVERIFY2(firstLine.startsWith("saddleplot-render: ") && firstLine.contains(says),
             qPrintable(firstLine));
    QVERIFY(run.standardError.contains("\nUsage: saddleplot-render [options] -o FILE\n"));
}

void RenderTest::helpAndVersion_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("startsWith");

    const QString usage = "Usage: saddleplot-render [options] -o FILE\n";
    QTest::newRow("-h") << QStringList{"-h"} << usage;
    QTest::newRow("--help") << QStringList{"--help"} << usage;
    QTest::newRow("help wins over other options") << QStringList{"--a", "0", "--help"} << usage;
    QTest::newRow("--version") << QStringList{"--version"}
                               << "saddleplot-render " SADDLEPLOT_VERSION "\n";
}

void RenderTest::helpAndVersion() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, startsWith);
    const Run run = render(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.standardError, QString());
    QVERIFY(QString::fromUtf8(run.standardOutput).startsWith(startsWith));
}

void RenderTest::refusedInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("message");

    QTest::newRow("two planes across Ox") << QStringList{"--ox", "2"} << "C"
                                          << "Введите целое число не меньше 3 \n";
    QTest::newRow("p not beyond x0, comma separator")
        << QStringList{"--x0", "2,5", "--p", "1", "--sep", ","} << "C"
        << "Введите уравнение сечения x=p:  p > 2,5\n";
    QTest::newRow("the locale's comma, without --sep")
        << QStringList{"--x0", "2,5", "--p", "1"} << "de_DE.UTF-8"
        << "Введите уравнение сечения x=p:  p > 2,5\n";
    QTest::newRow("comma where the separator is a point")
        << QStringList{"--a", "1,5", "--sep", "."} << "de_DE.UTF-8"
        << "\"1,5\" is an invalid float.\n";
    QTest::newRow("count beyond 32 bits") << QStringList{"--oz", "2147483648"} << "C"
                                          << "\"2147483648\" is an invalid integer.\n";
    QTest::newRow("frame beyond the double range") << QStringList{"--p", "1e155"} << "C"
                                                   << "Floating point overflow.\n";
    QTest::newRow("axes beyond 64 bits") << QStringList{"--y0", "1e20", "--axes"} << "C"
                                         << "Invalid floating point operation.\n";
    QTest::newRow("a text Qt would take for its own option, with the axes")
        << QStringList{"--a", "-platform", "--axes"} << "C"
        << "\"-platform\" is an invalid float.\n";
}

void RenderTest::refusedInput() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, message);
    const QString file = folder.filePath("refused.png");
    const Run run = render(arguments << "-o" << file, locale);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.standardError, message);
    QVERIFY(!QFile::exists(file));
}

void RenderTest::everySpellingDrawsTheSamePicture_data() {
    QTest::addColumn<QStringList>("arguments"); // x0 = -0.5 and z = -2, spelled differently

    QTest::newRow("two dashes and =") << QStringList{"--x0=-0.5", "--q=-2"};
    QTest::newRow("one dash, values after blanks") << QStringList{"-x0", "-0.5", "-q", "-2"};
    QTest::newRow("one dash and =") << QStringList{"-x0=-0.5", "-q=-2"};
    QTest::newRow("the other order") << QStringList{"--q", "-2", "--x0=-0.5"};
}

void RenderTest::everySpellingDrawsTheSamePicture() {
    QFETCH(QStringList, arguments);
    const QString plain = folder.filePath("plain.png"), spelled = folder.filePath("spelled.png"),
                  unchanged = folder.filePath("unchanged.png");
    QCOMPARE(render({"--x0", "-0.5", "--q", "-2", "-o", plain}).exitCode, 0);
    QCOMPARE(render(arguments << "-o" << spelled).exitCode, 0);
    QCOMPARE(contents(spelled), contents(plain));
    QCOMPARE(render({"-o", unchanged}).exitCode, 0);
    QVERIFY(contents(unchanged) != contents(plain)); // the values did reach the fields
}

// The default picture has no text in it, so it is the same on every machine: any change of
// a single pixel is a change of the drawing command.
void RenderTest::defaultPictureIsThePinnedOne() {
    const QString file = folder.filePath("default.png");
    const Run run = render({"-o", file});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.standardError, QString());
    QVERIFY(run.standardOutput.isEmpty());
    const QImage drawn(file), pinned(REFERENCE_DEFAULT_PNG);
    QCOMPARE(drawn.size(), QSize(500, 500));
    QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32),
             pinned.convertToFormat(QImage::Format_RGB32));
}

void RenderTest::standardOutputGetsThePngFile() {
    const QString file = folder.filePath("axes.png");
    QCOMPARE(render({"--axes", "-o", file}).exitCode, 0);
    const Run run = render({"--axes", "-o", "-"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.standardOutput, contents(file));
    QVERIFY(!QFile::exists(folder.filePath("-")));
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
