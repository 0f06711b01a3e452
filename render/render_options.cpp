// saddleplot-render's command line: its options parsed with QCommandLineParser into the
// picture's settings and its jobs, each job read by a small reading of its own, or a usage
// reply. Renderer (QtGui, no widgets).
#include "render_options.h"

#include "rulings.h"
#include "variant_fields.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace saddleplot {

namespace {

// What --sweep takes to move the D of --plane.
const QString kSweepOfD = QStringLiteral("D");

// --rulings asks for lines: none is the option left out.
constexpr std::int32_t kFewestRulings = 1;

// Each field's option is named as the worksheets' JSON names the field, so that a variant's
// fields can be typed back as options.
struct FieldOption {
    Field field;
    const char* description;
    // Worked out from the field above it, so the rows of the table leave it out. Members are
    // initialised in the order they are declared, so this one must stay after the field it reads.
    const char* name = parameterName(field);
};

// A row gives both the option that is registered and the field its text goes to, so a field added
// here is parsed, listed in the help and passed on without further code. The order of the rows is
// the order in the help and in the texts handed to the window.
constexpr std::array kFieldOptions{
    FieldOption{Field::Edit1, "field \"a = \""},
    FieldOption{Field::Edit2, "field \"b = \""},
    FieldOption{Field::Edit3, "field \"x0 = \""},
    FieldOption{Field::Edit4, "field \"y0 = \""},
    FieldOption{Field::Edit5, "field \"z0 = \""},
    FieldOption{Field::Edit6, "field \"x = \" (the bounding plane x = p)"},
    FieldOption{Field::Edit7, "field \"z = \" (the lower plane z = q)"},
    FieldOption{Field::Edit8, "planes across Ox (field \"по оси Ox\", start-up 41)"},
    FieldOption{Field::Edit9, "planes across Oz (field \"по оси Oz\", start-up 40)"},
};

struct CheckOption {
    const char* name;
    Option option;
    // The state the switch puts the check box into when it is given, not the state at start-up:
    // --no-z0 carries false because naming it unchecks the box. A switch left out changes nothing.
    bool checked;
    const char* description;
};

constexpr std::array kCheckOptions{
    CheckOption{"axes", Option::CheckBox1, true, "check \"Оси\" (draw the unit axes)"},
    CheckOption{"no-z0", Option::CheckBox2, false, "uncheck \"z = z0\" (its lines in green)"},
    CheckOption{"inv", Option::CheckBox3, true,
                "check \"inv\" (the background becomes transparent)"},
};

struct PaletteName {
    const char* name;
    PaletteChoice palette;
};

// The names are matched exactly, capitals included, and the same rows supply the list shown when
// an unknown name is refused, so the message cannot fall behind the table.
constexpr std::array kPaletteNames{
    PaletteName{"standard", PaletteChoice::Standard},
    PaletteName{"cvd", PaletteChoice::ColourBlind},
};

struct StyleName {
    const char* name;
    PictureStyle style;
};

constexpr std::array kStyleNames{
    StyleName{"screen", PictureStyle::Screen},
    StyleName{"print", PictureStyle::Print},
};

// Takes the place of the first line of the parser's help text in helpText(), so it must stay a
// single line without a line break of its own.
const char* const kUsage = "Usage: saddleplot-render [options] -o FILE | --at COLUMN,ROW";

QString description() {
    return "Draws z = (x - x0)^2/a^2 - (y - y0)^2/b^2 + z0 as the saddleplot window does and\n"
           "writes the " +
           QString::number(kPlotSize) + " x " + QString::number(kPlotSize) +
           " picture: PNG, exactly the window's pixels, or the same curves as\n"
           "exact arcs in SVG or PDF; --style print puts any of them on white paper with a "
           "caption\n"
           "and a legend. Every value is the text typed into the field; fields\n"
           "left out keep the window's start-up texts and empty ones are filled in. With --at it\n"
           "tells, as a line of JSON, which curve painted a pixel, and what that curve is.";
}

// A raw string, so the backslashes that continue a shell command are printed as they stand. Its
// first character is a line break, which separates this text from the parser's help in front of
// it.
const char* const kEpilogue = R"(
Exit status:
  0  the picture is written, the readouts printed
  1  the values were rejected (the window's message or the error is printed on
     standard error), or the picture could not be written
  2  wrong usage

Examples:
  saddleplot-render --a 2 --b 1.5 --p 3 --q=-4 --axes -o saddle.png
      a = 2, b = 1.5, x = 3, z = -4 and the unit axes, into saddle.png
  saddleplot-render --inv -o - | display -
      the start-up picture on a see-through background, shown at once
  saddleplot-render --palette cvd -o worksheet.pdf
      the start-up picture as lines, in colours for colour-blind eyes
  saddleplot-render --style print --sep , -o worksheet.svg
      on white paper, each family in its own grey and line style, the equation,
      the bounding planes and a legend under the picture
  saddleplot-render --a 2 --x0 1 --z0 0.5 --p 4 --q=-2 --sweep z --seconds 8 \
      -o slides.gif
      for a slide: the level from z = -2 up through the pair of lines to the top
      and back, eight seconds a loop
  saddleplot-render --rulings 6 -o rulings.png
      six straight lines of each family over the start-up picture
  saddleplot-render --plane 1,1,-1,0.5 --describe
      {"plane":[1,1,-1,0.5],"kind":"hyperbola",...} what the plane x + y - z = 0.5 cuts
  saddleplot-render --at 410,15 --at 250,175
      {"column":410,"row":15,"colour":"#00ffff","section":{"family":"parabola",...}}
      one line for each pixel: its colour, and the curve that painted it (or null)
  saddleplot-render --view -60,30 --hidden -o turned.png
      seen from azimuth -60 and 30 degrees above, what the surface hides left out
  saddleplot-render --view -60,30 --spin -o turn.gif
      a full turn about Oz, a frame every 5 degrees
  saddleplot-render --describe
      {"text":"Гиперболический параболоид z = x² − y² …","families":[…]}
      the picture told in words, with its families' counts and ranges
  saddleplot-render --worksheet 30 --seed 2027 -o set.pdf --key key.pdf \
      --moodle quiz.xml
      thirty variants of a saddle with its sections to find, a page each, their
      key in key.pdf and the same set as a Moodle quiz
  saddleplot-render --worksheet 30 --seed 2027 --describe
      {"seed":2027,"variants":[{"number":1,"fields":{"a":"2",...},...}],"sep":","}
  saddleplot-render --section z=-0.5 --sound -o section.wav
      the section heard: left to right in 2 s, higher is higher (200 ... 1000 Hz)
)";

