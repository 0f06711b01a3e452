// saddleplot-render --worksheet as a teacher runs it: the set's JSON, its answers against
// formulas written here, the key's text and the Moodle quiz, and the options it refuses.
#include "file_text.h"
#include "renderer_process.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

// Runs the renderer's --worksheet mode as a separate process and checks what comes back. The JSON
// of --describe is the reference: its answers are held against formulas worked out here and
// against the renderer's own single answers, then the key's text and the quiz's XML are held
// against that JSON. Those last two checks describe the set in a second run, so they rest on a
// seed giving the same set again, which aSeedGivesOneSet checks. All runs share one temporary
// folder, where files stay from test to test.
class WorksheetTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot named with _data first to fill a table, then runs the slot of the plain
    // name once for each row. A column's name and type must match what QFETCH asks for.
    void usageErrors_data();
    void usageErrors();
    void aSeedGivesOneSet();
    void aSeedReadsWithWhiteSpaceAround_data();
    void aSeedReadsWithWhiteSpaceAround();
    void answersAreTheSectionsFormulasGive();
    void answersAreTheRenderersOwn_data();
    void answersAreTheRenderersOwn();
    void theKeyHoldsEveryAnswer();
    void theQuizHoldsTheSetsNumbers_data();
    void theQuizHoldsTheSetsNumbers();

private:
    using Run = RendererRun;
    Run render(const QStringList& arguments);
    QJsonObject describe(const QStringList& arguments);
    // One folder for the test object's whole life, not one for each test or row. A file name that
    // a test expects to be absent must therefore not be written by another.
    QTemporaryDir folder;
};

WorksheetTest::Run WorksheetTest::render(const QStringList& arguments) {
    // Files named without a path, such as "set.pdf", land in this folder, where the tests read
    // them back.
    return runRenderer(arguments, folder.path());
}

QJsonObject WorksheetTest::describe(const QStringList& arguments) {
    // A failed run only warns here, and output that is no JSON object gives an empty one. Two
    // failed runs would thus compare equal, so callers also check something an empty object cannot
    // have, such as the seed or the number of variants.
    const Run run = render(arguments + QStringList{"--describe"});
    if (run.exitCode != 0)
        qWarning() << run.standardError;
    return QJsonDocument::fromJson(run.standardOutput).object();
}

namespace {

// Seven kinds, the count answersAreTheSectionsFormulasGive expects of each variant. The kinds
// rulings, vertical and tangent are not among them; data rows below ask for those by name.
const QStringList kAllKinds{"--questions", "x,y,z-above,z-saddle,z-below,elements,surface"};

// A field's text read with the decimal comma.
double number(const QJsonValue& text) {
    return QString(text.toString()).replace(',', '.').toDouble();
}

bool near(double value, double expected) {
    // The tolerance is relative above 1 and absolute below: 250 may be off by 2.5e-10, while an
    // expected 0 still allows 1e-12, where a purely relative bound would allow nothing.
    return std::abs(value - expected) <= 1e-12 * std::max(1.0, std::abs(expected));
}

// Blanks collapsed, no-break ones too, so that a line wrapped in the PDF still reads as one.
QString collapsed(QString text) {
    // simplified() also turns line and page breaks into single blanks and trims both ends. Texts
    // to be compared must both pass through here.
    return text.replace(QChar(0x00A0), ' ').simplified();
}

} // namespace

