// saddleplot-render as a script uses it: a real process, its options, exit statuses, standard
// error and the files it writes.
#include "grafic.h"
#include "offscreen_window.h"
#include "render_options.h"
#include "renderer_process.h"
#include "section_sound.h"
#include "section_view.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <variant>

using saddleplot::CommandLineReply;
using saddleplot::Field;
using saddleplot::Option;
using saddleplot::RenderOptions;

// Starts the renderer as a separate process with real command lines and checks what a script would
// see: exit status, standard output, standard error and the files written. Tables in the _data
// slots feed the slots of the same name, which go through render() into one temporary folder
// shared by the whole run. Status 0 goes with the expected output, 1 with values refused or a file
// that cannot be written, 2 with a command line that makes no sense. A few tests also call the
// library in this process, to check the parsed options directly or to work out the samples and
// pixels the program must give. File names recur between tests, so a test writes a file before it
// reads it.
class RenderTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs the private slots in the order declared here. For a slot with a companion ending
    // in _data it calls the companion first and then runs the slot once for each row, so a table
    // and its slot must agree on column names and types.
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
    void readoutsTellTheCurves_data();
    void readoutsTellTheCurves();
    void readoutsOfRejectedValuesFailAsPicturesDo();
    void sectionsAreDescribed_data();
    void sectionsAreDescribed();
    void sectionQuestionsThatFail_data();
    void sectionQuestionsThatFail();
    void sectionViewsInEachFormat();
    void thePictureIsDescribed();
    void aSectionIsHeardAsTheCoreSoundsIt();
    void planesAreDescribed_data();
    void planesAreDescribed();
    void planeQuestionsThatFail_data();
    void planeQuestionsThatFail();
    void planeViewsInEachFormat();
    void straightLinesInEveryFormat();
    void sweepsAreAnimatedGifs();
    void linesInTheFormatOfTheExtension_data();
    void linesInTheFormatOfTheExtension();
    void farAxesWriteNoLines();
    void recolouringKeepsEveryPixelInPlace_data();
    void recolouringKeepsEveryPixelInPlace();
    void printStyleInEveryFormat();
    void viewsAreDescribed_data();
    void viewsAreDescribed();
    void turnedPicturesInEveryOutput();
    void spinsAreFullTurnsAboutOz();
    void linesComeInTheirOrderBeforeTheFile_data();
    void linesComeInTheirOrderBeforeTheFile();

private:
    using Run = RendererRun;
    // The renderer as a script starts it, in the test's folder and the given locale; nothing
    // else of the caller's environment (QT_QPA_PLATFORM, DISPLAY, LANG…) reaches it.
    Run render(const QStringList& arguments, const QString& locale = "C");
    // The row's arguments end with its exit status, and standard error says its error.
    void questionFails();
    // Made with the test object and removed with it, so files of earlier slots are still there for
    // later ones. Names such as plain.png, screen.png and view.svg are used by more than one slot;
    // a new test should write its file, or remove the old one, before looking at it.
    QTemporaryDir folder;
};

// Both forms of file name end up in the same place: tests pass either folder.filePath(name) or a
// bare name, and read the bare one back from this folder too. The default locale "C" has a decimal
// point, which is why rows without --sep can write 0.5.
RenderTest::Run RenderTest::render(const QStringList& arguments, const QString& locale) {
    return runRenderer(arguments, folder.path(), locale);
}

namespace {

// A file that cannot be opened gives the same empty array as an empty file. Two missing files
// would therefore compare equal, so callers check the exit status of the runs before comparing
// their files.
QByteArray contents(const QString& file) {
    QFile opened(file);
    return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
}

// Parses in this process, with no renderer started, and takes the arguments without a program name
// in front. It is meant for command lines that parse: the result is either options or a reply to
// print, and only the options are returned.
RenderOptions parsed(const QStringList& arguments) {
    const auto result = saddleplot::parseCommandLine(arguments);
    // The reply is logged before the line below, because that line cannot say what was wrong with
    // the arguments.
    if (const auto* reply = std::get_if<CommandLineReply>(&result))
        qWarning() << reply->text;
    // Throws std::bad_variant_access if the parser gave a reply, which stops the test instead of
    // carrying on with default options.
    return std::get<RenderOptions>(result);
}

} // namespace

// The number is the place of the field among the nine that take text: a, b, x0, y0, z0, p, q, ox,
// oz. So --x0 is 3 and --oz is 9. The rows cover one dash or two, a blank or an equals sign, and
// texts that are no numbers at all, since parsing keeps the text and leaves judging it for later.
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
    // An option that needs a value takes the next argument whatever it looks like. That rule is
    // also what lets --q -1 work; guessing at a leading dash would break negative numbers.
    QTest::newRow("value that looks like an option")
        << QStringList{"--z0", "--axes"} << 5 << "--axes";
    // Only the first equals sign parts the name from the value, so --ox==9 leaves "=9" as the
    // text.
    QTest::newRow("value with = in it") << QStringList{"--ox==9"} << 8 << "=9";
    // An empty text is still a text: the field must get an entry holding "", which differs from
    // having no entry.
    QTest::newRow("empty value after a blank") << QStringList{"--oz", ""} << 9 << "";
    QTest::newRow("empty value after =") << QStringList{"--oz="} << 9 << "";
    // The comparison is with a list of one, so the earlier "1" must be gone and not merely be
    // followed by "3".
    QTest::newRow("the last of a repeated option") << QStringList{"--a", "1", "--a=3"} << 1 << "3";
    QTest::newRow("text as typed, blanks and all") << QStringList{"--ox", " $2B "} << 8 << " $2B ";
    QTest::newRow("Cyrillic text") << QStringList{"--a", "два"} << 1 << "два";
}

void RenderTest::fieldTexts() {
    QFETCH(QStringList, arguments);
    QFETCH(int, field);
    QFETCH(QString, text);

    // A command line with nothing to write is a usage error, so an output file is added to make
    // the row parse. Nothing is written to x.png here, as no renderer runs.
    const RenderOptions options = parsed(arguments << "-o"
                                                   << "x.png");
    // Rows count fields from 1 and the enumeration from 0: row number 7, for --q, becomes the
    // Field of value 6.
    const std::vector<std::pair<Field, std::string>> texts{
        {static_cast<Field>(field - 1), text.toStdString()}};
    // The whole list is compared, so an entry for a field that was not typed fails as well as a
    // wrong text.
    QVERIFY(options.texts == texts);
}

// Covers what fieldTexts does not: check boxes, the separator, the output file and the format
// derived from its name.
void RenderTest::optionsTakeValuesAsTyped() {
    const RenderOptions options =
        parsed({"--inv", "--axes", "--no-z0", "--sep", ",", "-o", "picture.PNG"});
    // Fields not typed leave no entry, so whoever reads the options can tell a default from a
    // value given.
    QVERIFY(options.texts.empty());
    // Entries come in the order of the check boxes, not as typed: --no-z0 is typed last, yet its
    // false stands second. The "no-" form records false, which is again different from having no
    // entry.
    const std::vector<std::pair<Option, bool>> flags{
        {Option::CheckBox1, true}, {Option::CheckBox2, false}, {Option::CheckBox3, true}};
    QVERIFY(options.options == flags);
    // The '?' makes a missing separator fail the comparison, where reading an empty optional would
    // be undefined.
    QCOMPARE(options.decimalSeparator.value_or('?'), ',');
    // The name keeps its capitals while the format is still found from .PNG, so the extension is
    // matched without regard to case.
    QCOMPARE(options.outputFile, QStringLiteral("picture.PNG"));
    QCOMPARE(options.format, saddleplot::PictureFormat::Png);

    // A dash has no extension to tell the format, so standard output gets a PNG.
    const RenderOptions toStandardOutput = parsed({"-o", "-"});
    QCOMPARE(toStandardOutput.outputFile, saddleplot::kStandardOutput);
    QCOMPARE(toStandardOutput.format, saddleplot::PictureFormat::Png);
    // Without --sep the separator stays unset, and the locale decides; refusedInput has a row
    // under a German locale that relies on this.
    QVERIFY(!toStandardOutput.decimalSeparator);
}

// Command lines refused for their form. The second column is a fragment that the first line of
// standard error must contain, long enough to tell which check refused the row, so that a row
// cannot pass on some other error.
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
    // One character, so a test of the length alone would let it through; it has to be an ASCII one
    // too.
    QTest::newRow("separator beyond ASCII") << QStringList{"--sep", "٫", "-o", "x.png"} << "--sep";
    QTest::newRow("extension of a format not written")
        << QStringList{"-o", "x.jpg"}
        << "cannot write x.jpg: the name must end in .png, .svg or .pdf, or be -";
    QTest::newRow("no extension") << QStringList{"-o", "picture"} << "must end in .png";
    // The .png belongs to the folder's name. Only what follows the last slash counts, and x has no
    // extension.
    QTest::newRow("extension of the folder only")
        << QStringList{"-o", "pictures.png/x"} << "must end in .png";
    QTest::newRow("unknown palette")
        << QStringList{"--palette", "protan", "-o", "x.png"} << "--palette takes standard or cvd";
    QTest::newRow("unknown style")
        << QStringList{"--style", "paper", "-o", "x.svg"} << "--style takes screen or print";
    // The picture is 500 pixels wide, so columns run from 0 to 499 and 500 is the first one
    // refused. The next row tests the other end with -1.
    QTest::newRow("pixel beyond the picture") << QStringList{"--at", "500,15"} << "--at takes";
    QTest::newRow("pixel before the picture") << QStringList{"--at", "-1,15"} << "--at takes";
    QTest::newRow("pixel with one coordinate") << QStringList{"--at", "410"} << "--at takes";
    QTest::newRow("pixel that is no number") << QStringList{"--at", "x,y"} << "--at takes";
    // Each of the two is fine alone; together, lines of text and the bytes of a PNG would be mixed
    // in one stream.
    QTest::newRow("readouts and a picture on standard output")
        << QStringList{"--at", "1,1", "-o", "-"} << "would both write to standard output";
    // The bounds are 1 and 100, so 0 and 101 are the nearest counts outside them. The message
    // repeats the value refused.
    QTest::newRow("no straight lines") << QStringList{"--rulings", "0", "-o", "x.png"}
                                       << "--rulings takes a count within 1 ... 100, not 0";
    QTest::newRow("too many straight lines")
        << QStringList{"--rulings", "101", "-o", "x.png"} << "--rulings takes";
    QTest::newRow("straight lines that are no count")
        << QStringList{"--rulings", "ten", "-o", "x.png"} << "--rulings takes";
    // the view
    QTest::newRow("view of one angle") << QStringList{"--view", "30", "-o", "x.png"} << "--view takes";
    QTest::newRow("view of three angles")
        << QStringList{"--view", "30,20,10", "-o", "x.png"} << "--view takes";
    QTest::newRow("view that is no number") << QStringList{"--view", "x,20", "-o", "x.png"} << "--view takes";
    // Words such as nan and inf are read as numbers by the usual conversions, and 1e999 overflows.
    // A check that the text is a number is therefore not enough; the angles must be finite as
    // well.
    QTest::newRow("view not a number") << QStringList{"--view", "nan,20", "-o", "x.png"} << "--view takes";
    QTest::newRow("view at infinity") << QStringList{"--view", "30,inf", "-o", "x.png"} << "--view takes";
    QTest::newRow("view beyond the double range")
        << QStringList{"--view", "1e999,20", "-o", "x.png"} << "--view takes";
    // Elevation is limited to -90 ... 90 with the ends included: viewsAreDescribed asks for 90 and
    // gets it. Azimuth has no such limit, as 190 is accepted there and brought back to -170.
    QTest::newRow("elevation beyond 90") << QStringList{"--view", "30,90.5", "-o", "x.png"} << "--view takes";
    QTest::newRow("elevation below -90") << QStringList{"--view=30,-91", "-o", "x.png"} << "--view takes";
    QTest::newRow("spin into a PNG") << QStringList{"--spin", "-o", "x.png"} << "--spin writes only";
    // The file is a GIF here, so the extension is not what is refused: it is the two motions asked
    // for at once.
    QTest::newRow("spin and sweep at once")
        << QStringList{"--spin", "--sweep", "z", "-o", "x.gif"} << "--spin writes only";
    // An animation needs two frames at least, the same lower bound as for a sweep.
    QTest::newRow("spin of one frame")
        << QStringList{"--spin", "--frames", "1", "-o", "x.gif"} << "--frames takes";
    QTest::newRow("frames of nothing") << QStringList{"--frames", "5", "-o", "x.png"} << "--frames needs";
    QTest::newRow("the view and a picture on standard output")
        << QStringList{"--describe-view", "-o", "-"} << "would both write to standard output";
}

