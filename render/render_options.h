// saddleplot-render's command line as the renderer takes it: the picture's settings, where its
// file goes, and the jobs to do on the picture, or the worksheet set instead. Renderer (QtGui,
// no widgets).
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

// A section across an axis: its plane and the value's text, read as the fields read theirs
// once the separator is known.
struct SectionQuestion {
    SectionPlane plane = SectionPlane::X;
    std::string value;
};

// A plane at any angle: A·x + B·y + C·z = D (--plane), or the tangent plane at the surface's
// point over (x, y) (--tangent); the numbers' texts, read as the fields read theirs once the
// separator is known.
struct PlaneQuestion {
    bool tangent = false;
    std::vector<std::string> values; // A, B, C, D, or x, y
};

// The jobs done on the drawn picture, each a type of its own, in the order they are done: the
// lines of JSON they print on standard output first, then the one job that writes -o FILE (a
// section told before its view or its sound, a plane before its sweep).

// --describe-view: the view's angles and the matrix of its pixels.
struct ViewDescriptionJob {};
// --at COLUMN,ROW: the curve that painted a pixel of the picture.
struct ReadoutJob {
    int column = 0;
    int row = 0;
};
// --describe without a section: the picture told in words.
struct PictureDescriptionJob {};
// -o FILE without a section, a sweep or a spin: the picture itself, in the format and style of
// RenderOptions.
struct PictureJob {};
// --section PLANE=VALUE: the section told (--describe) and its view into -o FILE. With neither,
// its value is still read, and refused as a field refuses it.
struct SectionJob {
    SectionQuestion section;
    bool describe = false;
    bool view = false;
};
// --plane or --tangent: the section told (--describe), its view into -o FILE.
struct PlaneJob {
    PlaneQuestion plane;
    bool describe = false;
    bool view = false;
};
// --sweep: an animated GIF into -o FILE.gif of the plane x, y or z, or the D of --plane, moving.
struct SweepJob {
    std::variant<SectionPlane, PlaneQuestion> moving;
    SweepOptions options; // its planes, their way and its length
};
// --spin: an animated GIF into -o FILE.gif of a full turn about Oz.
struct SpinJob {
    int frames = kDefaultSpinFrames;
};
// --section PLANE=VALUE --sound: the section heard, a WAV file into -o FILE.wav.
struct SoundJob {
    SectionQuestion section;
};

using RenderJob = std::variant<ViewDescriptionJob, ReadoutJob, PictureDescriptionJob, PictureJob,
                               SectionJob, PlaneJob, SweepJob, SpinJob, SoundJob>;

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

// What the command line asks: the texts typed into some fields, the options to change, the
// palette, the separator, the straight lines and the view the picture is drawn with; where a
// file goes in which format and style; and the jobs done on the picture, in their order, or the
// worksheet set instead of any picture.
struct RenderOptions {
    std::vector<std::pair<Field, std::string>> texts;
    std::vector<std::pair<Option, bool>> options;
    PaletteChoice palette = PaletteChoice::Standard;
    std::optional<char> decimalSeparator;
    std::int32_t rulings = 0; // «Прямолинейные образующие»: lines of each family, 0 for none
    DrawingView view;   // turned (--view), with hidden lines (--hidden)
    QString outputFile; // empty: no file (only lines printed); kStandardOutput: to standard output
    PictureFormat format = PictureFormat::Png; // of the picture or a section's view
    PictureStyle style = PictureStyle::Screen;
    std::vector<RenderJob> jobs;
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