// "a", "a or b", "a, b or c"; with `lastJoin` ", ", "a, b, c".
QString listed(const QStringList& items, const char* lastJoin = " or ") {
    QString list;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // The join goes before each item but the first, and the last item gets the special one.
        // For three items, index 1 gets ", " and index 2 gets lastJoin, which makes "a, b or c".
        // One item comes back alone, and an empty list gives an empty text.
        if (i > 0)
            list += i + 1 == items.size() ? lastJoin : ", ";
        list += items[i];
    }
    return list;
}

// The names of a table's rows: the palettes, the styles.
template <class Names> QStringList namesOf(const Names& names) {
    // Works for a table whose rows have a member called name. The names come in table order, which
    // is then the order in the usage messages.
    QStringList list;
    for (const auto& row : names)
        list << QString::fromUtf8(row.name);
    return list;
}

// ".png, .svg or .pdf"
QString extensionList() {
    QStringList extensions;
    for (PictureFormat format : kPictureFormats)
        extensions << QStringLiteral(".") + extensionOf(format);
    return listed(extensions);
}

// Standard output has no extension to go by, so "-" is settled first and means PNG. For other
// names the extension decides, and none tells readViewFile to word the refusal.
std::optional<PictureFormat> formatOf(const QString& outputFile) {
    if (outputFile == kStandardOutput)
        return PictureFormat::Png;
    return pictureFormatOf(outputFile);
}

// "A,B": the two texts either side of one comma, without the blanks around them.
std::optional<std::array<QString, 2>> twoParts(const QString& text) {
    // Empty parts are kept by the split, so "410," still counts as two parts. Its empty second
    // text is refused later, when the caller fails to read a number from it. "1,2,3" makes three
    // parts and is refused here.
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    return std::array{parts[0].trimmed(), parts[1].trimmed()};
}

// "410,15": a pixel of the picture, both within 0 ... 499.
std::optional<ReadoutJob> pixelOf(const QString& text) {
    const auto parts = twoParts(text);
    if (!parts)
        return std::nullopt;
    // A text that is no number reads as 0, which is also a good coordinate. Without these two
    // flags "a,b" would pass as the pixel 0,0.
    bool columnRead = false, rowRead = false;
    const ReadoutJob pixel{(*parts)[0].toInt(&columnRead), (*parts)[1].toInt(&rowRead)};
    // The upper bound is exclusive: with a plot size of 500, 499 is inside and 500 is not. The
    // message in readReadouts prints the same limit as the plot size less one.
    const auto inside = [](int coordinate) { return coordinate >= 0 && coordinate < kPlotSize; };
    if (!columnRead || !rowRead || !inside(pixel.column) || !inside(pixel.row))
        return std::nullopt;
    return pixel;
}

// "-60,30": an azimuth and an elevation in degrees, finite, the elevation within -90 ... 90
// (kSteepestElevation).
std::optional<ViewAngles> anglesOf(const QString& text) {
    const auto parts = twoParts(text);
    if (!parts)
        return std::nullopt;
    bool azimuthRead = false, elevationRead = false;
    // These numbers are read with a decimal point whatever the locale or --sep says, which also
    // leaves the comma free to part the two angles.
    const ViewAngles angles{(*parts)[0].toDouble(&azimuthRead),
                            (*parts)[1].toDouble(&elevationRead)};
    // The reading accepts texts such as "inf" and "nan" as numbers, so the flags alone are not
    // enough. The elevation's test is written as a negated range because every comparison with a
    // NaN is false: the range then fails and the angle is refused. An infinite elevation falls
    // outside the range in the same way.
    if (!azimuthRead || !elevationRead || !std::isfinite(angles.azimuth) ||
        !(angles.elevation >= -kSteepestElevation && angles.elevation <= kSteepestElevation))
        return std::nullopt;
    return angles;
}

// "z=0.5": a plane x, y or z and the value's text, which must not be empty.
std::optional<SectionQuestion> sectionOf(const QString& text) {
    // The equals sign must be the second character, which makes the plane's name exactly one
    // letter, and at least one character must follow it. "z=0.5" has the sign at index 1 and a
    // length of 5 and passes; "z=" has a length of 2 and is refused, as is "zz=1" with the sign at
    // index 2.
    const qsizetype equals = text.indexOf(u'=');
    if (equals != 1 || text.size() < 3)
        return std::nullopt;
    const QChar name = text.at(0);
    // Only small letters are known. The last plane is wrapped in an optional because a bare
    // enumerator and nullopt have no common type, and the chain of choices would not compile
    // without it.
    const std::optional<SectionPlane> plane = name == u'x'   ? SectionPlane::X
                                              : name == u'y' ? SectionPlane::Y
                                              : name == u'z' ? std::optional(SectionPlane::Z)
                                                             : std::nullopt;
    if (!plane)
        return std::nullopt;
    // The value stays a text here, since the decimal separator is settled only when the run
    // starts. axisSection turns it into a number when the job is done.
    return SectionQuestion{*plane, text.mid(2).toStdString()};
}