// A usage error has three parts: status 2, a first line with the program's name and the reason,
// and the usage text after it. All of it goes to standard error, so a script reading standard
// output gets nothing.
void RenderTest::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    const Run run = render(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.standardOutput.isEmpty());
    const QString firstLine = run.standardError.section('\n', 0, 0);
    QVERIFY2(firstLine.startsWith("saddleplot-render: ") && firstLine.contains(says),
             qPrintable(firstLine));
    // The leading line break in the expected text makes sure that the usage starts a line of its
    // own, below the message.
    QVERIFY(run.standardError.contains(
        "\nUsage: saddleplot-render [options] -o FILE | --at COLUMN,ROW\n"));
}

// Help that was asked for goes to standard output with status 0, while the same usage line after a
// mistake goes to standard error with status 2. None of these rows has an output file, so the lack
// of one must not be reported before help is given.
void RenderTest::helpAndVersion_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("startsWith");

    const QString usage = "Usage: saddleplot-render [options] -o FILE | --at COLUMN,ROW\n";
    QTest::newRow("-h") << QStringList{"-h"} << usage;
    QTest::newRow("--help") << QStringList{"--help"} << usage;
    QTest::newRow("help wins over other options") << QStringList{"--a", "0", "--help"} << usage;
    // The version macro is joined to the strings beside it at compile time, so the build must
    // define it as a string literal.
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

// Command lines that are well formed but whose values are refused. The message is compared whole,
// with its odd blank before the line break, since it is the text of the message and nothing is
// added, neither the program's name nor the usage.
void RenderTest::refusedInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("message");

    // Three is the smallest count accepted, so 2 is the nearest one refused.
    QTest::newRow("two planes across Ox") << QStringList{"--ox", "2"} << "C"
                                          << "Введите целое число не меньше 3 \n";
    // Here p = 1 does not exceed x0 = 2,5. The message writes x0 with the separator in force, so
    // the comma shows that --sep reaches the messages as well as the reading of numbers.
    QTest::newRow("p not beyond x0, comma separator")
        << QStringList{"--x0", "2,5", "--p", "1", "--sep", ","} << "C"
        << "Введите уравнение сечения x=p:  p > 2,5\n";
    // The same values and message as above, but the comma now comes from the locale alone.
    QTest::newRow("the locale's comma, without --sep")
        << QStringList{"--x0", "2,5", "--p", "1"} << "de_DE.UTF-8"
        << "Введите уравнение сечения x=p:  p > 2,5\n";
    // An explicit --sep wins over the locale: German would accept 1,5, the point typed here makes
    // it no number.
    QTest::newRow("comma where the separator is a point")
        << QStringList{"--a", "1,5", "--sep", "."} << "de_DE.UTF-8"
        << "\"1,5\" is an invalid float.\n";
    // 2147483648 is 2^31, one more than the largest signed 32-bit integer, so the text is refused
    // as a number before any limit on the count is looked at.
    QTest::newRow("count beyond 32 bits") << QStringList{"--oz", "2147483648"} << "C"
                                          << "\"2147483648\" is an invalid integer.\n";
    // The value itself fits a double, but its square, 1e310, is beyond the largest one of about
    // 1.8e308. The error comes from the arithmetic on the frame and not from reading the text.
    QTest::newRow("frame beyond the double range") << QStringList{"--p", "1e155"} << "C"
                                                   << "Floating point overflow.\n";
    // 1e20 fits a double easily but not a signed 64-bit integer, which ends near 9.2e18. Hence a
    // different message from the overflow in the row above.
    QTest::newRow("axes beyond 64 bits") << QStringList{"--y0", "1e20", "--axes"} << "C"
                                         << "Invalid floating point operation.\n";
    // Qt's GUI application takes -platform and what follows it out of a command line. The message
    // naming "-platform" as a bad number proves that the text reached the field a instead.
    QTest::newRow("a text Qt would take for its own option, with the axes")
        << QStringList{"--a", "-platform", "--axes"} << "C"
        << "\"-platform\" is an invalid float.\n";
}

// All rows aim at the same file and none may create it, so a file left by one row would make the
// rows after it fail too.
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

// Each row spells the two values of the reference run in everySpellingDrawsTheSamePicture, which
// uses two dashes and blanks.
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
    // Whole files are compared, not only pixels. This works because a PNG from this program
    // carries nothing that changes from run to run.
    QCOMPARE(contents(spelled), contents(plain));
    // Without this third picture the test would also pass if every run ignored its values and drew
    // the default.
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
    // REFERENCE_DEFAULT_PNG is the path of the pinned picture, given by the build. The size is
    // checked first, so that a change of it is reported as such and not as two unequal images.
    const QImage drawn(file), pinned(REFERENCE_DEFAULT_PNG);
    QCOMPARE(drawn.size(), QSize(500, 500));
    // Both are brought to one format, so a difference in how the two files store their pixels, for
    // example with a palette or an alpha channel, does not count as a change of the drawing.
    QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32),
             pinned.convertToFormat(QImage::Format_RGB32));
}