void WorksheetTest::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    // A part of the message is enough: the row passes when standard error contains it.
    QTest::addColumn<QString>("says");

    // This row and the next stand just outside the range 1 ... 60; other tests below run sets of 1
    // and of 60.
    QTest::newRow("no variants") << QStringList{"--worksheet", "0", "-o", "s.pdf"}
                                 << "--worksheet takes a count within 1 ... 60";
    QTest::newRow("too many variants")
        << QStringList{"--worksheet", "61", "-o", "s.pdf"} << "--worksheet takes a count";
    QTest::newRow("count that is no number")
        << QStringList{"--worksheet", "x", "-o", "s.pdf"} << "--worksheet takes a count";
    QTest::newRow("negative seed")
        << QStringList{"--worksheet", "2", "--seed", "-1", "-o", "s.pdf"} << "--seed takes";
    // This is 2^64, one more than the highest seed, which aSeedGivesOneSet takes.
    QTest::newRow("seed beyond 64 bits")
        << QStringList{"--worksheet", "2", "--seed", "18446744073709551616", "-o", "s.pdf"}
        << "--seed takes";
    // Refused with the sign as the very first character, though " +7", with a blank before the
    // plus, is accepted by aSeedReadsWithWhiteSpaceAround.
    QTest::newRow("seed with a sign first")
        << QStringList{"--worksheet", "2", "--seed", "+5", "-o", "s.pdf"} << "--seed takes";
    QTest::newRow("seed after a no-break space")
        << QStringList{"--worksheet", "2", "--seed", "\u00a05", "-o", "s.pdf"} << "--seed takes";
    // White space is taken around the number, not inside it.
    QTest::newRow("two seeds") << QStringList{"--worksheet", "2", "--seed", "5 5", "-o", "s.pdf"}
                               << "--seed takes";
    QTest::newRow("unknown kind") << QStringList{"--worksheet", "2",  "--questions",
                                                 "x,w",         "-o", "s.pdf"}
                                  << "--questions takes";
    QTest::newRow("not a PDF") << QStringList{"--worksheet", "2", "-o", "s.png"}
                               << "--worksheet writes a PDF";
    QTest::newRow("no output") << QStringList{"--worksheet", "2"} << "--worksheet writes a PDF";
    QTest::newRow("key not a PDF")
        << QStringList{"--worksheet", "2", "-o", "s.pdf", "--key", "k.txt"} << "--key writes";
    // Both options name s.pdf, so the key would overwrite the pages.
    QTest::newRow("key over the set")
        << QStringList{"--worksheet", "2", "-o", "s.pdf", "--key", "s.pdf"} << "the same file";
    QTest::newRow("quiz not XML") << QStringList{"--worksheet", "2",        "-o",
                                                 "s.pdf",       "--moodle", "q.pdf"}
                                  << "--moodle writes";
    QTest::newRow("describe and a file")
        << QStringList{"--worksheet", "2", "--describe", "-o", "s.pdf"} << "prints the set";
    QTest::newRow("a separator numbers cannot take")
        << QStringList{"--worksheet", "2", "--sep", "e", "-o", "s.pdf"} << "--sep . or --sep ,";
    QTest::newRow("a field of its own")
        << QStringList{"--worksheet", "2", "--a", "2", "-o", "s.pdf"} << "not --a";
    QTest::newRow("seed without a worksheet")
        << QStringList{"--seed", "2", "-o", "s.pdf"} << "--seed needs --worksheet";
    QTest::newRow("key without a worksheet")
        << QStringList{"--key", "k.pdf", "-o", "s.pdf"} << "--key needs --worksheet";
}

void WorksheetTest::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    const Run run = render(arguments);
    // Exit code 2 stands for wrong usage, which tells a refusal from a run that failed for another
    // reason.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.standardError.contains(says), qPrintable(run.standardError));
    // A refusal must come before anything is written. The folder is shared, so a row that left
    // s.pdf behind would fail the rows after it too, and no other test here may use that name for
    // its output.
    QVERIFY(!QFile::exists(folder.filePath("s.pdf")));
}

void WorksheetTest::aSeedGivesOneSet() {
    const QStringList set{"--worksheet", "30", "--seed", "2027"};
    const QJsonObject first = describe(set);
    // The whole JSON is compared, so the order of variants and questions has to repeat as well as
    // their numbers.
    QCOMPARE(first, describe(set));
    // Also rules out that the two sets were equal only because both runs failed and gave empty
    // objects.
    QCOMPARE(first["seed"].toInteger(), 2027);
    // No --sep was given, so this is the separator a set has by default.
    QCOMPARE(first["sep"].toString(), ",");
    const QJsonArray variants = first["variants"].toArray();
    QCOMPARE(variants.size(), 30);
    QSet<QString> surfaces;
    for (const QJsonValue& variant : variants) {
        const QJsonObject fields = variant["fields"].toObject();
        QStringList numbers;
        for (const char* name : {"a", "b", "x0", "y0", "z0"})
            numbers << fields[name].toString();
        // The five texts are joined with a blank so that neighbouring fields cannot run together:
        // "1 12" and "11 2" stay two surfaces.
        surfaces.insert(numbers.join(' '));
    }
    QCOMPARE(surfaces.size(), 30); // no two variants of one surface
    QVERIFY(first != describe({"--worksheet", "30", "--seed", "2028"}));
    // The whole range of seeds is taken.
    QCOMPARE(describe({"--worksheet", "1", "--seed", "18446744073709551615"})["seed"].toVariant(),
             QVariant(18446744073709551615ULL));
}

