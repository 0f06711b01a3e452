// saddleplot-render's run: it runs the drawing command on a window without a screen, then does
// the command line's jobs on the picture in their order, each by a small run of its own: the
// lines it prints (the view, what pixels show, the picture or a section told) and the one file
// it writes (the picture, a section's view or sound, the sweep or the spin); or it makes the
// worksheet set instead.
#include "render_command.h"

#include "cutting_plane.h"
#include "cutting_plane_view.h"
#include "error_report.h"
#include "grafic.h"
#include "locale_separator.h"
#include "message_font_text.h"
#include "number_text.h"
#include "offscreen_window.h"
#include "picture_file.h"
#include "picture_model.h"
#include "plot_errors.h"
#include "readout_json.h"
#include "render_options.h"
#include "section_sound.h"
#include "section_view_file.h"
#include "spin_gif.h"
#include "sweep_gif.h"
#include "whole_file.h"
#include "worksheet_command.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <optional>
#include <ostream>
#include <variant>
#include <vector>

namespace saddleplot {

namespace {

// The whole file in one go, to the named file, whole or not at all (whole_file.h), or, for "-",
// to `out`: the system's words for why it failed, or none.
std::optional<QString> writeFile(const QString& name, const QByteArray& bytes, std::ostream& out) {
    if (name == kStandardOutput) {
        out.write(bytes.constData(), bytes.size());
        if (!out.flush())
            return QStringLiteral("the output was closed");
        return std::nullopt;
    }
    if (const auto failure = writeWholeFile(name, bytes))
        return failure->cause;
    return std::nullopt;
}

// The picture the jobs are done on, and where their lines, messages and file go.
struct DrawnPicture {
    const RenderOptions& options;
    const PlotSurface& raster;
    char separator;
    std::ostream& out;
    std::ostream& err;

