// saddleplot-render's command line: its options parsed with QCommandLineParser into field
// texts, options and outputs, or a usage reply. Renderer (QtGui, no widgets).
#include "render_options.h"

#include "rulings.h"
#include "variant_fields.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace saddleplot {

namespace {

// What --sweep takes to move the D of --plane.
const QString kSweepOfD = QStringLiteral("D");

// Each field's option is named as the worksheets' JSON names the field, so that a variant's
// fields can be typed back as options.
struct FieldOption {
    Field field;
    const char* description;
    const char* name = parameterName(field);
};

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

const char* const kUsage = "Usage: saddleplot-render [options] -o FILE | --at COLUMN,ROW";

const char* const kDescription =
    "Draws z = (x - x0)^2/a^2 - (y - y0)^2/b^2 + z0 as the saddleplot window does and\n"
    "writes the 500 x 500 picture: PNG, exactly the window's pixels, or the same curves as\n"
    "exact arcs in SVG or PDF; --style print puts any of them on white paper with a caption\n"
    "and a legend. Every value is the text typed into the field; fields\n"
    "left out keep the window's start-up texts and empty ones are filled in. With --at it\n"
    "tells, as a line of JSON, which curve painted a pixel, and what that curve is.";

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

// ".png", ".png or .svg", ".png, .svg or .pdf"
QString extensionList() {
    QString list;
    for (std::size_t i = 0; i < std::size(kPictureFormats); ++i) {
        if (i > 0)
            list += i + 1 == std::size(kPictureFormats) ? " or " : ", ";
        list += QStringLiteral(".") + extensionOf(kPictureFormats[i]);
    }
    return list;
}

std::optional<PictureFormat> formatOf(const QString& outputFile) {
    if (outputFile == kStandardOutput)
        return PictureFormat::Png;
    return pictureFormatOf(outputFile);
}

// "A,B": the two texts either side of one comma, without the blanks around them.
std::optional<std::array<QString, 2>> twoParts(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    return std::array{parts[0].trimmed(), parts[1].trimmed()};
}

// "410,15": a pixel of the picture, both within 0 ... 499.
std::optional<PixelQuestion> pixelOf(const QString& text) {
    const auto parts = twoParts(text);
    if (!parts)
        return std::nullopt;
    bool columnRead = false, rowRead = false;
    const PixelQuestion pixel{(*parts)[0].toInt(&columnRead), (*parts)[1].toInt(&rowRead)};
    const auto inside = [](int coordinate) { return coordinate >= 0 && coordinate < kPlotSize; };
    if (!columnRead || !rowRead || !inside(pixel.column) || !inside(pixel.row))
        return std::nullopt;
    return pixel;
}

// "-60,30": an azimuth and an elevation in degrees, finite, the elevation within -90 ... 90.
std::optional<ViewAngles> anglesOf(const QString& text) {
    const auto parts = twoParts(text);
    if (!parts)
        return std::nullopt;
    bool azimuthRead = false, elevationRead = false;
    const ViewAngles angles{(*parts)[0].toDouble(&azimuthRead),
                            (*parts)[1].toDouble(&elevationRead)};
    if (!azimuthRead || !elevationRead || !std::isfinite(angles.azimuth) ||
        !(angles.elevation >= -90 && angles.elevation <= 90))
        return std::nullopt;
    return angles;
}

// "z=0.5": a plane x, y or z and the value's text, which must not be empty.
std::optional<SectionQuestion> sectionOf(const QString& text) {
    const qsizetype equals = text.indexOf(u'=');
    if (equals != 1 || text.size() < 3)
        return std::nullopt;
    const QChar name = text.at(0);
    const std::optional<SectionPlane> plane = name == u'x'   ? SectionPlane::X
                                              : name == u'y' ? SectionPlane::Y
                                              : name == u'z' ? std::optional(SectionPlane::Z)
                                                             : std::nullopt;
    if (!plane)
        return std::nullopt;
    return SectionQuestion{*plane, text.mid(2).toStdString(), false};
}

// "1,0,-1,0.5" or, where the decimal mark is a comma, "1;0;-1;0,5": `count` numbers' texts.
std::optional<std::vector<std::string>> numbersOf(const QString& text, qsizetype count) {
    const QStringList parts = text.split(text.contains(u';') ? u';' : u',');
    if (parts.size() != count)
        return std::nullopt;
    std::vector<std::string> values;
    for (const QString& part : parts)
        values.push_back(part.toStdString());
    return values;
}

// The worksheet's options: their own block, so that the other options never see them.
struct WorksheetOptions {
    QCommandLineOption count{"worksheet",
                             "write a set of N worksheet variants, 1 ... 60, each a saddle of its "
                             "own with its questions, into -o FILE.pdf, then their key; numbers "
                             "with the decimal comma, or the point with --sep .",
                             "N"};
    QCommandLineOption seed{"seed",
                            "with --worksheet: the seed, a whole number 0 ... 2^64 - 1; the same "
                            "seed gives the same set on every system (default 1)",
                            "S"};
    QCommandLineOption questions{
        "questions",
        "with --worksheet: the question kinds, separated by commas, among x, y, z-above, "
        "z-saddle, z-below, elements, surface, rulings, vertical, tangent (default the first "
        "six)",
        "KINDS"};
    QCommandLineOption key{"key", "with --worksheet: the key into a PDF of its own", "FILE.pdf"};
    QCommandLineOption moodle{"moodle", "with --worksheet: the same set as a Moodle XML quiz",
                              "FILE.xml"};
    QList<QCommandLineOption> all() const { return {count, seed, questions, key, moodle}; }
};

// The worksheet asked for, none where --worksheet is not given, or the usage error's text.
std::variant<std::optional<WorksheetRequest>, QString>
worksheetRequest(const QCommandLineParser& parser, const WorksheetOptions& options, bool describe,
                 const QString& output) {
    if (!parser.isSet(options.count)) {
        for (const QCommandLineOption& option : options.all()) {
            if (parser.isSet(option))
                return "--" + option.names().constFirst() + " needs --worksheet";
        }
        return std::nullopt;
    }
    WorksheetRequest request;
    bool read = false;
    request.count = parser.value(options.count).toInt(&read);
    if (!read || request.count < kFewestVariants || request.count > kMostVariants)
        return "--worksheet takes a count within 1 ... 60, not " + parser.value(options.count);
    request.seed = 1;
    if (parser.isSet(options.seed)) {
        request.seed = parser.value(options.seed).toULongLong(&read);
        if (!read || parser.value(options.seed).startsWith(u'-') ||
            parser.value(options.seed).startsWith(u'+'))
            return "--seed takes a whole number within 0 ... 18446744073709551615, not " +
                   parser.value(options.seed);
    }
    if (parser.isSet(options.questions)) {
        for (const QString& name : parser.value(options.questions).split(u',')) {
            const auto kind = questionKindNamed(name.trimmed().toStdString());
            if (!kind)
                return "--questions takes x, y, z-above, z-saddle, z-below, elements, "
                       "surface, rulings, vertical or tangent, separated by commas, not " +
                       parser.value(options.questions);
            request.kinds.push_back(*kind);
        }
    } else {
        request.kinds.assign(kDefaultQuestionKinds.begin(), kDefaultQuestionKinds.end());
    }
    request.keyFile = parser.value(options.key);
    request.moodleFile = parser.value(options.moodle);
    request.describe = describe;
    if (describe) {
        if (!output.isEmpty() || parser.isSet(options.key) || parser.isSet(options.moodle))
            return QStringLiteral("--worksheet with --describe prints the set: give no -o, "
                                  "--key or --moodle");
        return request;
    }
    if (!output.endsWith(".pdf", Qt::CaseInsensitive))
        return QStringLiteral("--worksheet writes a PDF: -o FILE.pdf");
    if (parser.isSet(options.key) && !request.keyFile.endsWith(".pdf", Qt::CaseInsensitive))
        return "--key writes a PDF: --key FILE.pdf, not " + request.keyFile;
    if (parser.isSet(options.moodle) && !request.moodleFile.endsWith(".xml", Qt::CaseInsensitive))
        return "--moodle writes an XML file: --moodle FILE.xml, not " + request.moodleFile;
    if (request.keyFile == output)
        return QStringLiteral("--key and -o name the same file");
    return request;
}

} // namespace