// White space of any ASCII kind around a seed, and a + after it, as a script may pass them.
void WorksheetTest::aSeedReadsWithWhiteSpaceAround_data() {
    QTest::addColumn<QString>("seed");

    QTest::newRow("blanks") << " 7 ";
    QTest::newRow("line breaks") << "\n7\r\n";
    QTest::newRow("a tab and a form feed") << "\t7\f";
    QTest::newRow("a plus after a blank") << " +7";
    QTest::newRow("zeros before it") << "007";
}

void WorksheetTest::aSeedReadsWithWhiteSpaceAround() {
    QFETCH(QString, seed);
    const QJsonObject set = describe({"--worksheet", "2", "--seed", seed});
    // Checked before the sets are compared: two failed runs would give equal empty objects, but
    // their seed would read as 0.
    QCOMPARE(set["seed"].toInteger(), 7);
    QCOMPARE(set, describe({"--worksheet", "2", "--seed", "7"}));
}

// Every question of large sets, against the section's geometry written out here: a level z = c
// cuts (x − x0)²/(a²h) − (y − y0)²/(b²h) = 1 with h = c − z0, the real axis ∥ Oy below the
// saddle, the lines y − y0 = ±(b/a)(x − x0) at h = 0; x = c the parabola with vertex
// (y0; z0 + (c − x0)²/a²) and coefficient −1/b²; y = c the one with vertex
// (x0; z0 − (c − y0)²/b²) and coefficient 1/a².
void WorksheetTest::answersAreTheSectionsFormulasGive() {
    // Three seeds of 60 variants, the most a set takes, with seven questions each: 1260 answers.
    for (const char* seed : {"1", "99", "123456789"}) {
        const QJsonObject set =
            describe(QStringList{"--worksheet", "60", "--seed", seed} + kAllKinds);
        const QJsonArray variants = set["variants"].toArray();
        QCOMPARE(variants.size(), 60);
        for (const QJsonValue& variant : variants) {
            const QJsonObject f = variant["fields"].toObject();
            const double a = number(f["a"]), b = number(f["b"]), x0 = number(f["x0"]),
                         y0 = number(f["y0"]), z0 = number(f["z0"]);
            const QJsonArray questions = variant["questions"].toArray();
            QCOMPARE(questions.size(), 7);
            for (const QJsonValue& question : questions) {
                const QJsonObject answer = question["answer"].toObject();
                const QJsonArray args = question["args"].toArray();
                const QString kind = question["kind"].toString();
                // Shown only when a check fails, to tell which of the many questions it was.
                const QString context = kind + " " + answer["text"].toString();
                if (kind == "surface") {
                    QVERIFY(args.isEmpty());
                    // Compared without near: the saddle is given, not computed, so it must be the
                    // very numbers the fields' texts read as.
                    QCOMPARE(answer["saddle"].toArray(), (QJsonArray{x0, y0, z0}));
                    continue;
                }
                QCOMPARE(args.size(), 2);
                QCOMPARE(args[0].toString(), "--section");
                const QString plane = args[1].toString().left(1);
                // The option's value is the plane's letter, one character more and the level:
                // "z=1,5" gives plane "z" and c = 1.5.
                const double c = number(args[1].toString().mid(2));
                QCOMPARE(answer["plane"].toString(), plane);
                QVERIFY2(near(answer["value"].toDouble(), c), qPrintable(context));
                if (plane == "z") {
                    // Both numbers are read from decimal text by the same function, so a level
                    // written like z0 gives exactly 0 and the comparisons with 0 below need no
                    // tolerance.
                    const double h = c - z0;
                    if (kind == "z-above")
                        QVERIFY(h > 0);
                    if (kind == "z-below")
                        QVERIFY(h < 0);
                    // Holds both ways: z-saddle lies at the saddle's level, and no other question
                    // with a z plane does, an "elements" one included.
                    QCOMPARE(h == 0, kind == "z-saddle");
                    if (h == 0) {
                        QCOMPARE(answer["kind"].toString(), "line-pair");
                        // The slope of the rising line comes first: a = 2 and b = 3 give 1.5.
                        QVERIFY(near(answer["slopes"][0].toDouble(), b / a));
                        continue;
                    }
                    QCOMPARE(answer["kind"].toString(), "hyperbola");
                    const double alongX = a * a * std::abs(h), alongY = b * b * std::abs(h);
                    // aSquared belongs to the real axis, so the two swap with the sign of h. With
                    // a = 2, b = 3 and h = −1, alongX is 4 and alongY is 9, and the answer must
                    // have aSquared 9 and bSquared 4.
                    QVERIFY2(near(answer["aSquared"].toDouble(), h > 0 ? alongX : alongY),
                             qPrintable(context));
                    QVERIFY2(near(answer["bSquared"].toDouble(), h > 0 ? alongY : alongX),
                             qPrintable(context));
                    continue;
                }
                // Only the planes x = c and y = c get this far, since each z branch ends in
                // continue.
                QCOMPARE(answer["kind"].toString(), "parabola");
                const QJsonArray vertex = answer["vertex"].toArray();
                // For x = 3 with x0 = 0, z0 = 1 and a = 2 the vertex is at height 1 + 9/4 = 3.25.
                // The term is subtracted for y = c, as the surface falls away from the saddle
                // along Oy.
                const double height = plane == "x" ? z0 + (c - x0) * (c - x0) / (a * a)
                                                   : z0 - (c - y0) * (c - y0) / (b * b);
                QVERIFY2(near(vertex[0].toDouble(), plane == "x" ? y0 : x0), qPrintable(context));
                QVERIFY2(near(vertex[1].toDouble(), height), qPrintable(context));
                QVERIFY2(near(answer["coefficient"].toDouble(),
                              plane == "x" ? -1 / (b * b) : 1 / (a * a)),
                         qPrintable(context));
            }
        }
    }
}