    // The message naming the file and, where the system told it, the cause.
    int cannotWrite(const std::optional<QString>& cause = std::nullopt) const {
        err << "saddleplot-render: cannot write " << options.outputFile.toStdString();
        if (cause)
            err << ": " << cause->toStdString();
        err << '\n';
        return 1;
    }
    // The job's file, made whole before it is written: 0, or 1 with the message.
    int write(const QByteArray& bytes) const {
        const std::optional<QString> failure = writeFile(options.outputFile, bytes, out);
        return failure ? cannotWrite(failure) : 0;
    }
    int write(const SweepFile& animation) const {
        if (animation.status != SweepStatus::Written) // giflib failed: no file at all
            return cannotWrite();
        return write(animation.bytes);
    }
};

// Each job's run: 0 when done, else the exit status, its message told. A PlotError it throws
// is told by the caller.

int runJob(const ViewDescriptionJob&, const DrawnPicture& picture) {
    picture.out << viewJson(*picture.raster.drawing) << '\n';
    return 0;
}

int runJob(const ReadoutJob& pixel, const DrawnPicture& picture) {
    picture.out << readoutJson(picture.raster, pixel.column, pixel.row, picture.separator) << '\n';
    return 0;
}

int runJob(const PictureDescriptionJob&, const DrawnPicture& picture) {
    picture.out << pictureJson(describePicture(*picture.raster.drawing, picture.separator)) << '\n';
    return 0;
}

int runJob(const PictureJob&, const DrawnPicture& picture) {
    // PNG is built into QtGui. Without a plugin folder, QImageWriter does not load every
    // image-format plugin installed, and the libraries behind them, only to ask each whether
    // it writes PNG too.
    QCoreApplication::setLibraryPaths({});
    // The whole file is made before it is opened: far axes raise here and leave no file.
    std::optional<Rgb> seeThrough;
    return picture.write(pictureFileBytes(picture.raster, hiddenColour(picture.raster, seeThrough),
                                          picture.options.format, MessageFontText(),
                                          {picture.options.style, picture.separator}));
}

// A section across an axis: the value typed, and where the plane lies from the saddle point.
struct AxisSection {
    double value;
    double fromSaddle;
};

AxisSection axisSection(const SectionQuestion& section, const DrawnPicture& picture) {
    const double value = parseRealField(section.value, picture.separator);
    const Saddle saddle = Saddle::of(picture.raster.drawing->parameters);
    return {value, planeFromSaddle(saddle, section.plane, value)};
}

int runJob(const SectionJob& asked, const DrawnPicture& picture) {
    const Drawing& drawing = *picture.raster.drawing;
    const SectionPlane plane = asked.section.plane;
    const AxisSection section = axisSection(asked.section, picture);
    if (asked.describe) {
        const PlaneSection cut =
            sectionAt(Saddle::of(drawing.parameters), plane, section.fromSaddle);
        picture.out << sectionJson(cut, section.value, picture.separator) << '\n';
    }
    if (!asked.view)
        return 0;
    QCoreApplication::setLibraryPaths({});
    return picture.write(sectionViewFileBytes(
        savedSectionView(drawing, plane, section.fromSaddle, picture.separator),
        picture.options.format, MessageFontText()));
}

int runJob(const SoundJob& asked, const DrawnPicture& picture) {
    const AxisSection section = axisSection(asked.section, picture);
    const std::vector<std::uint8_t> wav = wavFile(sectionSound(sectionView(
        *picture.raster.drawing, asked.section.plane, section.fromSaddle, picture.separator)));
    return picture.write(
        QByteArray(reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size())));
}

// A plane at any angle and its section.
struct AnyPlane {
    CuttingPlane plane; // the tangent plane's is not asked for
    GeneralSection section;
};

// The plane asked, or none where its A, B and C are all 0, which is told.
std::optional<AnyPlane> anyPlane(const PlaneQuestion& asked, const DrawnPicture& picture) {
    std::vector<double> numbers;
    for (const std::string& text : asked.values)
        numbers.push_back(parseRealField(text, picture.separator));
    const Saddle saddle = Saddle::of(picture.raster.drawing->parameters);
    if (asked.tangent)
        return AnyPlane{{}, tangentSection(saddle, numbers[0], numbers[1])};
    const CuttingPlane plane{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (!isPlane(plane)) {
        picture.err << kNoPlaneMessage << '\n';
        return std::nullopt;
    }
    return AnyPlane{plane, generalSection(saddle, plane)};
}

int runJob(const PlaneJob& asked, const DrawnPicture& picture) {
    const std::optional<AnyPlane> plane = anyPlane(asked.plane, picture);
    if (!plane)
        return 1;
    if (asked.describe)
        picture.out << generalSectionJson(plane->section, picture.separator) << '\n';
    if (!asked.view)
        return 0;
    QCoreApplication::setLibraryPaths({});
    return picture.write(sectionViewFileBytes(
        savedCuttingPlaneView(*picture.raster.drawing, plane->section, picture.separator),
        picture.options.format, MessageFontText()));
}

int runJob(const SweepJob& sweep, const DrawnPicture& picture) {
    if (const auto* asked = std::get_if<PlaneQuestion>(&sweep.moving)) {
        const std::optional<AnyPlane> plane = anyPlane(*asked, picture);
        if (!plane)
            return 1;
        QCoreApplication::setLibraryPaths({});
        return picture.write(
            sweepGif(picture.raster, plane->plane, sweep.options, picture.separator));
    }
    QCoreApplication::setLibraryPaths({});
    return picture.write(sweepGif(picture.raster, std::get<SectionPlane>(sweep.moving),
                                  sweep.options, picture.separator));
}

int runJob(const SpinJob& spin, const DrawnPicture& picture) {
    QCoreApplication::setLibraryPaths({});
    return picture.write(spinGif(picture.raster, spin.frames));
}

// The axis letters are set in type with the system's fonts, and a PDF or a print caption is
// painted, which takes a QGuiApplication, on the offscreen platform: no screen is needed. A
// PNG without axes needs neither and is done in a fraction of the time. A section's view is
// numbered in type, as PNG and PDF alike; its sound needs no letters. An animation's frames
// hold the picture's letters and the view's.
bool setsType(const RenderOptions& options, bool axes) {
    if (axes || (!options.outputFile.isEmpty() &&
                 (options.format == PictureFormat::Pdf || options.style == PictureStyle::Print)))
        return true;
    const bool viewInType = options.format != PictureFormat::Svg;
    return std::any_of(options.jobs.begin(), options.jobs.end(), [&](const RenderJob& job) {
        if (const auto* section = std::get_if<SectionJob>(&job))
            return section->view && viewInType;
        if (const auto* plane = std::get_if<PlaneJob>(&job))
            return plane->view && viewInType;
        return std::holds_alternative<SweepJob>(job) || std::holds_alternative<SpinJob>(job);
    });
}

// A QGuiApplication on the offscreen platform, started when the run needs one and none is
// running yet, and ended with the run.
class Application {
public:
    void start() {
        if (QCoreApplication::instance() != nullptr)
            return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_.emplace(argc_, argv_);
    }

private:
    // The program's name for Qt, which never sees a field's text such as "-platform".
    static inline char name_[] = "saddleplot-render";
    static inline char* argv_[] = {name_, nullptr};
    int argc_ = 1;
    std::optional<QGuiApplication> application_;
};

int reportFailure(const PlotError& failure, std::ostream& err) {
    err << withFullStop(failure.message()) << '\n';
    return 1;
}

// The picture drawn from the fields as the window draws it, then each job done on it in turn
// until one fails.
int runJobs(const RenderOptions& options, Application& application, std::ostream& out,
            std::ostream& err) {
    OffscreenWindow window;
    for (const auto& [field, text] : options.texts)
        window.setFieldText(field, text);
    for (const auto& [option, checked] : options.options)
        window.setOption(option, checked);
    window.setPalette(options.palette);
    window.setRulings(options.rulings);
    window.setView(options.view);
    if (setsType(options, window.optionChecked(Option::CheckBox1)))
        application.start();
    const char separator = options.decimalSeparator.value_or(localeDecimalSeparator());
    try {
        GRAFIC(window, separator);
        if (window.message()) {
            err << *window.message() << '\n';
            return 1;
        }
        const DrawnPicture picture{options, *window.raster(), separator, out, err};
        for (const RenderJob& job : options.jobs) {
            const int status =
                std::visit([&](const auto& each) { return runJob(each, picture); }, job);
            if (status != 0)
                return status;
        }
    } catch (const PlotError& failure) {
        return reportFailure(failure, err);
    }
    return 0;
}

} // namespace

int runRenderCommand(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    const auto request = parseCommandLine(arguments);
    if (const auto* reply = std::get_if<CommandLineReply>(&request)) {
        (reply->exitStatus == 0 ? out : err) << reply->text.toStdString();
        return reply->exitStatus;
    }
    const RenderOptions& options = std::get<RenderOptions>(request);
    Application application;
    if (!options.worksheet)
        return runJobs(options, application, out, err);
    // A worksheet's pages are set in type; its JSON needs no letters.
    if (!options.worksheet->describe)
        application.start();
    // Russian problem books write the decimal comma.
    return runWorksheet(*options.worksheet, options.outputFile,
                        options.decimalSeparator.value_or(','), out, err);
}

} // namespace saddleplot