// The bytes on standard output must be those of the file, so nothing else may be printed there:
// one stray line would spoil the PNG for the program reading the pipe.
void RenderTest::standardOutputGetsThePngFile() {
    const QString file = folder.filePath("axes.png");
    QCOMPARE(render({"--axes", "-o", file}).exitCode, 0);
    const Run run = render({"--axes", "-o", "-"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.standardOutput, contents(file));
    // A dash treated as a plain name would leave a file called "-" in the working folder.
    QVERIFY(!QFile::exists(folder.filePath("-")));
}

// Draws the same picture twice, with and without --inv, and compares pixel by pixel: where the
// plain one shows background the other must have alpha 0, and elsewhere nothing may change.
void RenderTest::invMakesTheBackgroundSeeThrough() {
    const QString plain = folder.filePath("plain.png"), inv = folder.filePath("inv.png");
    QCOMPARE(render({"--no-z0", "-o", plain}).exitCode, 0);
    QCOMPARE(render({"--no-z0", "--inv", "-o", inv}).exitCode, 0);
    // The format with alpha is needed for both, so that an opaque pixel reads the same in each and
    // the plain comparison below covers colour and alpha together.
    const QImage opaque = QImage(plain).convertToFormat(QImage::Format_ARGB32);
    const QImage seeThrough = QImage(inv).convertToFormat(QImage::Format_ARGB32);
    int hidden = 0;
    for (int row = 0; row < 500; ++row) {
        for (int column = 0; column < 500; ++column) {
            const QRgb colour = opaque.pixel(column, row);
            // The colour of the bottom left corner is taken for the background, so the test
            // depends on nothing being drawn there.
            if (colour == opaque.pixel(0, 499)) {
                ++hidden;
                QCOMPARE(qAlpha(seeThrough.pixel(column, row)), 0);
            } else {
                QCOMPARE(seeThrough.pixel(column, row), colour);
            }
        }
    }
    // Guards against an empty check: out of 250,000 pixels more than 100,000 must have been
    // background, which a picture filled or cropped by mistake would not give.
    QVERIFY(hidden > 100'000);
}

// The folders on the way do not exist. The renderer must neither create them nor end with status
// 0.
void RenderTest::unwritableFileFails() {
    const Run run = render({"-o", folder.filePath("no/such/folder/x.png")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.standardError.contains("cannot write"));
}

// Expected lines are written out in full, so the order of the keys and the form of the numbers are
// part of the check. In the default picture a point is drawn at column 250 + 160x - 56.57y and row
// 175 + 56.57y - 160z, which tells where the pixels in the rows come from.
void RenderTest::readoutsTellTheCurves_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lines");

    const QString parabola = R"({"family":"parabola","index":1,"plane":"y","value":0,)"
                             R"("text":"Сечение плоскостью y = y0 = 0\nПарабола z = x²"})";
    // The parabola z = x² ends at x = ±1, z = 1, which gives columns 250 ± 160, that is 410 and
    // 90, and row 175 - 160 = 15. The two spellings of --at may be mixed, and the lines come in
    // the order asked.
    QTest::newRow("the parabola's ends, one line each, in order")
        << QStringList{"--at", "410,15", "--at=90,15"}
        << R"({"column":410,"row":15,"colour":"#00ffff","section":)" + parabola + "}\n" +
               R"({"column":90,"row":15,"colour":"#00ffff","section":)" + parabola + "}\n";
    // Background is an answer and not an error: the section is null and the status stays 0.
    QTest::newRow("nothing painted") << QStringList{"--at", "5,5"}
                                     << R"({"column":5,"row":5,"colour":"#000000","section":null})"
                                        "\n";
    // The corner is x = 1, y = -√2, z = -1: column 250 + 160 + 80 = 490, row 175 - 80 + 160 = 255.
    // It lies on the plane x = 1 and on the level z = -1 at once, so the answer tells which of the
    // two is on top.
    QTest::newRow("the deepest level over the red section's corner")
        << QStringList{"--at", "490,255"}
        << R"({"column":490,"row":255,"colour":"#008000","section":{"family":"level-below",)"
           R"("index":20,"plane":"z","value":-1,)"
           R"("text":"Сечение плоскостью z = −1\nГипербола y² − x² = 1"}})"
           "\n";
    // The section x = 1.35 lies 0.35 from the saddle at x0 = 1, and 0.35² = 0.1225 is the constant
    // in the text. Numbers in the JSON keep their point whatever the separator; only the text for
    // people takes the comma.
    QTest::newRow("a red section, off centre, with a comma")
        << QStringList{"--x0", "1", "--p", "2", "--sep", ",", "--at", "361,252"}
        << R"({"column":361,"row":252,"colour":"#ff0000","section":{"family":"x-section",)"
           R"("index":7,"plane":"x","value":1.35,)"
           R"("text":"Сечение плоскостью x = 1,35\nПарабола z = 0,1225 − y²"}})"
           "\n";
    // The axis Oz is drawn straight up from the saddle, so it stays in column 250. An axis is no
    // section by a plane, hence the two nulls, though it has a family, an index and a text.
    QTest::newRow("an axis has no plane")
        << QStringList{"--axes", "--at", "250,100"}
        << R"({"column":250,"row":100,"colour":"#ffffff","section":{"family":"axis",)"
           R"("index":2,"plane":null,"value":null,"text":"Ось Oz"}})"
           "\n";
    // The same pixel as in the first row: the section told is the same and only the colour changes
    // with the palette.
    QTest::newRow("the colour-blind palette")
        << QStringList{"--palette", "cvd", "--at", "410,15"}
        << R"({"column":410,"row":15,"colour":"#bc9697","section":)" + parabola + "}\n";
    // one line of each family, k = 0: the lines of z = z0, drawn over them
    QTest::newRow("straight lines, their point and direction")
        << QStringList{"--rulings", "1", "--at", "353,232", "--at", "250,175"}
        << R"({"column":353,"row":232,"colour":"#ff8c00","section":{"family":"ruling-1",)"
           R"("index":1,"plane":null,"value":null,)"
           R"("text":"Образующая первого семейства:\nx − y = 0; z = 0",)"
           R"("pointInSpace":[0,0,0],"directionInSpace":[0.7071067811865475,0.7071067811865475,0]}})"
           "\n"
           R"({"column":250,"row":175,"colour":"#b266ff","section":{"family":"ruling-2",)"
           R"("index":1,"plane":null,"value":null,)"
           R"("text":"Образующая второго семейства:\nx + y = 0; z = 0",)"
           R"("pointInSpace":[0,0,0],"directionInSpace":[0.7071067811865475,-0.7071067811865475,0]}})"
           "\n";
}

// The whole of standard output is compared, so an additional line or a missing line break at the
// end fails.
void RenderTest::readoutsTellTheCurves() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, lines);
    const Run run = render(arguments);
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromUtf8(run.standardOutput), lines);
}

// The pixel is a good one, but the values behind it are refused, so the message and status are
// those of a picture and no readout is printed.
void RenderTest::readoutsOfRejectedValuesFailAsPicturesDo() {
    const Run run = render({"--ox", "2", "--at", "410,15"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.standardError, QStringLiteral("Введите целое число не меньше 3 \n"));
    QVERIFY(run.standardOutput.isEmpty());
}

void RenderTest::linesInTheFormatOfTheExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("SVG") << "lines.svg" << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // The extension in capitals still selects SVG, and the file keeps the name as typed.
    QTest::newRow("SVG, extension in capitals") << "LINES.SVG" << QByteArray("<?xml");
    QTest::newRow("PDF") << "lines.pdf" << QByteArray("%PDF-");
}

// Only the opening bytes are looked at, which is enough to tell the format; other tests look
// inside the files.
void RenderTest::linesInTheFormatOfTheExtension() {
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    // Each format is written twice, the plain picture first and then with axes and a see-through
    // background, options that could fail in one format alone.
    for (const QStringList& options : {QStringList{}, QStringList{"--axes", "--inv"}}) {
        const QString file = folder.filePath(name);
        // Without this the second round could pass on the file left by the first.
        QFile::remove(file);
        const Run run = render(options + QStringList{"-o", file});
        QCOMPARE(run.standardError, QString());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(contents(file).startsWith(start));
    }
}

// The counterpart, for files made of lines, of the refusedInput row with axes beyond 64 bits: the
// same message, and no half-written SVG or PDF stays behind.
void RenderTest::farAxesWriteNoLines() {
    for (const char* name : {"far.svg", "far.pdf"}) {
        const QString file = folder.filePath(name);
        const Run run = render({"--y0", "1e20", "--axes", "-o", file});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.standardError, QStringLiteral("Invalid floating point operation.\n"));
        QVERIFY(!QFile::exists(file));
    }
}

using ColourMap = QMap<QRgb, QRgb>;

// Only the colours change: every pixel keeps its place, and each colour of the picture turns
// into one other colour. The print PNG is the raster's pixels recoloured, never drawn again.
void RenderTest::recolouringKeepsEveryPixelInPlace_data() {
    // Maps each colour of the default screen picture to the one it must turn into. The table is
    // complete: the default picture has these five colours, and the test compares the whole map,
    // so a sixth colour or a missing one fails.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<ColourMap>("recolouring");

    QTest::newRow("colour-blind palette")
        << QStringList{"--palette", "cvd"}
        << ColourMap{
               {qRgb(0, 0, 0), qRgb(0, 0, 0)},              // the background stays black
               {qRgb(255, 0, 0), qRgb(0xE6, 0x40, 0x10)},   // the sections
               {qRgb(255, 255, 0), qRgb(0x9E, 0xFF, 0x5D)}, // the lines of z = z0
               {qRgb(0, 128, 0), qRgb(0x66, 0x99, 0xF7)},   // the levels
               {qRgb(0, 255, 255), qRgb(0xBC, 0x96, 0x97)}, // the parabola
           };
    // Only the top 500 rows of a print PNG are compared, so the colours of the caption below them
    // do not belong in this table.
    QTest::newRow("print style on white paper")
        << QStringList{"--style", "print"}
        << ColourMap{
               {qRgb(0, 0, 0), qRgb(255, 255, 255)},        // the background: paper
               {qRgb(255, 0, 0), qRgb(0xD5, 0x1E, 0x1E)},   // the sections
               {qRgb(255, 255, 0), qRgb(0x0B, 0x1F, 0x64)}, // the lines of z = z0
               {qRgb(0, 128, 0), qRgb(0x2D, 0xAA, 0x2A)},   // the levels
               {qRgb(0, 255, 255), qRgb(0x02, 0x51, 0x51)}, // the parabola
           };
}

// Builds the map from the two pictures themselves, pixel by pixel, and only then compares it with
// the table. A pixel that moved would make some colour turn into two others.
void RenderTest::recolouringKeepsEveryPixelInPlace() {
    QFETCH(QStringList, arguments);
    QFETCH(ColourMap, recolouring);
    const QString screen = folder.filePath("screen.png");
    const QString recoloured = folder.filePath("recoloured.png");
    QCOMPARE(render({"-o", screen}).exitCode, 0);
    QCOMPARE(render(arguments + QStringList{"-o", recoloured}).exitCode, 0);
    const QImage one = QImage(screen).convertToFormat(QImage::Format_RGB32);
    const QImage other = QImage(recoloured).convertToFormat(QImage::Format_RGB32);
    ColourMap found;
    for (int row = 0; row < 500; ++row) { // a print PNG has its caption below
        for (int column = 0; column < 500; ++column) {
            const QRgb from = one.pixel(column, row), to = other.pixel(column, row);
            // For a colour not met before, value() falls back to the pixel just read and the check
            // passes; after that the colour is fixed. If red first turned into #d51e1e, any red
            // pixel turning into something else fails here.
            QCOMPARE(found.value(from, to), to);
            found.insert(from, to);
        }
    }
    QCOMPARE(found, recolouring);
}

// On white paper with the caption in the user's numbers, in each format; the screen style
// stays the default, byte for byte.
void RenderTest::printStyleInEveryFormat() {
    // Values chosen so that every part of the formula shows: a divisor 4 from a = 2, a plus sign
    // from y0 = -2 and a decimal comma in 0,5. With b left at 1 the term in y must have no
    // divisor.
    const QStringList teachers{"--a", "2", "--x0",   "1",     "--y0=-2", "--z0",  "0,5",
                               "--p", "3", "--q=-4", "--sep", ",",       "--axes"};
    // Three files are made per format: print, the default and --style screen by name. The last two
    // must agree, the first must differ from them.
    for (const char* format : {"svg", "pdf", "png"}) {
        const QString print = folder.filePath(QStringLiteral("print.") + format);
        const QString screen = folder.filePath(QStringLiteral("screen.") + format);
        const QString named = folder.filePath(QStringLiteral("named.") + format);
        const Run run = render(teachers + QStringList{"--style", "print", "-o", print});
        QCOMPARE(run.standardError, QString());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(render(teachers + QStringList{"-o", screen}).exitCode, 0);
        QCOMPARE(render(teachers + QStringList{"--style", "screen", "-o", named}).exitCode, 0);
        if (QByteArray(format) != "pdf") { // a PDF carries the time it was made
            QCOMPARE(contents(named), contents(screen));
        }
        QVERIFY(contents(print) != contents(screen));
    }
    const QString svg = QString::fromUtf8(contents(folder.filePath("print.svg")));
    QVERIFY(svg.contains(
        QStringLiteral(">z = (x\u00A0−\u00A01)²/4 − (y\u00A0+\u00A02)² + 0,5</text>")));
    // The bound x = -1 is not typed anywhere. The region is symmetric about the saddle, so from x0
    // = 1 and p = 3 it reaches 1 - 2 = -1 on the other side; z = -4 is q itself.
    QVERIFY(svg.contains(">Ограничена плоскостями x = −1, x = 3, z = −4</text>"));
    // The sheet is the picture of 500 with 126 units of caption under it, on white.
    QVERIFY(svg.contains("<rect width=\"500\" height=\"626\" fill=\"#ffffff\""));
    // The black background rectangle of the screen style must be gone, or it would cover the white
    // sheet.
    QVERIFY(!svg.contains("fill=\"#000000\" stroke=\"none\"/>"));
    // the page is as tall as the sheet under the picture: 500 x 626 units at 0.75 pt each, to
    // the whole point
    const QString pdf = QString::fromLatin1(contents(folder.filePath("print.pdf")));
    // The width is 500 x 0.75 = 375 and the height 626 x 0.75 = 469.5, which goes up to 470. The
    // optional zeros allow for either way of writing a whole number in the PDF.
    QVERIFY(pdf.contains(QRegularExpression(R"(/MediaBox \[0 0 375(\.0*)? 470(\.0*)?\])")));
    const QImage png(folder.filePath("print.png"));
    QCOMPARE(png.size(), QSize(500, 626));
    // and under the picture, the caption in black
    bool inked = false;
    // Row 522 lies 22 rows under the picture and crosses the caption. One black pixel is enough,
    // so the loop stops at the first; the exact shapes depend on the fonts of the machine.
    for (int column = 0; column < 500 && !inked; ++column)
        inked = png.pixel(column, 522) == qRgb(0, 0, 0);
    QVERIFY(inked);
}