void WorksheetTest::answersAreTheRenderersOwn_data() {
    QTest::addColumn<QStringList>("set");
    QTest::newRow("sections across the axes")
        << QStringList{"--worksheet", "3", "--seed", "5"} + kAllKinds;
    QTest::newRow("planes at any angle, --plane and --tangent") << QStringList{
        "--worksheet", "3", "--seed", "5", "--questions", "rulings,vertical,tangent"};
    // Repeats the kinds with the other separator, so that the fields and the options' numbers are
    // written and read back with a point.
    QTest::newRow("planes at any angle with the decimal point") << QStringList{
        "--worksheet", "3", "--seed", "6", "--sep", ".", "--questions", "vertical,tangent,rulings"};
}

// Each answer is what the renderer prints for the variant's fields and the question's options.
void WorksheetTest::answersAreTheRenderersOwn() {
    QFETCH(QStringList, set);
    const QJsonObject described = describe(set);
    QCOMPARE(described["variants"].toArray().size(), 3);
    for (const QJsonValue& variant : described["variants"].toArray()) {
        // The fields' texts are written with the set's separator, so the run that reads them has
        // to be told the same one.
        QStringList fields{"--sep", described["sep"].toString()};
        const QJsonObject f = variant["fields"].toObject();
        // Each key of the JSON object is an option's name without its dashes: "x0" becomes --x0.
        for (auto field = f.begin(); field != f.end(); ++field)
            fields << "--" + field.key() << field.value().toString();
        for (const QJsonValue& question : variant["questions"].toArray()) {
            // A fresh copy for each question, so that one question's options do not stay for the
            // next.
            QStringList args = fields;
            for (const QJsonValue& arg : question["args"].toArray())
                args << arg.toString();
            // Here --describe runs without --worksheet and describes a single picture. The objects
            // must be equal as a whole, texts and numbers alike, with no tolerance.
            QCOMPARE(describe(args), question["answer"].toObject());
        }
    }
}

