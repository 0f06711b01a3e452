// saddleplot-render's command line as the renderer takes it: the field texts, the options,
// the picture file and the pixels to tell. Renderer (QtGui, no widgets).
#pragma once

#include "palette.h"
#include "picture_file.h"
#include "plane_section.h"
#include "plot_window.h"
#include "spin_frames.h"
#include "sweep_gif.h"
#include "turned_view.h"
#include "worksheet.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace saddleplot {

// A pixel of the picture whose curve the command line asks about.
struct PixelQuestion {
    int column = 0;
    int row = 0;
};

// A section the command line asks about: its plane and the value's text, read as the fields
// read theirs once the separator is known.
struct SectionQuestion {
    SectionPlane plane = SectionPlane::X;
    std::string value;
    bool describe = false; // print it as a line of JSON
    bool sound = false;    // write it as sound, a WAV file, into outputFile
};

// A plane at any angle the command line asks about: A·x + B·y + C·z = D (--plane), or the
// tangent plane at the surface's point over (x, y) (--tangent); the numbers' texts, read as the
// fields read theirs once the separator is known.
struct PlaneQuestion {
    bool tangent = false;
    std::vector<std::string> values; // A, B, C, D, or x, y
    bool describe = false;           // print it as a line of JSON
};

// A set of worksheet variants the command line asks for: their count and seed, the question
// kinds, and where the set, its key and its quiz go (outputFile holds the set's PDF).
struct WorksheetRequest {
    int count = 1;
    std::uint64_t seed = 0;
    std::vector<QuestionKind> kinds;
    QString keyFile;       // empty: the key follows the variants in the set's PDF
    QString moodleFile;    // empty: no quiz
    bool describe = false; // print the set as a line of JSON instead
};

// What the command line asks to draw: the texts typed into some fields, the options to change,
// the palette and the separator, where the picture goes in which format and style, and which
// pixels' curves to tell.
struct RenderOptions {
    std::vector<std::pair<Field, std::string>> texts;
    std::vector<std::pair<Option, bool>> options;
    PaletteChoice palette = PaletteChoice::Standard;
    std::optional<char> decimalSeparator;
    QString outputFile; // empty: no picture (only the readouts); kStandardOutput: PNG there
    PictureFormat format = PictureFormat::Png;
    PictureStyle style = PictureStyle::Screen;
    std::vector<PixelQuestion> readouts;
    std::optional<SectionQuestion> section;
    bool describePicture = false; // print the picture told in words as a line of JSON
    std::optional<PlaneQuestion> plane;
    std::int32_t rulings = 0; // «Прямолинейные образующие»: lines of each family, 0 for none
    std::optional<SectionPlane> sweep; // an animated GIF of the plane moving, into outputFile
    bool sweepsPlane = false;          // --sweep D: the same for the D of --plane
    SweepOptions sweepOptions;         // its planes, their way and its length
    // How the picture is seen: turned (--view), with hidden lines (--hidden); its pixel mapping
    // printed (--describe-view); a full turn as an animated GIF into outputFile (--spin).
    DrawingView view;
    bool describeView = false;
    bool spin = false;
    int spinFrames = kDefaultSpinFrames;
    std::optional<WorksheetRequest> worksheet;
};

inline const QString kStandardOutput = QStringLiteral("-");

// What the program prints instead of drawing: the help or the version on standard output
// (exit status 0), or a usage error followed by the help on standard error (exit status 2).
struct CommandLineReply {
    int exitStatus = 0;
    QString text;
};

// Parses the arguments after the program name. Values are taken as typed, even when they
// start with "-" ("--q -1", "--q=-1").
std::variant<RenderOptions, CommandLineReply> parseCommandLine(const QStringList& arguments);

} // namespace saddleplot