namespace {

// A text for people as a reader sees it: its no-break spaces as blanks.
QString plainText(QString text) {
    // Lets the expected texts in this file be typed with ordinary blanks, where a no-break space
    // could not be told apart by eye.
    return text.replace(u'\u00A0', u' ');
}

// Whether two JSON values agree, numbers within a few units in their last place: the expected
// ones are the formulas worked out here, in an order of their own.
bool sameJson(const QJsonValue& got, const QJsonValue& expected) {
    // The expected value decides how to compare, and the other must have the same type. The
    // tolerance is relative for large numbers and absolute below 1: for 20.75 it is about 2e-13,
    // and for 0 it is 1e-14, so that a rounding remainder where 0 is expected still passes.
    if (expected.isDouble()) {
        const double a = got.toDouble(), b = expected.toDouble();
        return got.isDouble() && std::fabs(a - b) <= 1e-14 * std::max(std::fabs(b), 1.0);
    }
    if (expected.isObject()) {
        const QJsonObject g = got.toObject(), e = expected.toObject();
        // Equal sizes together with a match for every expected key mean that no unexpected key can
        // hide in an object. A key that is absent comes back as undefined and matches nothing
        // expected.
        if (!got.isObject() || g.size() != e.size())
            return false;
        for (auto it = e.begin(); it != e.end(); ++it) {
            if (!sameJson(g.value(it.key()), it.value()))
                return false;
        }
        return true;
    }
    if (expected.isArray()) {
        // Order matters in arrays: the coordinates of a point or the two vertices in another order
        // do not agree.
        const QJsonArray g = got.toArray(), e = expected.toArray();
        if (!got.isArray() || g.size() != e.size())
            return false;
        for (qsizetype i = 0; i < e.size(); ++i) {
            if (!sameJson(g[i], e[i]))
                return false;
        }
        return true;
    }
    // Strings, booleans and null have no tolerance and must be equal.
    return got == expected;
}

QJsonArray pair(double first, double second) {
    return {first, second};
}

} // namespace

// Each row puts one kind of section beside its formula. Expected numbers are computed from a, b
// and the saddle, not copied from the program's output; only the first line of the text is written
// by hand, and it pins how numbers are rounded and signs shown.
void RenderTest::sectionsAreDescribed_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QJsonObject>("expected"); // every key but "text"
    QTest::addColumn<QString>("firstLine");    // of "text"

    // a = 2, b = 1.5, the saddle at (1, -2, 0.5)
    const QStringList shifted{"--a",     "2",    "--b", "1.5", "--x0", "1",
                              "--y0=-2", "--z0", "0.5", "--p", "3",    "--describe"};
    // These must stay the same numbers as the texts in the list above, since one goes to the
    // program and the other into the formulas.
    const double a = 2, b = 1.5, x0 = 1, y0 = -2, z0 = 0.5;
    const auto point = [](double x, double y, double z) { return QJsonArray{x, y, z}; };
    // At the saddle's own height the hyperbola falls apart into two lines through (1, -2) with
    // slopes ±b/a = ±0.75. The case needs z equal to z0 exactly, which 0.5 allows, being exact in
    // binary.
    QTest::newRow("z = z0 exactly: the pair of lines")
        << (QStringList{"--section", "z=0.5"} + shifted)
        << QJsonObject{{"plane", "z"},
                       {"value", 0.5},
                       {"kind", "line-pair"},
                       {"center", pair(x0, y0)},
                       {"centerInSpace", point(x0, y0, z0)},
                       {"slopes", pair(b / a, -b / a)}}
        << QString("Пара прямых y + 2 = ±0.75·(x − 1)");
    // The root of 0.75 - 0.5 is 0.5, so the semi-axes are 2 x 0.5 = 1 along x and 1.5 x 0.5 = 0.75
    // along y, and the vertices are at x = 0 and x = 2. The squares are 1 and 0.5625, and a
    // divisor of 1 is left out of the text.
    const double above = std::sqrt(0.75 - z0);
    QTest::newRow("a level above the saddle: the real axis along x")
        << (QStringList{"--section", "z=0.75"} + shifted)
        << QJsonObject{{"plane", "z"},
                       {"value", 0.75},
                       {"kind", "hyperbola"},
                       {"center", pair(x0, y0)},
                       {"centerInSpace", point(x0, y0, 0.75)},
                       {"realAxis", "x"},
                       {"semiAxes", pair(a * above, b * above)},
                       {"semiAxesByRole",
                        QJsonObject{{"real", a * above}, {"imaginary", b * above}}},
                       {"aSquared", a * a * (0.75 - z0)},
                       {"bSquared", b * b * (0.75 - z0)},
                       {"vertices", QJsonArray{pair(x0 - a * above, y0), pair(x0 + a * above, y0)}},
                       {"verticesInSpace", QJsonArray{point(x0 - a * above, y0, 0.75),
                                                      point(x0 + a * above, y0, 0.75)}},
                       {"asymptoteSlopes", pair(b / a, -b / a)}}
        << QString("Гипербола (x − 1)² − (y + 2)²/0.5625 = 1");
    // The root of 0.5 + 0.5 is 1, so the semi-axes are 2 along x and 1.5 along y, but now y is the
    // real one. The plain pair "semiAxes" keeps the order x, y, while "aSquared" follows the role:
    // it is 2.25, the square of the real semi-axis, and "bSquared" is 4. The vertices are at y =
    // -3.5 and y = -0.5.
    const double below = std::sqrt(z0 - -0.5);
    QTest::newRow("a level below it with a decimal comma: the real axis along y")
        << (QStringList{"--sep", ",", "--section", "z=-0,5"} +
            QStringList(shifted).replaceInStrings(".", ","))
        << QJsonObject{{"plane", "z"},
                       {"value", -0.5},
                       {"kind", "hyperbola"},
                       {"center", pair(x0, y0)},
                       {"centerInSpace", point(x0, y0, -0.5)},
                       {"realAxis", "y"},
                       {"semiAxes", pair(a * below, b * below)},
                       {"semiAxesByRole",
                        QJsonObject{{"real", b * below}, {"imaginary", a * below}}},
                       {"aSquared", b * b * (z0 + 0.5)},
                       {"bSquared", a * a * (z0 + 0.5)},
                       {"vertices", QJsonArray{pair(x0, y0 - b * below), pair(x0, y0 + b * below)}},
                       {"verticesInSpace", QJsonArray{point(x0, y0 - b * below, -0.5),
                                                      point(x0, y0 + b * below, -0.5)}},
                       {"asymptoteSlopes", pair(b / a, -b / a)}}
        << QString("Гипербола (y + 2)²/2,25 − (x − 1)²/4 = 1");
    // The strip drawn ends at x = 3, but a question about a plane is not bound to it: 0.5 + 9²/4 =
    // 20.75 is the height of the vertex. Plane coordinates are (y, z) here, so the vertex is given
    // as y0 and that height.
    const double height = z0 + (10 - x0) * (10 - x0) / (a * a);
    QTest::newRow("a plane x = c far beyond the drawn strip")
        << (QStringList{"--section", "x=10"} + shifted)
        << QJsonObject{{"plane", "x"},
                       {"value", 10},
                       {"kind", "parabola"},
                       {"vertex", pair(y0, height)},
                       {"vertexInSpace", point(10, y0, height)},
                       {"coefficient", -1 / (b * b)}}
        << QString("Парабола z = 20.75 − (y + 2)²/2.25");
    // Here the vertex is at 0.5 - 5²/2.25 = -10.6111 and the parabola opens upwards with
    // coefficient 1/4, in the coordinates (x, z).
    const double low = z0 - (3 - y0) * (3 - y0) / (b * b);
    QTest::newRow("a plane y = c") << (QStringList{"--section", "y=3"} + shifted)
                                   << QJsonObject{{"plane", "y"},
                                                  {"value", 3},
                                                  {"kind", "parabola"},
                                                  {"vertex", pair(x0, low)},
                                                  {"vertexInSpace", point(x0, 3, low)},
                                                  {"coefficient", 1 / (a * a)}}
                                   << QString("Парабола z = −10.6111 + (x − 1)²/4");
}

void RenderTest::sectionsAreDescribed() {
    QFETCH(QStringList, arguments);
    QFETCH(QJsonObject, expected);
    QFETCH(QString, firstLine);
    const Run run = render(arguments);
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.standardOutput.endsWith('\n'));
    QCOMPARE(run.standardOutput.count('\n'), 1);
    // JSON has no way to write infinity or a NaN, so a description holding one would be unreadable
    // to a script.
    QVERIFY(!run.standardOutput.contains("inf") && !run.standardOutput.contains("nan"));
    const QJsonObject got = QJsonDocument::fromJson(run.standardOutput).object();
    QCOMPARE(
        plainText(got.value("text").toString().split('\n').constFirst()),
        firstLine);
    // The one key not in the table is "text". Any other addition to the description fails here
    // until it is put in the table.
    QCOMPARE(got.size(), expected.size() + 1);
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(sameJson(got.value(it.key()), it.value()), qPrintable(it.key()));
}