void WorksheetTest::theKeyHoldsEveryAnswer() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QStringList set = QStringList{"--worksheet", "12", "--seed", "31"} + kAllKinds;
    QCOMPARE(render(set + QStringList{"-o", "set.pdf", "--key", "key.pdf"}).exitCode, 0);
    const QString key = collapsed(pdfText(folder.filePath("key.pdf")));
    const QString pages = collapsed(pdfText(folder.filePath("set.pdf")));
    QVERIFY(!key.isEmpty() && !pages.isEmpty());
    // Described by a further run, which matches the PDFs written above because options and seed
    // are the same.
    for (const QJsonValue& variant : describe(set)["variants"].toArray()) {
        for (const QJsonValue& question : variant["questions"].toArray()) {
            QVERIFY(pages.contains(collapsed(question["text"].toString())));
            const QJsonObject answer = question["answer"].toObject();
            // A section's answer: its equation, or all its lines where its elements are asked.
            QStringList lines = answer["text"].toString().split('\n');
            if (question["kind"] == "surface") {
                lines = QStringList{answer["surface"].toString()};
                // To be named by its picture: its equation is on no variant's page.
                QVERIFY(!pages.contains(collapsed(lines.front())));
            } else if (question["kind"] != "elements")
                lines = lines.mid(0, 1);
            for (const QString& line : lines)
                QVERIFY2(key.contains(collapsed(line)), qPrintable(line));
        }
    }
    // The same seed writes the same text; the key follows the pages in one file without --key.
    QCOMPARE(render(set + QStringList{"-o", "again.pdf"}).exitCode, 0);
    const QString both = collapsed(pdfText(folder.filePath("again.pdf")));
    // The page break between the two parts collapses to one blank, as any white space does, hence
    // the single blank in the join.
    QCOMPARE(both, pages + " " + key);
}

void WorksheetTest::theQuizHoldsTheSetsNumbers_data() {
    QTest::addColumn<QStringList>("set");
    // Needed for the count of names, and given by hand because the default kinds are not listed in
    // the options.
    QTest::addColumn<int>("questions"); // of a variant
    QTest::newRow("the default kinds") << QStringList{"--worksheet", "10", "--seed", "8"} << 6;
    QTest::newRow("planes at any angle")
        << QStringList{"--worksheet", "10",          "--seed",
                       "8",           "--questions", "rulings,vertical,tangent"}
        << 3;
}