std::variant<RenderOptions, CommandLineReply> parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // One dash or two, the value after "=" or as the next argument: "-q=-1" is "--q -1",
    // never "-q" with the text "=-1".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(kDescription);
    for (const FieldOption& option : kFieldOptions)
        parser.addOption({option.name, option.description, "TEXT"});
    for (const CheckOption& option : kCheckOptions)
        parser.addOption({option.name, option.description});
    const QCommandLineOption separator("sep", "decimal separator (default: the locale's)", "C");
    const QCommandLineOption palette(
        "palette", "the families' colours: standard, or cvd for colour-blind eyes", "NAME");
    const QCommandLineOption style("style",
                                   "the file's look: screen (default), or print: white paper, "
                                   "families told apart in greyscale, a caption and a legend",
                                   "NAME");
    const QCommandLineOption at("at",
                                "tell the curve that painted this pixel of the picture, as a line "
                                "of JSON (may be repeated; -o is then optional)",
                                "COLUMN,ROW");
    const QCommandLineOption output("o",
                                    "the picture file, in the format its extension names (" +
                                        extensionList() + "); - writes PNG to standard output",
                                    "FILE");
    const QCommandLineOption section(
        "section",
        "the section by the plane x, y or z = VALUE (a number as the fields take it): -o "
        "writes its view in its own plane instead of the picture, --describe tells it",
        "PLANE=VALUE");
    const QCommandLineOption describe(
        "describe",
        "print the --section's kind, canonical equation and elements as a line of JSON; "
        "without --section, the picture told in words, with its families' counts and ranges "
        "(-o is then optional)");
    const QCommandLineOption sound("sound",
                                   "with --section: -o FILE.wav (or - for standard output) "
                                   "gets the section heard, 2 s of 16-bit stereo at 44.1 kHz");
    const QCommandLineOption sweep("sweep",
                                   "write an animated GIF (-o FILE.gif) of the plane x, y or z "
                                   "moving across its range (D: the plane of --plane, its D "
                                   "moving): the picture with the section on the "
                                   "left, its view and equation on the right",
                                   "PLANE");
    const QCommandLineOption frames(
        "frames",
        "the sweep's planes one way, 2 ... 600 (default 50), the ends and z = z0 among them; "
        "or the spin's frames (default 72)",
        "N");
    const QCommandLineOption once("once", "sweep one way only (default: there and back again)");
    const QCommandLineOption seconds(
        "seconds", "the sweep's whole length, 1 ... 3600 seconds (default 5 each way)", "S");
    // The surface's straight lines and the planes at any angle.
    const QCommandLineOption rulingsOption(
        "rulings",
        "draw N straight lines of each family of the surface over the picture, 1 ... 100 (the "
        "window's \"Прямолинейные образующие\", 10 there unless set)",
        "N");
    const QCommandLineOption planeOption(
        "plane",
        "the section by the plane A*x + B*y + C*z = D (numbers as the fields take them, "
        "separated by commas, or by ; where --sep is ,): -o writes its view in its own plane "
        "instead of the picture, --describe tells it",
        "A,B,C,D");
    const QCommandLineOption tangentOption(
        "tangent",
        "the section by the tangent plane at the surface's point "
        "over (X, Y), its two straight lines: -o writes its view, --describe tells it",
        "X,Y");
    // How the picture is seen.
    const QCommandLineOption view("view",
                                  "see the surface from azimuth AZ (degrees about Oz, from +Ox "
                                  "towards +Oy) and elevation EL (-90 ... 90) instead of the "
                                  "oblique view, in every output",
                                  "AZ,EL");
    const QCommandLineOption hidden("hidden",
                                    "leave out what lies behind the surface (dashed in SVG and "
                                    "PDF with --style print)");
    const QCommandLineOption describeView(
        "describe-view",
        "print the view's angles and the matrix taking (x, y, z, 1) to the column and row of a "
        "pixel's centre, as a line of JSON (-o is then optional)");
    const QCommandLineOption spin("spin",
                                  "write an animated GIF (-o FILE.gif) of a full turn about Oz, "
                                  "from --view's azimuth at its elevation (default -110,-20)");
    const QCommandLineOption help({"h", "help"}, "show this help");
    const QCommandLineOption version("version", "show the program's name and version");
    parser.addOptions({separator, palette, style, output, at, section, describe, sound, sweep,
                       frames, once, seconds, rulingsOption, planeOption, tangentOption, view,
                       hidden, describeView, spin, help, version});
    const WorksheetOptions worksheetOptions;
    parser.addOptions(worksheetOptions.all());

    const auto helpText = [&] {
        // QCommandLineParser names the program by the path it was started with.
        QString text = parser.helpText();
        text.replace(0, text.indexOf('\n'), kUsage);
        return text + kEpilogue;
    };
    const auto usageError = [&](const QString& error) {
        return CommandLineReply{2, "saddleplot-render: " + error + "\n\n" + helpText()};
    };

    if (!parser.parse(QStringList{"saddleplot-render"} + arguments))
        return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError("unexpected argument: " + parser.positionalArguments().constFirst());
    if (parser.isSet(help))
        return CommandLineReply{0, helpText()};
    if (parser.isSet(version))
        return CommandLineReply{0, QStringLiteral("saddleplot-render " SADDLEPLOT_VERSION "\n")};

    RenderOptions result;
    const auto worksheet =
        worksheetRequest(parser, worksheetOptions, parser.isSet(describe), parser.value(output));
    if (const auto* error = std::get_if<QString>(&worksheet))
        return usageError(*error);
    result.worksheet = std::get<std::optional<WorksheetRequest>>(worksheet);
    for (const FieldOption& option : kFieldOptions) {
        if (parser.isSet(option.name))
            result.texts.emplace_back(option.field, parser.value(option.name).toStdString());
    }
    for (const CheckOption& option : kCheckOptions) {
        if (parser.isSet(option.name))
            result.options.emplace_back(option.option, option.checked);
    }
    if (parser.isSet(separator)) {
        const QString value = parser.value(separator);
        if (value.size() != 1 || value.at(0).unicode() > 0x7F)
            return usageError("--sep takes a single character");
        result.decimalSeparator = static_cast<char>(value.at(0).unicode());
    }
    if (parser.isSet(palette)) {
        const QString name = parser.value(palette);
        const auto known = std::find_if(kPaletteNames.begin(), kPaletteNames.end(),
                                        [&](const PaletteName& p) { return name == p.name; });
        if (known == kPaletteNames.end())
            return usageError("--palette takes standard or cvd, not " + name);
        result.palette = known->palette;
    }
    if (parser.isSet(style)) {
        const QString name = parser.value(style);
        const auto known = std::find_if(kStyleNames.begin(), kStyleNames.end(),
                                        [&](const StyleName& s) { return name == s.name; });
        if (known == kStyleNames.end())
            return usageError("--style takes screen or print, not " + name);
        result.style = known->style;
    }
    if (result.worksheet) {
        // Each variant has its numbers and its questions their planes: nothing else is asked.
        for (const QString& name : parser.optionNames()) {
            if (name != "worksheet" && name != "seed" && name != "questions" && name != "key" &&
                name != "moodle" && name != "describe" && name != "o" && name != "sep")
                return usageError("--worksheet takes only --seed, --questions, --key, --moodle, "
                                  "--describe, --sep and -o, not --" +
                                  name);
        }
        if (result.decimalSeparator && *result.decimalSeparator != '.' &&
            *result.decimalSeparator != ',')
            return usageError("a worksheet's numbers take --sep . or --sep ,");
        result.outputFile = parser.value(output);
        return result;
    }
    if (parser.isSet(rulingsOption)) {
        bool read = false;
        result.rulings = parser.value(rulingsOption).toInt(&read);
        if (!read || result.rulings < 1 || result.rulings > kMostRulings)
            return usageError("--rulings takes a count within 1 ... 100, not " +
                              parser.value(rulingsOption));
    }
    if (parser.isSet(planeOption) || parser.isSet(tangentOption)) {
        // --sweep D moves the plane of --plane: one question with it
        const bool movesD = parser.isSet(sweep) && parser.value(sweep) == kSweepOfD;
        if (parser.isSet(planeOption) + parser.isSet(tangentOption) + parser.isSet(section) +
                (parser.isSet(sweep) && !movesD) >
            1)
            return usageError("--plane, --tangent, --section and --sweep ask one thing each: "
                              "give one of them");
        const bool isTangent = parser.isSet(tangentOption);
        const QString text = parser.value(isTangent ? tangentOption : planeOption);
        if (isTangent && movesD)
            return usageError("--sweep D moves the plane of --plane; the tangent plane stays");
        const auto values = numbersOf(text, isTangent ? 2 : 4);
        if (!values) {
            return usageError(isTangent ? "--tangent takes X,Y (X;Y where --sep is ,), not " + text
                                        : "--plane takes A,B,C,D (A;B;C;D where --sep is ,), not " +
                                              text);
        }
        if (!parser.isSet(describe) && !parser.isSet(output))
            return usageError(QStringLiteral("--%1 needs --describe or -o FILE")
                                  .arg(isTangent ? "tangent" : "plane"));
        result.plane = PlaneQuestion{isTangent, *values, parser.isSet(describe)};
    }
    for (const QString& text : parser.values(at)) {
        const auto pixel = pixelOf(text);
        if (!pixel)
            return usageError("--at takes COLUMN,ROW, each within 0 ... 499, not " + text);
        result.readouts.push_back(*pixel);
    }
    if (parser.isSet(view)) {
        result.view.turned = anglesOf(parser.value(view));
        if (!result.view.turned)
            return usageError("--view takes AZ,EL in degrees, both finite, EL within -90 ... 90, "
                              "not " +
                              parser.value(view));
    }
    result.view.hiddenLines = parser.isSet(hidden);
    result.describeView = parser.isSet(describeView);
    // The frames of an animation, the sweep's or the spin's.
    const auto readFrames = [&](int& count) {
        if (!parser.isSet(frames))
            return true;
        bool read = false;
        count = parser.value(frames).toInt(&read);
        return read && count >= kFewestSweepFrames && count <= kMostSweepFrames;
    };
    const auto framesError = [&] {
        return usageError("--frames takes a count within 2 ... 600, not " + parser.value(frames));
    };
    for (const QCommandLineOption* sweepOnly : {&once, &seconds}) {
        if (parser.isSet(*sweepOnly) && !parser.isSet(sweep))
            return usageError("--" + sweepOnly->names().constFirst() + " needs --sweep");
    }
    if (parser.isSet(spin)) {
        result.spin = true;
        if (!readFrames(result.spinFrames))
            return framesError();
        result.outputFile = parser.value(output);
        if (!result.outputFile.endsWith(".gif", Qt::CaseInsensitive) || parser.isSet(sweep) ||
            parser.isSet(section) || !result.readouts.empty() || result.describeView)
            return usageError("--spin writes only an animated GIF: -o FILE.gif");
        return result;
    }
    if (parser.isSet(sweep)) {
        const auto plane = sectionOf(parser.value(sweep) + "=0");
        result.sweepsPlane = result.plane && parser.value(sweep) == kSweepOfD;
        if (!plane && !result.sweepsPlane)
            return usageError("--sweep takes x, y or z (or D with --plane), not " +
                              parser.value(sweep));
        if (plane)
            result.sweep = plane->plane;
        if (!readFrames(result.sweepOptions.frames))
            return framesError();
        result.sweepOptions.backAndForth = !parser.isSet(once);
        if (parser.isSet(seconds)) {
            bool read = false;
            const double length = QLocale::c().toDouble(parser.value(seconds), &read);
            if (!read || !(length >= kFewestSweepSeconds && length <= kMostSweepSeconds))
                return usageError("--seconds takes a length within 1 ... 3600, not " +
                                  parser.value(seconds));
            result.sweepOptions.seconds = length;
        }
        result.outputFile = parser.value(output);
        if (!result.outputFile.endsWith(".gif", Qt::CaseInsensitive) || parser.isSet(section) ||
            !result.readouts.empty())
            return usageError("--sweep writes only an animated GIF: -o FILE.gif");
        return result;
    }
    if (parser.isSet(frames))
        return usageError("--frames needs --sweep or --spin");
    if (parser.isSet(section)) {
        result.section = sectionOf(parser.value(section));
        if (!result.section)
            return usageError("--section takes PLANE=VALUE, PLANE x, y or z, not " +
                              parser.value(section));
        result.section->describe = parser.isSet(describe);
        result.section->sound = parser.isSet(sound);
    } else if (parser.isSet(sound)) {
        return usageError("--sound needs --section PLANE=VALUE");
    } else if (!result.plane) {
        result.describePicture = parser.isSet(describe);
    }
    const bool describing = parser.isSet(describe);
    if (result.section && result.section->sound) {
        result.outputFile = parser.value(output);
        if (result.outputFile != kStandardOutput &&
            !result.outputFile.endsWith(".wav", Qt::CaseInsensitive))
            return usageError("--sound writes a WAV file: -o FILE.wav, or - for standard output");
        if (result.outputFile == kStandardOutput && describing)
            return usageError("-o - and --describe would both write to standard output");
        return result;
    }
    if (!parser.isSet(output)) {
        if (!result.readouts.empty() || describing || result.describeView)
            return result;
        if (result.section)
            return usageError("--section needs --describe or -o FILE");
        return usageError("no output file: give -o FILE with the extension " + extensionList());
    }
    result.outputFile = parser.value(output);
    const auto format = formatOf(result.outputFile);
    if (!format) {
        return usageError("cannot write " + result.outputFile + ": the name must end in " +
                          extensionList() + ", or be - for PNG on standard output");
    }
    if (result.outputFile == kStandardOutput && !result.readouts.empty())
        return usageError("-o - and --at would both write to standard output");
    if (result.outputFile == kStandardOutput && describing)
        return usageError("-o - and --describe would both write to standard output");
    if (result.outputFile == kStandardOutput && result.describeView)
        return usageError("-o - and --describe-view would both write to standard output");
    result.format = *format;
    return result;
}

} // namespace saddleplot