// Two kinds of failure side by side. Status 2 means the command line itself is wrong, and the row
// gives the start of the message; status 1 means a value was refused, and the row gives the whole
// of it.
void RenderTest::sectionQuestionsThatFail_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("error"); // what standard error starts with

    QTest::newRow("a plane that is no axis") << QStringList{"--section", "w=1", "--describe"} << 2
                                             << "saddleplot-render: --section takes";
    // Nothing after the equals sign is a mistake of form and gives 2. Compare "z=abc" below: there
    // is a value to read, reading it fails, and the status is 1.
    QTest::newRow("no value") << QStringList{"--section", "z=", "--describe"} << 2
                              << "saddleplot-render: --section takes";
    QTest::newRow("no equals sign") << QStringList{"--section", "z1", "--describe"} << 2
                                    << "saddleplot-render: --section takes";
    QTest::newRow("a section with nothing to write")
        << QStringList{"--section", "z=1"} << 2
        << "saddleplot-render: --section needs --describe or -o FILE";
    QTest::newRow("the view and the description both on standard output")
        << QStringList{"--section", "z=1", "--describe", "-o", "-"} << 2
        << "saddleplot-render: -o - and --describe would both write";
    // Frames go from 2 to 600, so 1 and 601 are the nearest counts outside.
    QTest::newRow("a sweep of one frame")
        << QStringList{"--sweep", "x", "--frames", "1", "-o", "s.gif"} << 2
        << "saddleplot-render: --frames takes a count within 2 ... 600, not 1";
    QTest::newRow("a sweep of too many frames")
        << QStringList{"--sweep", "x", "--frames", "601", "-o", "s.gif"} << 2
        << "saddleplot-render: --frames takes";
    QTest::newRow("a sweep of no plane") << QStringList{"--sweep", "w", "-o", "s.gif"} << 2
                                         << "saddleplot-render: --sweep takes x, y or z";
    QTest::newRow("a sweep into a PNG") << QStringList{"--sweep", "z", "-o", "s.png"} << 2
                                        << "saddleplot-render: --sweep writes only";
    QTest::newRow("frames without a sweep") << QStringList{"--frames", "5", "-o", "s.png"} << 2
                                            << "saddleplot-render: --frames needs --sweep";
    QTest::newRow("one way without a sweep")
        << QStringList{"--once", "-o", "s.png"} << 2 << "saddleplot-render: --once needs --sweep";
    QTest::newRow("a sweep of half a second")
        << QStringList{"--sweep", "z", "--seconds", "0.5", "-o", "s.gif"} << 2
        << "saddleplot-render: --seconds takes a length within 1 ... 3600, not 0.5";
    QTest::newRow("a sweep of no length")
        << QStringList{"--sweep", "z", "--seconds", "long", "-o", "s.gif"} << 2
        << "saddleplot-render: --seconds takes";
    QTest::newRow("sound without a section")
        << QStringList{"--sound", "-o", "s.wav"} << 2 << "saddleplot-render: --sound needs --section";
    QTest::newRow("sound into a PNG") << QStringList{"--section", "z=1", "--sound", "-o", "s.png"}
                                      << 2 << "saddleplot-render: --sound writes a WAV file";
    QTest::newRow("sound and its description both on standard output")
        << QStringList{"--section", "z=1", "--sound", "--describe", "-o", "-"} << 2
        << "saddleplot-render: -o - and --describe would both write";
    // Without --section the description is of the whole picture, so it fails with the message the
    // picture itself would give.
    QTest::newRow("the picture described, of values the window rejects")
        << QStringList{"--b", "0", "--describe"} << 1 << "Введите b>0 \n";
    QTest::newRow("a value that is no number")
        << QStringList{"--section", "z=abc", "--describe"} << 1 << "\"abc\" is an invalid float.\n";
    // The section asked for is fine, but the surface is not drawn with two planes across Ox, and
    // the section is refused with it.
    QTest::newRow("a field the window rejects")
        << QStringList{"--ox", "2", "--section", "z=1", "--describe"} << 1
        << "Введите целое число не меньше 3 \n";
    // The height of the vertex holds the square of x, and 1e200 squared is 1e400, beyond a double,
    // although the plane's own value is not.
    QTest::newRow("a vertex beyond the double range")
        << QStringList{"--section", "x=1e200", "--describe"} << 1 << "Floating point overflow.\n";
    // The semi-axis along x is a times the root of z: 1e300 x 1e150 = 1e450. Every number typed
    // fits a double and only the result does not.
    QTest::newRow("semi-axes beyond the double range")
        << QStringList{"--a", "1e300", "--p", "1e301", "--section", "z=1e300", "--describe"} << 1
        << "Floating point overflow.\n";
}

void RenderTest::sectionQuestionsThatFail() {
    questionFails();
}

// Shared by the two tables of failing questions. The columns are fetched by name from whichever
// row is running, so a table that uses it needs "arguments", "exitStatus" and "error". A failed
// check returns from this function only, which is why the slots do nothing after calling it.
void RenderTest::questionFails() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, error);
    const Run run = render(arguments);
    QCOMPARE(run.exitCode, exitStatus);
    QVERIFY2(run.standardError.startsWith(error), qPrintable(run.standardError));
    // With status 1 the message is all there is, so it must be equal. With status 2 more may
    // follow on standard error, and the start is enough.
    if (exitStatus == 1) {
        QCOMPARE(run.standardError, error);
    }
    QVERIFY(run.standardOutput.isEmpty());
}

// Unlike the table for --section, these rows list only the keys worth checking. Plane coordinates
// are called u and v, and each row says where they run or checks points in space that do not
// depend on them.
void RenderTest::planesAreDescribed_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QJsonObject>("expected"); // some of the keys
    QTest::addColumn<QString>("secondLine");   // of "text": the canonical equation

    // a = 2, b = 1.5, the saddle at (1, -2, 0.5)
    const QStringList shifted{"--a",     "2",    "--b", "1.5", "--x0", "1",
                              "--y0=-2", "--z0", "0.5", "--p", "3",    "--describe"};
    const double a = 2, b = 1.5, x0 = 1, y0 = -2, z0 = 0.5;
    // A plane across Ox must give what --section x=3 would: u is y and v is z, the vertex is at
    // height 0.5 + 2²/4 = 1.5, and the parameter b²/2 = 1.125 is half of the 2.25 in the equation.
    QTest::newRow("the plane x = 3, in the coordinates (y, z) of the section across Ox")
        << (QStringList{"--plane", "1,0,0,3"} + shifted)
        << QJsonObject{{"plane", QJsonArray{1, 0, 0, 3}},
                       {"kind", "parabola"},
                       {"normal", QJsonArray{1, 0, 0}},
                       {"axes", QJsonObject{{"u", QJsonArray{0, 1, 0}}, {"v", QJsonArray{0, 0, 1}}}},
                       {"vertex", pair(y0, z0 + 1)},
                       {"vertexInSpace", QJsonArray{3, y0, z0 + 1}},
                       {"parameter", b * b / 2},
                       {"opening", "down"}}
        << QString("Парабола (u + 2)² = −2.25·(v − 1.5)");
    // z − z0 = m(x − x0) + d: a hyperbola whose real axis runs up the slope, semi-axes
    // a·sqrt((1 + m²)κ) and b·sqrt(κ), κ = m²a²/4 + d, centred at x0 + m·a²/2
    const double m = 0.8, d = 0.3, kappa = m * m * a * a / 4 + d;
    QTest::newRow("an oblique plane, with a decimal comma and semicolons")
        << (QStringList{"--sep", ",", "--plane", "-0,8;0;1;0"} +
            QStringList(shifted).replaceInStrings(".", ","))
        << QJsonObject{{"kind", "hyperbola"},
                       {"realAxis", "u"},
                       {"semiAxesByRole", QJsonObject{{"real", a * std::sqrt((1 + m * m) * kappa)},
                                                      {"imaginary", b * std::sqrt(kappa)}}},
                       {"centerInSpace",
                        QJsonArray{x0 + m * a * a / 2, y0, z0 + m * (m * a * a / 2) + d}}}
        << QString("Гипербола (u − 3,32962)²/6,1664 − (v + 2)²/2,115 = 1");
    // at (3, -1): X = 2, Y = 1; the lines x/a ∓ y/b = k through it have k = 1/3 and 5/3, and
    // run along (a, ±b, 2k)
    const auto unit = [](double x, double y, double z) {
        // Directions are reported with length 1, so the expected ones are scaled the same way.
        const double length = std::sqrt(x * x + y * y + z * z);
        return QJsonArray{x / length, y / length, z / length};
    };
    // A tangent plane of this surface cuts it in the two straight lines through the point of
    // contact. The point's height is 0.5 + 2²/4 - 1²/2.25, about 1.0556, and the product of the
    // two k, 1/3 x 5/3 = 5/9, is the same height above the saddle.
    QTest::newRow("the tangent plane: the two straight lines through its point")
        << (QStringList{"--tangent", "3,-1"} + shifted)
        << QJsonObject{{"kind", "line-pair"},
                       {"tangent", true},
                       {"centerInSpace", QJsonArray{3, -1, z0 + 1 - 1 / (b * b)}},
                       {"directionsInSpace", QJsonArray{unit(a, b, 2.0 / 3), unit(a, -b, 10.0 / 3)}}}
        << QString("Пара прямых v − 0.56345 = ±0.679337·(u − 2.81416)");
    // Dividing 1.5x - 2y = 7 by 3 and moving the origin to the saddle gives X/2 - Y/1.5 = 7/3 -
    // 11/6 = 0.5, the k of one line of the first family. Such a vertical plane meets the surface
    // in that line alone, hence "line" and not a pair.
    QTest::newRow("a vertical plane along a straight line of the first family")
        << (QStringList{"--plane", "1.5,-2,0,7"} + shifted)
        << QJsonObject{{"kind", "line"}, {"family", "ruling-1"}, {"k", 0.5}}
        << QString("Прямая — образующая первого семейства");
}

void RenderTest::planesAreDescribed() {
    QFETCH(QStringList, arguments);
    QFETCH(QJsonObject, expected);
    QFETCH(QString, secondLine);
    const Run run = render(arguments);
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.standardOutput.count('\n'), 1);
    QVERIFY(!run.standardOutput.contains("inf") && !run.standardOutput.contains("nan"));
    const QJsonObject got = QJsonDocument::fromJson(run.standardOutput).object();
    // value(1) gives an empty string if the text has a single line, so a missing equation fails
    // the comparison instead of reading past the end.
    QCOMPARE(plainText(got.value("text").toString().split('\n').value(1)), secondLine);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // Objects are gone through key by key, because sameJson wants equal sizes and a row names
        // only some of the inner keys. The failure message joins the outer and the inner key.
        if (it.value().isObject()) {
            const QJsonObject inner = it.value().toObject();
            for (auto in = inner.begin(); in != inner.end(); ++in)
                QVERIFY2(sameJson(got.value(it.key()).toObject().value(in.key()), in.value()),
                         qPrintable(it.key() + "." + in.key()));
        } else {
            QVERIFY2(sameJson(got.value(it.key()), it.value()), qPrintable(it.key()));
        }
    }
}