// "1,0,-1,0.5" or, where the decimal mark is a comma, "1;0;-1;0,5": `count` numbers' texts.
std::optional<std::vector<std::string>> numbersOf(const QString& text, qsizetype count) {
    // One semicolon anywhere makes it the only divider, so "1;0;-1;0,5" gives four texts and the
    // last keeps its comma. Without a semicolon each comma divides: "0,5,1,0,2" becomes five texts
    // and is refused when four are asked for.
    const QStringList parts = text.split(text.contains(u';') ? u';' : u',');
    // Only the number of texts is tested. Empty texts between two dividers are counted too, and
    // whether a text is a number is found out when anyPlane parses it.
    if (parts.size() != count)
        return std::nullopt;
    std::vector<std::string> values;
    for (const QString& part : parts)
        values.push_back(part.toStdString());
    return values;
}

// "1 ... 60": a range as the help and the messages write it.
template <class Number> QString rangeText(Number fewest, Number most) {
    return QString::number(fewest) + " ... " + QString::number(most);
}

// The question kinds by the names the command line takes, in the core's order: "x, y, … or
// tangent"; with `lastJoin` ", ", "x, y, …, tangent".
QString questionKindList(const char* lastJoin = " or ") {
    QStringList names;
    for (QuestionKind kind : kQuestionKinds)
        names << QString::fromUtf8(questionKindName(kind));
    return listed(names, lastJoin);
}

// The help says the default kinds are "the first six" of the list.
static_assert(kDefaultQuestionKinds.size() == 6 &&
              std::equal(kDefaultQuestionKinds.begin(), kDefaultQuestionKinds.end(),
                         kQuestionKinds.begin()));