void WorksheetTest::theQuizHoldsTheSetsNumbers() {
    QFETCH(QStringList, set);
    QFETCH(int, questions);
    QCOMPARE(render(set + QStringList{"-o", "set.pdf", "--moodle", "quiz.xml"}).exitCode, 0);
    const QJsonArray variants = describe(set)["variants"].toArray();
    QXmlStreamReader xml(contents(folder.filePath("quiz.xml")));
    QStringList categories, names;
    QList<QList<double>> blanks; // each cloze question's numbers, in order
    int pictures = 0;
    // Keeps the type of the question last entered, so that the text elements met inside it can be
    // told apart.
    QString type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"question") {
            type = xml.attributes().value("type").toString();
        } else if (xml.name() == u"name") {
            // A name wraps its words in a text element of its own. Stepping into it here keeps
            // those words from reaching the text branch below, where they would be taken for a
            // category or a question.
            xml.readNextStartElement();
            names << xml.readElementText();
        } else if (xml.name() == u"text") {
            const QString text = xml.readElementText();
            if (type == "category")
                categories << text;
            if (type != "cloze" || !text.contains("{1:")) // not its feedback
                continue;
            // Added before the numbers are looked for, so a question whose blanks are not
            // numerical still holds its place with an empty list, and the index used below stays
            // in step.
            blanks.append(QList<double>());
            // Takes the value from blanks of weight 1 with tolerance 0.001:
            // "{1:NUMERICAL:=2.25:0.001}" gives 2.25. Numbers here have a decimal point, though
            // the set itself is written with commas.
            static const QRegularExpression numerical(R"(\{1:NUMERICAL:=([^:]+):0\.001\})");
            for (const auto& match : numerical.globalMatch(text))
                blanks.last() << match.captured(1).toDouble();
        } else if (xml.name() == u"file") {
            QImage picture;
            // The picture is embedded as base64 text; decoding it proves that it is a whole PNG.
            QVERIFY(picture.loadFromData(QByteArray::fromBase64(xml.readElementText().toLatin1()),
                                         "PNG"));
            ++pictures;
        }
    }
    // The loop also ends at a parse error, so without this a quiz cut short would go on to the
    // counts below.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(categories.size(), variants.size());
    QCOMPARE(pictures, variants.size());
    // With ten variants of six questions that is 70 names.
    QCOMPARE(names.size(), variants.size() * (1 + questions)); // a description, then questions
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    // Runs over the cloze questions in the file's order, which must be the order of variants and
    // questions in the JSON.
    qsizetype at = 0;
    for (const QJsonValue& variant : variants) {
        const QJsonObject f = variant["fields"].toObject();
        for (const QJsonValue& question : variant["questions"].toArray()) {
            const QJsonObject answer = question["answer"].toObject();
            // value() gives an empty list past the end, so a quiz with too few questions fails a
            // check instead of reading out of range.
            const QList<double> numbers = blanks.value(at++);
            const QString kind = answer["kind"].toString();
            QList<double> expected;
            if (question["kind"] == "rulings") {
                // x/a ∓ y/b = k from the saddle, through the point --tangent names.
                const QStringList point = question["args"][1].toString().split(';');
                // With the saddle at (1; 1), a = 2, b = 1 and the point (3; 2), s and w are both
                // 1, so the two constants are 0 and 2. They are computed here, hence near.
                const double s = (number(point[0]) - number(f["x0"])) / number(f["a"]);
                const double w = (number(point[1]) - number(f["y0"])) / number(f["b"]);
                QCOMPARE(numbers.size(), 2);
                QVERIFY(near(numbers[0], s - w) && near(numbers[1], s + w));
                continue;
            }
            if (question["kind"] == "tangent") {
                const QJsonArray plane = answer["plane"].toArray();
                // The plane's coefficients are fixed only up to a factor; with the third at −1 the
                // other three can be asked for as they stand.
                QCOMPARE(plane[2].toDouble(), -1.0);
                expected << plane[0].toDouble() << plane[1].toDouble() << plane[3].toDouble();
            } else if (question["kind"] == "vertical") {
                // For another curve the list stays empty: such a question must have no numerical
                // blank.
                if (kind == "parabola")
                    expected << answer["parameter"].toDouble();
            } else if (question["kind"] == "elements") {
                // An "elements" answer is a parabola or a hyperbola too but asks for other
                // numbers, so the question's kind is tested before the curve's.
                if (kind == "parabola")
                    for (const QJsonValue& v : answer["vertexInSpace"].toArray())
                        expected << v.toDouble();
                else
                    expected << answer["semiAxesByRole"]["real"].toDouble()
                             << answer["semiAxesByRole"]["imaginary"].toDouble()
                             << answer["asymptoteSlopes"][0].toDouble();
            } else if (kind == "parabola") {
                // The blank takes the positive denominator, not the coefficient: −0.25 gives 4.
                expected << answer["vertex"][1].toDouble()
                         << 1 / std::abs(answer["coefficient"].toDouble());
            } else if (kind == "hyperbola") {
                expected << answer["aSquared"].toDouble() << answer["bSquared"].toDouble();
            } else {
                // What is left is the pair of lines through the saddle, asked by its first slope
                // alone.
                expected << answer["slopes"][0].toDouble();
            }
            QCOMPARE(numbers, expected);
        }
    }
    // The other half of the check in step: no cloze question may be left that the JSON does not
    // have.
    QCOMPARE(at, blanks.size());
}

// Starts a QCoreApplication, so the test runs without a display; decoding a QImage needs no more.
QTEST_GUILESS_MAIN(WorksheetTest)
#include "worksheet_test.moc"