// The same split as for sections: a wrong count of numbers or options that do not go together give
// 2, numbers that cannot be read or a plane that is none give 1.
void RenderTest::planeQuestionsThatFail_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("error"); // what standard error starts with

    QTest::newRow("three numbers for a plane") << QStringList{"--plane", "1,0,0", "--describe"}
                                               << 2 << "saddleplot-render: --plane takes A,B,C,D";
    // Parted at its commas this gives five pieces, and nothing tells that 1,5 was meant as one
    // number. The message therefore names the semicolon form.
    QTest::newRow("a decimal comma among commas")
        << QStringList{"--sep", ",", "--plane", "1,5,0,0,1", "--describe"} << 2
        << "saddleplot-render: --plane takes A,B,C,D (A;B;C;D where --sep is ,)";
    QTest::newRow("one number for a point") << QStringList{"--tangent", "1", "--describe"} << 2
                                            << "saddleplot-render: --tangent takes X,Y";
    QTest::newRow("a plane and a section")
        << QStringList{"--plane", "1,0,0,1", "--section", "z=1", "--describe"} << 2
        << "saddleplot-render: --plane, --tangent, --section and --sweep ask one thing each";
    QTest::newRow("a plane's view in a format it is not drawn in")
        << QStringList{"--plane", "1,0,0,1", "-o", "v.gif"} << 2
        << "saddleplot-render: cannot write v.gif: the name must end in";
    QTest::newRow("a plane's view and its description both on standard output")
        << QStringList{"--plane", "1,0,0,1", "--describe", "-o", "-"} << 2
        << "saddleplot-render: -o - and --describe would both write";
    QTest::newRow("a plane with nothing to write")
        << QStringList{"--tangent", "1,1"} << 2
        << "saddleplot-render: --tangent needs --describe or -o FILE";
    // A sweep of D shifts the plane of --plane along its normal. A tangent plane is fixed by its
    // point and has no D of the user's to move.
    QTest::newRow("the tangent plane swept")
        << QStringList{"--tangent", "1,1", "--sweep", "D", "-o", "s.gif"} << 2
        << "saddleplot-render: --sweep D moves the plane of --plane";
    QTest::newRow("a plane swept into a PNG")
        << QStringList{"--plane", "1,1,-1,0", "--sweep", "D", "-o", "s.png"} << 2
        << "saddleplot-render: --sweep writes only an animated GIF";
    // D is offered only together with --plane, so without it the message lists just x, y and z.
    QTest::newRow("D swept with no plane") << QStringList{"--sweep", "D", "-o", "s.gif"} << 2
                                           << "saddleplot-render: --sweep takes x, y or z";
    // With A, B and C all 0 there is no normal and so no plane. The view and, further down, the
    // description must refuse it with the same words.
    QTest::newRow("a plane's view of no plane")
        << QStringList{"--plane", "0,0,0,1", "-o", "v.png"} << 1
        << "Плоскость не задана: A, B и C не могут быть все равны 0\n";
    QTest::newRow("a plane's view beyond the double range")
        << QStringList{"--plane", "1,0,0,1e200", "-o", "v.svg"} << 1
        << "Floating point overflow.\n";
    QTest::newRow("no plane: A, B and C all 0")
        << QStringList{"--plane", "0,0,0,1", "--describe"} << 1
        << "Плоскость не задана: A, B и C не могут быть все равны 0\n";
    QTest::newRow("a number that is no number")
        << QStringList{"--plane", "1,x,0,1", "--describe"} << 1 << "\"x\" is an invalid float.\n";
    // Too large to be read as a double at all, yet the status is 1, as for any value refused;
    // --view treats the same text as a usage error with status 2.
    QTest::newRow("a number beyond the double range")
        << QStringList{"--tangent", "1e999,0", "--describe"} << 1 << "Floating point overflow.\n";
    QTest::newRow("a vertex beyond the double range")
        << QStringList{"--plane", "1,0,0,1e200", "--describe"} << 1
        << "Floating point overflow.\n";
}

void RenderTest::planeQuestionsThatFail() {
    questionFails();
}

// The straight lines in each format and style: drawn in the PNG over the same pixels as
// before, as a group of their own in the SVG, in their look on paper.
void RenderTest::straightLinesInEveryFormat() {
    // The picture without the lines is the reference, and both PNGs are of the default picture, so
    // a difference between them can come from --rulings alone.
    const QString plain = folder.filePath("plain.png"), lines = folder.filePath("lines.png");
    QCOMPARE(render({"-o", plain}).exitCode, 0);
    QCOMPARE(render({"--rulings", "4", "-o", lines}).exitCode, 0);
    const QImage without(plain), with(lines);
    int changed = 0;
    for (int row = 0; row < with.height(); ++row) {
        for (int column = 0; column < with.width(); ++column) {
            const QRgb colour = with.pixel(column, row);
            if (colour == without.pixel(column, row))
                continue;
            ++changed;
            // A pixel that differs must have one of the two colours of the families exactly, which
            // rules out smoothing and any shift of the curves beneath.
            QVERIFY(colour == qRgb(0xFF, 0x8C, 0x00) || colour == qRgb(0xB2, 0x66, 0xFF));
        }
    }
    // Without this the test would pass if the lines were not drawn at all.
    QVERIFY(changed > 800);
    const Run print = render({"--rulings", "4", "--style", "print", "-o", "lines.svg"});
    QCOMPARE(print.exitCode, 0);
    const QByteArray file = contents(folder.filePath("lines.svg"));
    QCOMPARE(file.count("<g id=\"ruling-1\">"), 1);
    QCOMPARE(file.count("<g id=\"ruling-2\">"), 1);
    // On paper both families share one colour, so the count is four lines each and one sample,
    // nine in all; the two groups checked above are what tells the families apart in the file.
    QCOMPARE(file.count("stroke=\"#ffb300\""), 4 + 4 + 1); // and the legend's sample
    QVERIFY(file.contains(">Прямолинейные образующие</text>"));
}

// The view of a section in each format: a PNG of the view's size whose curve is drawn in its
// colour with no smoothing, an SVG with the curve solid and dashed, a PDF page; the description
// printed as well.
void RenderTest::sectionViewsInEachFormat() {
    // With the default surface z = x² - y² the plane x = 0.5 gives z = 0.25 - y², the equation
    // looked for in the SVG below.
    const QStringList section{"--section", "x=0.5"};
    const QString png = folder.filePath("view.png"), svg = folder.filePath("view.svg"),
                  pdf = folder.filePath("view.pdf");
    // One run does two jobs: the description goes to standard output and the view to the file,
    // which is allowed because the file is not "-".
    const Run described = render(section + QStringList{"--describe", "-o", png});
    QCOMPARE(described.standardError, QString());
    QCOMPARE(described.exitCode, 0);
    QVERIFY(described.standardOutput.startsWith(
        "{\"plane\":\"x\",\"value\":0.5,\"kind\":\"parabola\""));
    // The core's raster, pixel for pixel: one-pixel lines with no smoothing, so the curve's
    // pixels are its colour exactly and no shade of it is anywhere.
    // As wide as the explorer's view, its caption under it.
    const QImage image(png);
    QCOMPARE(image.width(), saddleplot::kSectionViewWidth);
    // The caption must add more than 48 rows under the view itself.
    QVERIFY(image.height() > saddleplot::kSectionViewHeight + 4 * 12);
    int curvePixels = 0, shades = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            curvePixels += pixel == qRgb(0xC0, 0, 0) ? 1 : 0;
            // Counts pixels that are reddish, with red above green by more than 32, but are not
            // the curve's own colour. A smoothed line would leave many of them along its edges.
            shades += pixel != qRgb(0xC0, 0, 0) && qRed(pixel) > qGreen(pixel) + 0x20 ? 1 : 0;
        }
    }
    // The curve must really be there, or the count of shades would be 0 for nothing.
    QVERIFY(curvePixels > 300);
    QCOMPARE(shades, 0);

    QCOMPARE(render(section + QStringList{"-o", svg}).exitCode, 0);
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    QVERIFY(svgText.startsWith("<?xml"));
    // The colour and the start of the path stand together here, with no dash attribute between
    // them, which is how the solid part is told from the dashed part looked for next.
    QVERIFY(svgText.contains("<path stroke=\"#c00000\" d=\"M")); // inside the drawn region
    QVERIFY(svgText.contains(
        "stroke=\"#c00000\" stroke-linecap=\"butt\" stroke-dasharray")); // below z = q
    QVERIFY(svgText.contains("<title>Парабола z = 0.25 − y²; вершина (y;"));
    // the caption, in both styles
    for (const char* style : {"screen", "print"}) {
        QCOMPARE(render(section + QStringList{"--style", style, "-o", svg}).exitCode, 0);
        QVERIFY(svgFile.seek(0));
        const QByteArray styled = svgFile.readAll();
        QVERIFY(styled.contains(">Сечение плоскостью x = 0.5</text>"));
        QVERIFY(styled.contains(">Парабола z = 0.25 − y²</text>"));
    }

    QCOMPARE(render(section + QStringList{"-o", pdf}).exitCode, 0);
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    QVERIFY(pdfFile.readAll().startsWith("%PDF"));
}