// --seed as the renderer has always read it, by the core's reading of a seed: besides the
// blanks and tabs that reading allows, any ASCII white space around the number, and a "+"
// after white space before it (though not first, where it reads as a sign).
std::optional<std::uint64_t> seedOf(const QString& typed) {
    // Tested on the text as typed, before the blanks are cut off. That is why "+5" is refused here
    // while " +5" goes on and loses its sign further down.
    if (typed.startsWith(u'-') || typed.startsWith(u'+'))
        return std::nullopt;
    std::string text = typed.toStdString();
    const char* const blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    // Covers an empty text as well as one made of blanks. Going on with npos as the start would
    // make substr throw std::out_of_range.
    if (first == std::string::npos)
        return std::nullopt;
    // The second argument is a length, not an end position. For " 42 " the first digit is at 1 and
    // the last at 2, so 2 + 1 - 1 = 2 characters are kept. The backward search must find
    // something, because the forward one did.
    text = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
    // The sign is dropped only when a digit follows it directly. "+ 5" or "++5" after a blank
    // keeps its sign and is left to worksheetSeed to judge.
    if (text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9')
        text.erase(0, 1);
    return worksheetSeed(text);
}

// The worksheet's options: their own block, so that the other options never see them.
struct WorksheetOptions {
    QCommandLineOption count{"worksheet",
                             "write a set of N worksheet variants, " +
                                 rangeText(kFewestVariants, kMostVariants) +
                                 ", each a saddle of its own with its questions, into -o "
                                 "FILE.pdf, then their key; numbers with the decimal comma, or "
                                 "the point with --sep .",
                             "N"};
    QCommandLineOption seed{"seed",
                            "with --worksheet: the seed, a whole number 0 ... 2^64 - 1; the same "
                            "seed gives the same set on every system (default 1)",
                            "S"};
    QCommandLineOption questions{"questions",
                                 "with --worksheet: the question kinds, separated by commas, "
                                 "among " +
                                     questionKindList(", ") + " (default the first six)",
                                 "KINDS"};
    QCommandLineOption key{"key", "with --worksheet: the key into a PDF of its own", "FILE.pdf"};
    QCommandLineOption moodle{"moodle", "with --worksheet: the same set as a Moodle XML quiz",
                              "FILE.xml"};
    // The one list of the worksheet's options: the constructor of CommandLine registers what it
    // returns, and readWorksheet goes through it to refuse an option given without --worksheet. An
    // option added to this struct has to be added here, and to the names allowed in
    // readWorksheetOnly.
    QList<QCommandLineOption> all() const { return {count, seed, questions, key, moodle}; }
};

// Every option of the command line in the order the help lists them, the parser that reads
// them, and the help and the usage errors it words.
struct CommandLine {
    CommandLine();
    // The parser holds its own copies of the options and finds them by name, so the members of
    // this struct serve as handles that spare the readers from spelling the names.
    bool isSet(const QCommandLineOption& option) const { return parser.isSet(option); }
    // For an option given several times this is its last value, and for one not given it is an
    // empty text, as none of the options has a default value. Callers that must tell "not given"
    // from "given empty" ask isSet.
    QString value(const QCommandLineOption& option) const { return parser.value(option); }
    // Whether something is printed on standard output besides a file: -o is then optional.
    bool printsLines() const { return isSet(at) || isSet(describe) || isSet(describeView); }
    QString helpText() const;
    // Status 2 marks wrong usage, and being other than 0 it also makes runRenderCommand print the
    // text on the error stream. The whole help follows the error after a blank line.
    CommandLineReply usageError(const QString& error) const {
        return CommandLineReply{2, "saddleplot-render: " + error + "\n\n" + helpText()};
    }

    QCommandLineParser parser;
    const QCommandLineOption separator{"sep", "decimal separator (default: the locale's)", "C"};
    const QCommandLineOption palette{
        "palette", "the families' colours: standard, or cvd for colour-blind eyes", "NAME"};
    const QCommandLineOption style{"style",
                                   "the file's look: screen (default), or print: white paper, "
                                   "families told apart in greyscale, a caption and a legend",
                                   "NAME"};
    const QCommandLineOption output{"o",
                                    "the picture file, in the format its extension names (" +
                                        extensionList() + "); - writes PNG to standard output",
                                    "FILE"};
    // The one option read with all its values instead of the last, so each repetition asks for
    // another pixel.
    const QCommandLineOption at{"at",
                                "tell the curve that painted this pixel of the picture, as a line "
                                "of JSON (may be repeated; -o is then optional)",
                                "COLUMN,ROW"};
    const QCommandLineOption section{
        "section",
        "the section by the plane x, y or z = VALUE (a number as the fields take it): -o "
        "writes its view in its own plane instead of the picture, --describe tells it",
        "PLANE=VALUE"};
    const QCommandLineOption describe{
        "describe",
        "print the --section's kind, canonical equation and elements as a line of JSON; "
        "without --section, the picture told in words, with its families' counts and ranges "
        "(-o is then optional)"};
    const QCommandLineOption sound{"sound",
                                   "with --section: -o FILE.wav (or - for standard output) "
                                   "gets the section heard, 2 s of 16-bit stereo at 44.1 kHz"};
    const QCommandLineOption sweep{"sweep",
                                   "write an animated GIF (-o FILE.gif) of the plane x, y or z "
                                   "moving across its range (D: the plane of --plane, its D "
                                   "moving): the picture with the section on the "
                                   "left, its view and equation on the right",
                                   "PLANE"};
    // Shared by both animations, which is why readJobs tests for a stray --frames apart from
    // --once and --seconds, which belong to the sweep alone.
    const QCommandLineOption frames{
        "frames",
        "the sweep's planes one way, " + rangeText(kFewestSweepFrames, kMostSweepFrames) +
            " (default " + QString::number(kDefaultSweepFrames) +
            "), the ends and z = z0 among them; or the spin's frames (default " +
            QString::number(kDefaultSpinFrames) + ")",
        "N"};
    const QCommandLineOption once{"once", "sweep one way only (default: there and back again)"};
    const QCommandLineOption seconds{
        "seconds",
        "the sweep's whole length, " + rangeText(kFewestSweepSeconds, kMostSweepSeconds) +
            " seconds (default " + QString::number(kSweepSecondsOneWay) + " each way)",
        "S"};
    // The surface's straight lines and the planes at any angle.
    const QCommandLineOption rulings{
        "rulings",
        "draw N straight lines of each family of the surface over the picture, " +
            rangeText(kFewestRulings, kMostRulings) +
            " (the window's \"Прямолинейные образующие\", " + QString::number(kDefaultRulings) +
            " there unless set)",
        "N"};
    const QCommandLineOption plane{
        "plane",
        "the section by the plane A*x + B*y + C*z = D (numbers as the fields take them, "
        "separated by commas, or by ; where --sep is ,): -o writes its view in its own plane "
        "instead of the picture, --describe tells it",
        "A,B,C,D"};
    const QCommandLineOption tangent{
        "tangent",
        "the section by the tangent plane at the surface's point "
        "over (X, Y), its two straight lines: -o writes its view, --describe tells it",
        "X,Y"};
    // How the picture is seen.
    const QCommandLineOption view{"view",
                                  "see the surface from azimuth AZ (degrees about Oz, from +Ox "
                                  "towards +Oy) and elevation EL (" +
                                      rangeText(-kSteepestElevation, kSteepestElevation) +
                                      ") instead of the oblique view, in every output",
                                  "AZ,EL"};
    const QCommandLineOption hidden{"hidden",
                                    "leave out what lies behind the surface (dashed in SVG and "
                                    "PDF with --style print)"};
    const QCommandLineOption describeView{
        "describe-view",
        "print the view's angles and the matrix taking (x, y, z, 1) to the column and row of a "
        "pixel's centre, as a line of JSON (-o is then optional)"};
    const QCommandLineOption spin{"spin",
                                  "write an animated GIF (-o FILE.gif) of a full turn about Oz, "
                                  "from --view's azimuth at its elevation (default -110,-20)"};
    // An ordinary option with two names. parseCommandLine answers it with a reply, so asking for
    // help does not end the process and the caller can go on to another run.
    const QCommandLineOption help{{"h", "help"}, "show this help"};
    const QCommandLineOption version{"version", "show the program's name and version"};
    const WorksheetOptions worksheet;
};

CommandLine::CommandLine() {
    // One dash or two, the value after "=" or as the next argument: "-q=-1" is "--q -1",
    // never "-q" with the text "=-1".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(description());
    // The value name "TEXT" is what makes these options take a value. The switches in the next
    // loop have none, so the argument after a switch is not swallowed by it.
    for (const FieldOption& option : kFieldOptions)
        parser.addOption({option.name, option.description, "TEXT"});
    for (const CheckOption& option : kCheckOptions)
        parser.addOption({option.name, option.description});
    // Every option asked about through isSet or value has to be in this list or in the
    // worksheet's. The parser knows only what is registered: for an unregistered option it warns
    // and answers that it was not given.
    parser.addOptions({separator, palette, style,  output,       at,      section, describe,
                       sound,     sweep,   frames, once,         seconds, rulings, plane,
                       tangent,   view,    hidden, describeView, spin,    help,    version});
    parser.addOptions(worksheet.all());
}

QString CommandLine::helpText() const {
    // QCommandLineParser names the program by the path it was started with.
    QString text = parser.helpText();
    // Only the text before the first line break is exchanged. The break itself stays, so the rest
    // of the parser's help still starts on its own line.
    text.replace(0, text.indexOf('\n'), kUsage);
    return text + kEpilogue;
}

// A usage error's text; none where the options read are good.
using Refusal = std::optional<QString>;

// --worksheet's count, seed and question kinds.
Refusal readWorksheetSet(const CommandLine& line, WorksheetRequest& request) {
    const WorksheetOptions& options = line.worksheet;
    bool read = false;
    request.count = line.value(options.count).toInt(&read);
    // The flag is needed because a text that is no number comes back as 0. The count is already
    // stored when it is tested, which does no harm: a refusal ends the reading and the request is
    // dropped.
    if (!read || request.count < kFewestVariants || request.count > kMostVariants)
        return "--worksheet takes a count within " + rangeText(kFewestVariants, kMostVariants) +
               ", not " + line.value(options.count);
    // The seed used when --seed is left out, so a plain run gives the same set as --seed 1, as the
    // help promises.
    request.seed = 1;
    if (line.isSet(options.seed)) {
        const auto seed = seedOf(line.value(options.seed));
        if (!seed)
            return "--seed takes a whole number within 0 ... " +
                   QString::number(std::numeric_limits<std::uint64_t>::max()) + ", not " +
                   line.value(options.seed);
        request.seed = *seed;
    }
    // The default kinds are used only when the option is absent. Once it is given, the list starts
    // empty and holds just what was typed.
    if (!line.isSet(options.questions)) {
        request.kinds.assign(kDefaultQuestionKinds.begin(), kDefaultQuestionKinds.end());
        return std::nullopt;
    }
    // The kinds are kept in the order typed, and a name typed twice is added twice. Blanks around
    // a name are ignored, and the first unknown name refuses the whole list.
    for (const QString& name : line.value(options.questions).split(u',')) {
        const auto kind = questionKindNamed(name.trimmed().toStdString());
        if (!kind)
            return "--questions takes " + questionKindList() + ", separated by commas, not " +
                   line.value(options.questions);
        request.kinds.push_back(*kind);
    }
    return std::nullopt;
}

// --worksheet's files: the set's PDF, its key's and its quiz's, or none with --describe.
Refusal readWorksheetFiles(const CommandLine& line, WorksheetRequest& request) {
    const WorksheetOptions& options = line.worksheet;
    const QString output = line.value(line.output);
    request.keyFile = line.value(options.key);
    request.moodleFile = line.value(options.moodle);
    request.describe = line.isSet(line.describe);
    // The set is then printed and no file is made. As the options naming files are refused here, a
    // request that describes leaves this branch with both of its file names empty.
    if (request.describe) {
        if (!output.isEmpty() || line.isSet(options.key) || line.isSet(options.moodle))
            return QStringLiteral("--worksheet with --describe prints the set: give no -o, "
                                  "--key or --moodle");
        return std::nullopt;
    }
    // This also catches a missing -o, whose value is an empty text without the ending, and "-", so
    // a worksheet's PDF does not go to standard output.
    if (!output.endsWith(".pdf", Qt::CaseInsensitive))
        return QStringLiteral("--worksheet writes a PDF: -o FILE.pdf");
    // The ending is tested only where the option was given. An absent --key has an empty value,
    // which would fail the test and make the option compulsory.
    if (line.isSet(options.key) && !request.keyFile.endsWith(".pdf", Qt::CaseInsensitive))
        return "--key writes a PDF: --key FILE.pdf, not " + request.keyFile;
    if (line.isSet(options.moodle) && !request.moodleFile.endsWith(".xml", Qt::CaseInsensitive))
        return "--moodle writes an XML file: --moodle FILE.xml, not " + request.moodleFile;
    // No test for --key being given is needed: the output is known by now to end in .pdf, so it
    // cannot equal the empty name of an absent key. The quiz ends in .xml and cannot share the
    // name either.
    if (request.keyFile == output)
        return QStringLiteral("--key and -o name the same file");
    return std::nullopt;
}

// The worksheet asked for, none where --worksheet is not given.
Refusal readWorksheet(const CommandLine& line, RenderOptions& result) {
    // --worksheet switches the other four options on. It is itself in the list gone through below,
    // but as it is known not to be set there, it is never the one complained about.
    if (!line.isSet(line.worksheet.count)) {
        for (const QCommandLineOption& option : line.worksheet.all()) {
            if (line.isSet(option))
                return "--" + option.names().constFirst() + " needs --worksheet";
        }
        return std::nullopt;
    }
    WorksheetRequest request;
    if (Refusal refusal = readWorksheetSet(line, request))
        return refusal;
    if (Refusal refusal = readWorksheetFiles(line, request))
        return refusal;
    // Stored only after both readings have succeeded, so a worksheet present in the result is a
    // complete one. Its presence is what readRequest and runRenderCommand branch on.
    result.worksheet = request;
    return std::nullopt;
}

// Each variant has its numbers and its questions their planes: nothing else is asked.
Refusal readWorksheetOnly(const CommandLine& line, RenderOptions& result) {
    // What a set takes besides its count, in the order the refusal names them.
    const QStringList allowed{"seed", "questions", "key", "moodle", "describe", "sep", "o"};
    // The parser gives the names in the order they were typed, so the message names the first
    // option that does not belong. Because the test is a list of what is allowed, a new option is
    // refused with --worksheet until it is added to that list.
    for (const QString& name : line.parser.optionNames()) {
        if (name != "worksheet" && !allowed.contains(name)) {
            QStringList options;
            // Single letters get one dash and longer names two, so the message reads "--seed" but
            // "-o".
            for (const QString& option : allowed)
                options << "-" + QString(option.size() > 1 ? "-" : "") + option;
            return "--worksheet takes only " + listed(options, " and ") + ", not --" + name;
        }
    }
    // Depends on readSettings having stored the separator already. Where none was given the test
    // passes, and runRenderCommand falls back on the comma.
    if (result.decimalSeparator && *result.decimalSeparator != '.' &&
        *result.decimalSeparator != ',')
        return QStringLiteral("a worksheet's numbers take --sep . or --sep ,");
    // Empty with --describe; in the other case readWorksheetFiles has already made sure that it
    // ends in .pdf.
    result.outputFile = line.value(line.output);
    return std::nullopt;
}

// The name typed for --palette or --style among the table's names.
template <class Names> auto named(const Names& names, const QString& name) {
    // Gives the position in the table, or its end for an unknown name. Callers must compare with
    // end() before they use the row.
    return std::find_if(names.begin(), names.end(), [&](const auto& n) { return name == n.name; });
}

// The fields' texts, the options, the separator, the palette and the style.
Refusal readSettings(const CommandLine& line, RenderOptions& result) {
    // Only fields that were typed are passed on, so the others keep the window's start-up texts. A
    // field typed as an empty text is passed on as empty, which is not the same as leaving it out.
    for (const FieldOption& option : kFieldOptions) {
        if (line.parser.isSet(option.name))
            result.texts.emplace_back(option.field, line.parser.value(option.name).toStdString());
    }
    for (const CheckOption& option : kCheckOptions) {
        if (line.parser.isSet(option.name))
            result.options.emplace_back(option.option, option.checked);
    }
    if (line.isSet(line.separator)) {
        const QString value = line.value(line.separator);
        // The length is tested first, so the first character is not looked up in an empty text.
        // The bound of 0x7F keeps to ASCII, where one character fits in one char: "," is 0x2C and
        // passes, while a two-character text or an accented letter is refused.
        if (value.size() != 1 || value.at(0).unicode() > 0x7F)
            return QStringLiteral("--sep takes a single character");
        // Left unset when --sep is absent, since the fallback differs by run: runJobs takes the
        // locale's separator, a worksheet the comma.
        result.decimalSeparator = static_cast<char>(value.at(0).unicode());
    }
    if (line.isSet(line.palette)) {
        const auto known = named(kPaletteNames, line.value(line.palette));
        if (known == kPaletteNames.end())
            return "--palette takes " + listed(namesOf(kPaletteNames)) + ", not " +
                   line.value(line.palette);
        result.palette = known->palette;
    }
    if (line.isSet(line.style)) {
        const auto known = named(kStyleNames, line.value(line.style));
        if (known == kStyleNames.end())
            return "--style takes " + listed(namesOf(kStyleNames)) + ", not " +
                   line.value(line.style);
        result.style = known->style;
    }
    return std::nullopt;
}

Refusal readRulings(const CommandLine& line, RenderOptions& result) {
    if (!line.isSet(line.rulings))
        return std::nullopt;
    bool read = false;
    // Written before it is tested. Nothing draws with a refused value, because parseCommandLine
    // drops the whole result and answers with the usage error instead.
    result.rulings = line.value(line.rulings).toInt(&read);
    if (!read || result.rulings < kFewestRulings || result.rulings > kMostRulings)
        return "--rulings takes a count within " + rangeText(kFewestRulings, kMostRulings) +
               ", not " + line.value(line.rulings);
    return std::nullopt;
}

// --plane or --tangent, asked alone or with --sweep D.
Refusal readPlane(const CommandLine& line, std::optional<PlaneQuestion>& plane) {
    if (!line.isSet(line.plane) && !line.isSet(line.tangent))
        return std::nullopt;
    const bool movesD = line.isSet(line.sweep) && line.value(line.sweep) == kSweepOfD;
    // Adds up the questions asked, each true counting as 1. --plane with --sweep D makes 1,
    // because moving D is part of the plane's question, and goes on. --plane with --sweep z makes
    // 2 and is refused.
    if (line.isSet(line.plane) + line.isSet(line.tangent) + line.isSet(line.section) +
            (line.isSet(line.sweep) && !movesD) >
        1)
        return QStringLiteral("--plane, --tangent, --section and --sweep ask one thing each: "
                              "give one of them");
    const bool isTangent = line.isSet(line.tangent);
    const QString text = line.value(isTangent ? line.tangent : line.plane);
    // The sum above lets --tangent with --sweep D through as a single question, so it has to be
    // refused here. readSweep relies on this: a plane it moves always has four numbers.
    if (isTangent && movesD)
        return QStringLiteral("--sweep D moves the plane of --plane; the tangent plane stays");
    // The count must match the question, because anyPlane indexes the numbers without testing how
    // many there are: two for a tangent plane, four for A, B, C and D.
    const auto values = numbersOf(text, isTangent ? 2 : 4);
    if (!values) {
        return isTangent ? "--tangent takes X,Y (X;Y where --sep is ,), not " + text
                         : "--plane takes A,B,C,D (A;B;C;D where --sep is ,), not " + text;
    }
    // Without either, the plane's job would have nothing to print and nothing to write. As this is
    // settled here, readPlaneView does not test it again.
    if (!line.isSet(line.describe) && !line.isSet(line.output))
        return QStringLiteral("--%1 needs --describe or -o FILE")
            .arg(isTangent ? "tangent" : "plane");
    // Kept aside instead of becoming a job at once, since only readJobs knows whether it is to be
    // moved by a sweep or shown by itself.
    plane = PlaneQuestion{isTangent, *values};
    return std::nullopt;
}

Refusal readReadouts(const CommandLine& line, RenderOptions& result) {
    // One job for each --at in the order typed, so the lines printed can be matched with the
    // pixels asked. A pixel typed twice is told twice, and the first bad one refuses the command
    // line.
    for (const QString& text : line.parser.values(line.at)) {
        const auto pixel = pixelOf(text);
        if (!pixel)
            return "--at takes COLUMN,ROW, each within " + rangeText(0, kPlotSize - 1) + ", not " +
                   text;
        result.jobs.push_back(*pixel);
    }
    return std::nullopt;
}

Refusal readView(const CommandLine& line, RenderOptions& result) {
    if (line.isSet(line.view)) {
        // A view left unset keeps the oblique one. As the angles were asked for at this point, an
        // empty result can only mean a text that could not be read.
        result.view.turned = anglesOf(line.value(line.view));
        if (!result.view.turned)
            return "--view takes AZ,EL in degrees, both finite, EL within " +
                   rangeText(-kSteepestElevation, kSteepestElevation) + ", not " +
                   line.value(line.view);
    }
    result.view.hiddenLines = line.isSet(line.hidden);
    return std::nullopt;
}

// The frames of an animation, the sweep's or the spin's.
Refusal readFrames(const CommandLine& line, int& count) {
    // The caller's number is left as it was, so each kind of job keeps the default its own type
    // starts with.
    if (!line.isSet(line.frames))
        return std::nullopt;
    bool read = false;
    count = line.value(line.frames).toInt(&read);
    // The sweep's limits are used for the spin as well, and the message names the same two
    // constants.
    if (!read || count < kFewestSweepFrames || count > kMostSweepFrames)
        return "--frames takes a count within " + rangeText(kFewestSweepFrames, kMostSweepFrames) +
               ", not " + line.value(line.frames);
    return std::nullopt;
}

Refusal readSpin(const CommandLine& line, RenderOptions& result) {
    SpinJob spin;
    if (Refusal refusal = readFrames(line, spin.frames))
        return refusal;
    result.outputFile = line.value(line.output);
    // A missing -o fails the first test too, since an empty name has no ending, and so does "-".
    // The jobs for --at and --describe-view are already in the list by now, so this test is what
    // keeps them from running along with a spin.
    if (!result.outputFile.endsWith(".gif", Qt::CaseInsensitive) || line.isSet(line.sweep) ||
        line.isSet(line.section) || line.isSet(line.at) || line.isSet(line.describeView))
        return QStringLiteral("--spin writes only an animated GIF: -o FILE.gif");
    result.jobs.push_back(spin);
    return std::nullopt;
}

// --sweep of x, y or z, or of the D of `plane`, which --describe then tells first.
Refusal readSweep(const CommandLine& line, const std::optional<PlaneQuestion>& plane,
                  RenderOptions& result) {
    // Borrows the reading of --section by adding a value: "z" becomes "z=0" and only its plane is
    // used, so the 0 has no effect. An empty text becomes "=0" and is refused, and "D" becomes
    // "D=0", whose letter is not a plane across an axis.
    const auto across = sectionOf(line.value(line.sweep) + "=0");
    // "D" counts only when there is a plane to move, so without --plane it is refused just below.
    // Passing that refusal means that one of the two holds, which is what allows the plain
    // dereference in either branch that follows.
    const bool movesD = plane && line.value(line.sweep) == kSweepOfD;
    if (!across && !movesD)
        return "--sweep takes x, y or z (or D with --plane), not " + line.value(line.sweep);
    SweepJob sweep;
    if (movesD)
        sweep.moving = *plane;
    else
        sweep.moving = across->plane;
    if (Refusal refusal = readFrames(line, sweep.options.frames))
        return refusal;
    // The sweep goes there and back unless --once is given, so a loop ends where it began.
    sweep.options.backAndForth = !line.isSet(line.once);
    if (line.isSet(line.seconds)) {
        bool read = false;
        // Read in the C locale, so the length takes a decimal point on every system and --sep has
        // no say in it.
        const double length = QLocale::c().toDouble(line.value(line.seconds), &read);
        // Written as a negated range so that a NaN, for which both comparisons are false, is
        // refused along with lengths outside the limits.
        if (!read || !(length >= kFewestSweepSeconds && length <= kMostSweepSeconds))
            return "--seconds takes a length within " +
                   rangeText(kFewestSweepSeconds, kMostSweepSeconds) + ", not " +
                   line.value(line.seconds);
        sweep.options.seconds = length;
    }
    result.outputFile = line.value(line.output);
    if (!result.outputFile.endsWith(".gif", Qt::CaseInsensitive) || line.isSet(line.section) ||
        line.isSet(line.at))
        return QStringLiteral("--sweep writes only an animated GIF: -o FILE.gif");
    // The job only prints, its view being off, because the run's one output file belongs to the
    // sweep. It is pushed first so that the plane is told before the animation is made; a plane
    // whose A, B and C are all 0 then stops the run at this job.
    if (movesD && line.isSet(line.describe))
        result.jobs.push_back(PlaneJob{*plane, true, false});
    result.jobs.push_back(sweep);
    return std::nullopt;
}

// -o FILE for the picture or a section's view: in a format it is written in, and not on
// standard output where lines are printed there.
Refusal readViewFile(const CommandLine& line, RenderOptions& result) {
    result.outputFile = line.value(line.output);
    const auto format = formatOf(result.outputFile);
    // Reached for an unknown extension. Callers come here only when -o was given, so the message
    // always has an option to refer to.
    if (!format) {
        return "cannot write " + result.outputFile + ": the name must end in " + extensionList() +
               ", or be - for PNG on standard output";
    }
    // The picture's bytes and the JSON lines would be mixed in one stream, and a reader of the PNG
    // could not use it. Naming a file removes the clash, since the lines then have standard output
    // to themselves.
    if (result.outputFile == kStandardOutput) {
        for (const QCommandLineOption* printing : {&line.at, &line.describe, &line.describeView}) {
            if (line.isSet(*printing))
                return "-o - and --" + printing->names().constFirst() +
                       " would both write to standard output";
        }
    }
    // Stored only for a name that has passed. setsType looks at it to decide whether fonts are
    // needed, and the jobs that write a picture or a view encode their file by it.
    result.format = *format;
    return std::nullopt;
}

// The section heard: -o FILE.wav, or - for standard output without its description there.
Refusal readSound(const CommandLine& line, const SectionQuestion& section, RenderOptions& result) {
    result.outputFile = line.value(line.output);
    // "-" has no extension and is let through by name; any other name, the empty one of a missing
    // -o included, must end in .wav. The picture formats play no part here, so the result's format
    // is not touched.
    if (result.outputFile != kStandardOutput &&
        !result.outputFile.endsWith(".wav", Qt::CaseInsensitive))
        return QStringLiteral("--sound writes a WAV file: -o FILE.wav, or - for standard output");
    if (result.outputFile == kStandardOutput && line.isSet(line.describe))
        return QStringLiteral("-o - and --describe would both write to standard output");
    // The description is a job of its own with its view off, pushed before the sound: the line is
    // printed first, and only the sound writes the output file.
    if (line.isSet(line.describe))
        result.jobs.push_back(SectionJob{section, true, false});
    result.jobs.push_back(SoundJob{section});
    return std::nullopt;
}

Refusal readSection(const CommandLine& line, RenderOptions& result) {
    const auto section = sectionOf(line.value(line.section));
    if (!section)
        return "--section takes PLANE=VALUE, PLANE x, y or z, not " + line.value(line.section);
    // Has to come before the view is read, because a sound file follows its own rule for the name
    // and readViewFile accepts picture formats only.
    if (line.isSet(line.sound))
        return readSound(line, *section, result);
    const bool view = line.isSet(line.output);
    if (!view && !line.printsLines())
        return QStringLiteral("--section needs --describe or -o FILE");
    if (view) {
        if (Refusal refusal = readViewFile(line, result))
            return refusal;
    }
    // One job both tells and draws the section, by the two flags. Its run prints the line before
    // it writes the file, so a failed write still leaves the description printed.
    result.jobs.push_back(SectionJob{*section, line.isSet(line.describe), view});
    return std::nullopt;
}

Refusal readPlaneView(const CommandLine& line, const PlaneQuestion& plane, RenderOptions& result) {
    const bool view = line.isSet(line.output);
    if (view) {
        if (Refusal refusal = readViewFile(line, result))
            return refusal;
    }
    // Unlike the section's reading, this needs no test that something was asked for: readPlane has
    // already insisted on --describe or -o.
    result.jobs.push_back(PlaneJob{plane, line.isSet(line.describe), view});
    return std::nullopt;
}

Refusal readPicture(const CommandLine& line, RenderOptions& result) {
    // Without a section or a plane, --describe is about the whole picture. Pushing it before the
    // picture's job puts its line ahead of the writing.
    if (line.isSet(line.describe))
        result.jobs.push_back(PictureDescriptionJob{});
    if (!line.isSet(line.output)) {
        // Lines alone are a complete request, for example --at 410,15 without -o: no picture job
        // is added and no file is written.
        if (line.printsLines())
            return std::nullopt;
        return "no output file: give -o FILE with the extension " + extensionList();
    }
    if (Refusal refusal = readViewFile(line, result))
        return refusal;
    result.jobs.push_back(PictureJob{});
    return std::nullopt;
}

// The jobs on the picture, each read by its own reading, the lines to print before the one
// that writes the file. The order of the checks is the order of the messages.
Refusal readJobs(const CommandLine& line, RenderOptions& result) {
    if (Refusal refusal = readRulings(line, result))
        return refusal;
    std::optional<PlaneQuestion> plane;
    // Read early because --sweep D needs the plane and because its clashes with --section and
    // --sweep are to be told before the later checks.
    if (Refusal refusal = readPlane(line, plane))
        return refusal;
    // Pushed ahead of the readouts, so where both are asked the view's line is the first one
    // printed.
    if (line.isSet(line.describeView))
        result.jobs.push_back(ViewDescriptionJob{});
    if (Refusal refusal = readReadouts(line, result))
        return refusal;
    if (Refusal refusal = readView(line, result))
        return refusal;
    // Only the options that belong to the sweep alone are tested here. --frames also serves the
    // spin, so its turn comes after both animations have returned.
    for (const QCommandLineOption* sweepOnly : {&line.once, &line.seconds}) {
        if (line.isSet(*sweepOnly) && !line.isSet(line.sweep))
            return "--" + sweepOnly->names().constFirst() + " needs --sweep";
    }
    // From here on the first kind of output that matches takes over and returns. The spin comes
    // before the sweep, and readSpin itself refuses the two together.
    if (line.isSet(line.spin))
        return readSpin(line, result);
    if (line.isSet(line.sweep))
        return readSweep(line, plane, result);
    // Both animations have returned by this point, so a --frames still set has nothing to apply
    // to.
    if (line.isSet(line.frames))
        return QStringLiteral("--frames needs --sweep or --spin");
    if (line.isSet(line.section))
        return readSection(line, result);
    // readSection deals with --sound when a section is given, so reaching this line means that the
    // section is missing.
    if (line.isSet(line.sound))
        return QStringLiteral("--sound needs --section PLANE=VALUE");
    return plane ? readPlaneView(line, *plane, result) : readPicture(line, result);
}

Refusal readRequest(const CommandLine& line, RenderOptions& result) {
    // The order matters in two places: the last step branches on the worksheet stored here, and
    // readWorksheetOnly tests the separator that readSettings stores.
    if (Refusal refusal = readWorksheet(line, result))
        return refusal;
    if (Refusal refusal = readSettings(line, result))
        return refusal;
    return result.worksheet ? readWorksheetOnly(line, result) : readJobs(line, result);
}

} // namespace