// A plane at any angle is viewed in its own coordinates as the planes across the axes are: the
// same size, the curve solid and dashed, the plane and the equation under it.
void RenderTest::planeViewsInEachFormat() {
    // A surface off the origin, with a saddle at (1, 0, 0.5), so that mixing up plane coordinates
    // and coordinates in space would show.
    const QStringList drawing{"--a", "2", "--x0", "1", "--z0", "0.5", "--p", "4", "--q=-2"};
    const QString png = folder.filePath("plane.png"), svg = folder.filePath("plane.svg"),
                  pdf = folder.filePath("plane.pdf");
    const Run described =
        render(drawing + QStringList{"--tangent", "2,1", "--describe", "-o", png});
    QCOMPARE(described.standardError, QString());
    QCOMPARE(described.exitCode, 0);
    // A plane given by its point of contact must be seen as a pair of lines and not as a very
    // narrow hyperbola, which rounding could make of it.
    QVERIFY(described.standardOutput.contains("\"kind\":\"line-pair\""));
    const QImage image(png);
    QCOMPARE(image.width(), saddleplot::kSectionViewWidth);
    QVERIFY(image.height() > saddleplot::kSectionViewHeight + 4 * 12);
    // The same colour and threshold as for a section across an axis; here the curve is two
    // straight lines.
    int curvePixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            curvePixels += image.pixel(x, y) == qRgb(0xC0, 0, 0) ? 1 : 0;
    }
    QVERIFY(curvePixels > 300);

    const QStringList oblique = drawing + QStringList{"--plane", "1,1,-1,0.5"};
    for (const char* style : {"screen", "print"}) {
        QCOMPARE(render(oblique + QStringList{"--style", style, "-o", svg}).exitCode, 0);
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const QByteArray text = svgFile.readAll();
        QVERIFY(text.contains("<path stroke=\"#c00000\" d=\"M")); // inside the drawn region
        QVERIFY(text.contains("stroke=\"#c00000\" stroke-linecap=\"butt\" stroke-dasharray"));
        QVERIFY(text.contains(">Сечение плоскостью x + y − z = 0.5</text>"));
        // Completing the squares puts the centre at (3, -0.5, 2), whose squared distance from the
        // origin is 13.25. In the plane it is 3.59707² + 0.477218² = 13.1667, and the plane's own
        // distance, 0.5²/3 = 0.0833, makes up the rest.
        QVERIFY(plainText(QString::fromUtf8(text))
                    .contains(">Гипербола (u − 3.59707)²/5.68693 − (v + 0.477218)²/1.18693 = 1<"));
        // The view's axes carry the names of the plane's own coordinates, not those of x, y or z.
        QVERIFY(text.contains(">u</text>") && text.contains(">v</text>"));
    }

    QCOMPARE(render(oblique + QStringList{"-o", pdf}).exitCode, 0);
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    QVERIFY(pdfFile.readAll().startsWith("%PDF"));
}

// Without --section, --describe tells the whole picture: the long description and its facts.
void RenderTest::thePictureIsDescribed() {
    // A readout is asked for together with the description, to see that each gets its own line and
    // that the pixel comes first although it is typed last.
    const Run run = render({"--a", "2", "--x0", "1", "--p", "3", "--ox", "11", "--axes", "--sep",
                            ",", "--describe", "--at", "5,5"});
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.standardOutput.split('\n');
    QCOMPARE(lines.size(), 3); // the readout, the description, and the end of the last line
    const QJsonObject got = QJsonDocument::fromJson(lines[1]).object();
    QVERIFY(plainText(got.value("text").toString()).startsWith(
        "Гиперболический параболоид z = (x − 1)²/4 − y² с седловой точкой (1; 0; 0), "
        "ограниченный плоскостями x = −1, x = 3, z = −1."));
    QVERIFY(got.value("text").toString().contains("11 сечений плоскостями x = const, от x = −1 до x = 3"));
    QCOMPARE(plainText(got.value("surface").toString()), "z = (x − 1)²/4 − y²");
    QVERIFY(sameJson(got.value("saddle"), QJsonArray{1, 0, 0}));
    // The range of x is 1 ± 2, from the saddle to p = 3 on either side.
    QVERIFY(sameJson(got.value("bounds").toObject().value("x"), QJsonArray{-1, 3}));
    // The lower bound is the default q = -1, and the upper one is the height of the surface at the
    // ends of the range, 2²/2² = 1.
    QVERIFY(sameJson(got.value("bounds").toObject().value("z"), QJsonArray{-1, 1}));
    const QJsonArray families = got.value("families").toArray();
    // The fifth family is there because of --axes, and it stands last, as families[4] below relies
    // on.
    QCOMPARE(families.size(), 5);
    const QJsonObject sections = families[0].toObject();
    QCOMPARE(sections.value("family").toString(), "x-sections");
    QCOMPARE(sections.value("plane").toString(), "x");
    QCOMPARE(sections.value("count").toInt(), 11);
    QCOMPARE(sections.value("from").toDouble(), -1.0);
    QCOMPARE(sections.value("to").toDouble(), 3.0);
    QCOMPARE(families[1].toObject().value("count").toInt(), 39);
    const QJsonObject axes = families[4].toObject();
    QCOMPARE(axes.value("family").toString(), "axes");
    // The axes are a family without a plane, so the keys are there and hold null, as in the
    // readout of an axis.
    QVERIFY(axes.value("plane").isNull() && axes.value("from").isNull());
    QCOMPARE(axes.value("count").toInt(), 3);
}

// --sound writes the core's samples for the section's view as they are, as WAV; the header
// says 16-bit stereo at 44.1 kHz.
void RenderTest::aSectionIsHeardAsTheCoreSoundsIt() {
    const QString wav = folder.filePath("section.wav");
    const Run run = render({"--a", "2", "--section", "z=-0.5", "--sound", "--describe", "-o", wav});
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.standardOutput.startsWith("{\"plane\":\"z\",\"value\":-0.5,\"kind\":\"hyperbola\""));
    QFile file(wav);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // The same surface as the command line asks for: a = 2 from the option, the rest written out
    // as the renderer's defaults, with the saddle left at the origin. If a default of the renderer
    // changes, these numbers must follow.
    saddleplot::PlotParameters p;
    p.A = 2, p.B = 1, p.P = 1, p.Q = -1, p.NX = 20, p.NZ = 20;
    const saddleplot::Drawing drawing{p, saddleplot::ViewFrame::from(p), {}};
    // Goes the way from drawing to section view, to samples, to the bytes of a file with the
    // library alone, and compares those with the renderer's file. What is tested is thus that the
    // program adds or changes nothing, not how the sound is made.
    const std::vector<std::uint8_t> expected = saddleplot::wavFile(saddleplot::sectionSound(
        saddleplot::sectionView(drawing, saddleplot::SectionPlane::Z, -0.5, '.')));
    QCOMPARE(bytes, QByteArray(reinterpret_cast<const char*>(expected.data()),
                               static_cast<qsizetype>(expected.size())));
    // Numbers in a WAV header are stored with the low byte first: 44100 is 0xAC44 and reads 44 ac
    // 00 00. The lengths are passed with the strings because a zero byte would otherwise end them.
    QCOMPARE(bytes.mid(22, 2), QByteArray("\x02\x00", 2));     // stereo
    QCOMPARE(bytes.mid(24, 4), QByteArray("\x44\xac\x00\x00", 4)); // 44100 a second
    QCOMPARE(bytes.mid(34, 2), QByteArray("\x10\x00", 2));     // 16 bits

    // --describe is left out here, since sound and description on one standard output are a usage
    // error.
    const Run piped = render({"--a", "2", "--section", "z=-0.5", "--sound", "-o", "-"});
    QCOMPARE(piped.exitCode, 0);
    QCOMPARE(piped.standardOutput, bytes);
}

// ImageMagick reads the frames back: forth and back by default, one way with --once, each
// 1000 x 500, the whole as long as --seconds asks or five seconds each way; the first and the
// last of the x sweep one way highlight the planes at the ends of the range, x = -p at the
// picture's left and x = p at its right.
void RenderTest::sweepsAreAnimatedGifs() {
    const QString identify = QStandardPaths::findExecutable("identify");
    const QString convert = QStandardPaths::findExecutable("convert");
    // The tools are used only to read the GIF back. Where they are missing the test is skipped,
    // which QtTest reports as such, and not passed.
    if (identify.isEmpty() || convert.isEmpty())
        QSKIP("ImageMagick is not installed");
    // The delays are in hundredths of a second. Forth and back shows N frames and then N - 2 again
    // without repeating the ends: four frames make six, and 10 seconds over six give 167, 166, 167
    // twice, exactly 1000 together. One way keeps N: two frames of 250 for 5 seconds. The rounding
    // is spread so that the total is right.
    const struct {
        const char* plane;
        QStringList options;
        QString frames; // "%wx%h %T" of each
    } sweeps[] = {
        {"x", {"--frames", "2", "--once"}, QString("1000x500 250\n").repeated(2)},
        {"z", {"--frames", "4"}, QString("1000x500 167\n1000x500 166\n1000x500 167\n").repeated(2)},
        {"y", {"--frames", "3", "--seconds", "2"}, QString("1000x500 50\n").repeated(4)},
        {"z",
         {"--frames", "5", "--once", "--seconds", "0.5e1"},
         "1000x500 100\n" + QString("1000x500 100\n").repeated(4)},
        // a plane at any angle, its D moving
        {"D",
         {"--plane", "1,1,-1,0", "--frames", "3", "--once"},
         "1000x500 167\n1000x500 166\n1000x500 167\n"},
    };
    for (const auto& sweep : sweeps) {
        // The name depends on the plane alone, so the second z sweep replaces the first. The x
        // sweep stands once in the table and must stay the only one, because its frames are read
        // again below.
        const QString gif = folder.filePath(QString("sweep-%1.gif").arg(sweep.plane));
        const Run run = render(QStringList{"--sweep", sweep.plane, "-o", gif} + sweep.options);
        QCOMPARE(run.standardError, QString());
        QCOMPARE(run.exitCode, 0);
        QProcess process;
        // The format ends in a line break, so identify prints one line for each frame, and
        // comparing the whole output checks the number of frames too.
        process.start(identify, {"-format", "%wx%h %T\n", gif});
        QVERIFY(process.waitForFinished(60'000));
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), sweep.frames);
    }

    // The mean column of the highlight's white in the picture's half of a frame.
    const auto highlightColumn = [&](int frame) {
        const QString png = folder.filePath(QString("frame-%1.png").arg(frame));
        QProcess process;
        // ImageMagick takes a number in square brackets after a file name as the frame to read,
        // counted from 0.
        process.start(convert, {folder.filePath("sweep-x.gif") + QString("[%1]").arg(frame), png});
        process.waitForFinished(60'000);
        const QImage image(png);
        double sum = 0;
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Stops at column 500, halfway across the frame of 1000, so that white in the other
            // half does not count.
            for (int x = 0; x < 500; ++x) {
                if (image.pixel(x, y) == qRgb(255, 255, 255)) {
                    sum += x;
                    ++count;
                }
            }
        }
        // Too little white, or a PNG that could not be read, gives -1, which fails both checks
        // below.
        return count > 100 ? sum / count : -1.0;
    };
    // The sweep has two frames, so 0 and 1 are its ends. Points of the planes x = -1 and x = 1
    // with y = 0 fall on columns 90 and 410, well clear of the limits 200 and 300.
    const double first = highlightColumn(0), last = highlightColumn(1);
    QVERIFY2(first >= 0 && first < 200, qPrintable(QString::number(first)));
    QVERIFY2(last > 300, qPrintable(QString::number(last)));
}

// The oblique view has no angles, so its row expects null in place of numbers. An azimuth is
// brought into a single turn: 190 - 360 = -170.
void RenderTest::viewsAreDescribed_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QJsonValue>("azimuth");
    QTest::addColumn<QJsonValue>("elevation");
    QTest::newRow("the oblique view") << QStringList{} << QJsonValue() << QJsonValue();
    QTest::newRow("from the top") << QStringList{"--view", "-90,90"} << QJsonValue(-90) << QJsonValue(90);
    QTest::newRow("an azimuth past a turn")
        << QStringList{"--view", "190,30"} << QJsonValue(-170) << QJsonValue(30);
    QTest::newRow("the saddle off the origin, hidden lines")
        << QStringList{"--view", "120,25", "--hidden", "--a", "2", "--b", "1.5", "--x0", "1",
                       "--y0", "-2", "--z0", "0.5", "--p", "3", "--q=-4"}
        << QJsonValue(120) << QJsonValue(25);
}

// One line of JSON with the angles and the matrix, which puts the saddle point on a pixel that
// --at finds a curve through, in any view.
void RenderTest::viewsAreDescribed() {
    QFETCH(QStringList, arguments);
    QFETCH(QJsonValue, azimuth);
    QFETCH(QJsonValue, elevation);
    // A copy gets the extra option, because the row's own arguments are used again further down
    // for the readout.
    const Run run = render(QStringList(arguments) << "--describe-view");
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.standardOutput.endsWith("]]}\n") && run.standardOutput.count('\n') == 1);
    const QJsonObject view = QJsonDocument::fromJson(run.standardOutput).object();
    QCOMPARE(view.keys(), (QStringList{"azimuth", "elevation", "matrix"}));
    QCOMPARE(view["azimuth"], azimuth);
    QCOMPARE(view["elevation"], elevation);
    const QJsonArray matrix = view["matrix"].toArray();
    QCOMPARE(matrix.size(), 2);
    QCOMPARE(matrix[0].toArray().size(), 4);
    QCOMPARE(matrix[1].toArray().size(), 4);
    if (azimuth.isNull()) { // the oblique frame's M = 160 and M*K
        QCOMPARE(QString::fromUtf8(run.standardOutput),
                 QStringLiteral("{\"azimuth\":null,\"elevation\":null,\"matrix\":"
                                "[[160,-56.568542494923804,0,250],[0,56.568542494923804,-160,175]]}\n"));
    }
    // QCOMPARE treats 0 and -0 as equal, so the numbers alone would not show a negative zero; the
    // text of the output is searched for one as well. The last comparison has a minus sign because
    // rows of the picture grow downwards while y goes up, at the same scale.
    if (elevation == QJsonValue(90)) { // from above: x to the right, y up, z along the view
        QCOMPARE(matrix[0][1].toDouble(), 0.0);
        QCOMPARE(matrix[0][2].toDouble(), 0.0);
        QCOMPARE(matrix[1][0].toDouble(), 0.0);
        QCOMPARE(matrix[1][2].toDouble(), 0.0);
        QCOMPARE(matrix[1][1].toDouble(), -matrix[0][0].toDouble());
        QVERIFY(!run.standardOutput.contains("-0,") && !run.standardOutput.contains("-0]"));
    }
    // the saddle point's pixel holds a curve through it
    const RenderOptions options = parsed(arguments << "-o" << "x.png");
    // The fourth number is 1 so that the last column of the matrix, the shift to the picture's
    // centre, is added whole.
    double saddle[4] = {0, 0, 0, 1};
    // Edit3 to Edit5 are the fields x0, y0 and z0 with values 2 to 4, so subtracting 2 gives the
    // place in the array. Fields not typed leave the default 0.
    for (const auto& [field, text] : options.texts) {
        if (field == Field::Edit3 || field == Field::Edit4 || field == Field::Edit5)
            saddle[static_cast<int>(field) - 2] = QString::fromStdString(text).toDouble();
    }
    int at[2];
    for (int k = 0; k < 2; ++k) {
        double place = 0;
        // Multiplies one row of the matrix by the saddle. In the oblique view with the saddle at
        // the origin only the last column is left, which gives pixel (250, 175).
        for (int j = 0; j < 4; ++j)
            place += matrix[k][j].toDouble() * saddle[j];
        at[k] = int(std::lround(place));
    }
    const Run readout = render(QStringList(arguments) << "--at" << QString("%1,%2").arg(at[0]).arg(at[1]));
    QCOMPARE(readout.exitCode, 0);
    QVERIFY2(!QJsonDocument::fromJson(readout.standardOutput).object()["section"].isNull(),
             readout.standardOutput.constData());
}

// --view and --hidden reach every output: the pixels, the lines and the paper's dashes.
void RenderTest::turnedPicturesInEveryOutput() {
    // The folder is the renderer's working folder, so the bare names written here are read back
    // through folder.filePath.
    const QStringList turned{"--view", "-60,30", "--hidden"};
    QCOMPARE(render(turned + QStringList{"-o", "turned.png"}).exitCode, 0);
    QCOMPARE(render({"-o", "oblique.png"}).exitCode, 0);
    const QImage picture(folder.filePath("turned.png"));
    QCOMPARE(picture.size(), QSize(500, 500));
    QVERIFY(picture != QImage(folder.filePath("oblique.png")));
    for (const char* file : {"screen.svg", "screen.pdf"})
        QCOMPARE(render(turned + QStringList{"-o", file}).exitCode, 0);
    // The phrase is part of the titles of hidden lines in the print style. It must be missing both
    // from the screen style with --hidden and, below, from the print style without it, so that
    // each option is shown to matter.
    QVERIFY(!contents(folder.filePath("screen.svg")).contains("за поверхностью"));
    QCOMPARE(render(turned + QStringList{"--style", "print", "-o", "paper.svg"}).exitCode, 0);
    const QByteArray paper = contents(folder.filePath("paper.svg"));
    // The path data follow the dash pattern directly, so this finds a drawn dashed line and not
    // merely the pattern somewhere else in the file.
    QVERIFY(paper.contains("stroke-dasharray=\"1.5 2\" d=\"M"));
    QVERIFY(paper.contains("за поверхностью</title>"));
    QCOMPARE(render({"--view", "-60,30", "--style", "print", "-o", "seen.svg"}).exitCode, 0);
    QVERIFY(!contents(folder.filePath("seen.svg")).contains("за поверхностью"));
    QVERIFY(contents(folder.filePath("screen.pdf")).startsWith("%PDF-"));
}

// A full turn from --view's azimuth at its elevation: frame k the picture drawn k/N of a turn
// on, pixel for pixel, so that the loop comes back to the start.
void RenderTest::spinsAreFullTurnsAboutOz() {
    // Six frames from azimuth 30 are 60 degrees apart: 30, 90, 150, 210, 270 and 330. The next
    // would be 390, the first again, so the full turn must not be stored as a frame of its own.
    constexpr int kFrames = 6;
    const QString gif = folder.filePath("spin.gif");
    const Run run = render({"--view", "30,20", "--hidden", "--spin", "--frames",
                            QString::number(kFrames), "-o", gif});
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.exitCode, 0);
    QImageReader reader(gif);
    QCOMPARE(reader.imageCount(), kFrames);
    for (int k = 0; k < kFrames; ++k) {
        const QImage frame = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(frame.size(), QSize(500, 500));
        // The delay is in milliseconds and belongs to the frame just read, so it has to be asked
        // for after read().
        QCOMPARE(reader.nextImageDelay(), 40);
        saddleplot::OffscreenWindow window;
        // Draws the same view in this process with the library, hidden lines included, as the
        // reference for the frame.
        window.setView({saddleplot::ViewAngles{30 + 360.0 * k / kFrames, 20}, true});
        saddleplot::GRAFIC(window, '.');
        int differing = 0;
        for (int row = 0; row < 500; ++row)
            for (int column = 0; column < 500; ++column)
                differing += (frame.pixel(column, row) & 0xFFFFFF) !=
                             window.raster()->pixel(column, row);
        QCOMPARE(differing, 0);
    }
}

// Makes an application without a GUI, enough for images and processes here; the renderer runs in
// processes of its own. The slots defined below still belong to the run, since the class declares
// them above.
QTEST_GUILESS_MAIN(RenderTest)
// A run of several jobs prints their lines in one order, whatever the order typed: the view, the
// pixels, then the picture or the section told, and writes its one file after them.
void RenderTest::linesComeInTheirOrderBeforeTheFile_data() {
    // Each line of output is recognised by one key that the other lines of the row lack: "matrix"
    // for the view, "column" for a pixel, "families" for the picture, "centerInSpace" for the
    // section and "normal" for the plane.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("keys"); // a key of each line, in order
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("startsWith");

    // Typed as description, pixel, view, pixel, but expected as view, two pixels, description, so
    // output in the order typed would fail. The file's first bytes show that the picture was
    // written too.
    QTest::newRow("the picture") << QStringList{"--describe",      "--at", "410,15",
                                                "--describe-view", "--at", "5,5"}
                                 << QStringList{"matrix", "column", "column", "families"}
                                 << "picture.png" << QByteArray("\x89PNG");
    QTest::newRow("a section's view")
        << QStringList{"--at", "410,15", "--section", "z=-0.5", "--describe", "--describe-view"}
        << QStringList{"matrix", "column", "centerInSpace"} << "view.svg" << QByteArray("<?xml");
    // An animation and a description in one run: the plane is told once, not once for each frame.
    QTest::newRow("a plane swept")
        << QStringList{"--describe", "--sweep", "D",        "--frames",
                       "2",          "--plane", "1,1,-1,0", "--describe-view"}
        << QStringList{"matrix", "normal"} << "sweep.gif" << QByteArray("GIF89a");
}

void RenderTest::linesComeInTheirOrderBeforeTheFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, keys);
    QFETCH(QString, file);
    QFETCH(QByteArray, startsWith);
    // The output file comes last in the arguments and has a bare name, so it lands in the shared
    // folder.
    const Run run = render(arguments << "-o" << file);
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.standardOutput.split('\n');
    QCOMPARE(lines.size(), keys.size() + 1); // and the end of the last line
    for (qsizetype k = 0; k < keys.size(); ++k)
        QVERIFY2(QJsonDocument::fromJson(lines[k]).object().contains(keys[k]),
                 lines[k].constData());
    QVERIFY(contents(folder.filePath(file)).startsWith(startsWith));
}

#include "render_test.moc"