std::variant<RenderOptions, CommandLineReply> parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    // The parser skips the first string as the program's name, so one is put in front; without it
    // the first real argument would be lost. parse() reports an error by returning false, where
    // process() would print it and exit, which a caller that runs many command lines in one
    // process could not bear.
    if (!line.parser.parse(QStringList{"saddleplot-render"} + arguments))
        return line.usageError(line.parser.errorText());
    // Each file and value belongs to an option, so a bare word such as "saddle.png" without -o is
    // refused instead of ignored.
    if (!line.parser.positionalArguments().isEmpty())
        return line.usageError("unexpected argument: " +
                               line.parser.positionalArguments().constFirst());
    // Answered before the options' values are read, so --help --frames x still shows the help with
    // status 0. An unknown option or a stray word has been refused before this point.
    if (line.isSet(line.help))
        return CommandLineReply{0, line.helpText()};
    if (line.isSet(line.version))
        return CommandLineReply{0, QStringLiteral("saddleplot-render " SADDLEPLOT_VERSION "\n")};
    RenderOptions result;
    // The readings stop at the first refusal, so one error is told at a time, and the partly
    // filled result is left behind with it.
    if (const Refusal refusal = readRequest(line, result))
        return line.usageError(*refusal);
    return result;
}

} // namespace saddleplot
