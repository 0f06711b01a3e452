// saddleplot-render's run: it runs the drawing command on a window without a screen, then
// prints what pixels show (--at) or the picture told in words, and writes the picture, the
// section's view or sound, or the sweep.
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
#include "plot_errors.h"
#include "readout_json.h"
#include "render_options.h"
#include "section_sound.h"
#include "section_view_file.h"
#include "see_through.h"
#include "spin_gif.h"
#include "sweep_gif.h"
#include "whole_file.h"
#include "worksheet_command.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <optional>
#include <ostream>
#include <variant>
#include <vector>

namespace saddleplot {

namespace {

// The whole file in one go, to the named file, whole or not at all (whole_file.h), or, for "-",
// to `out`.
bool writeFile(const QString& name, const QByteArray& bytes, std::ostream& out) {
    if (name == kStandardOutput) {
        out.write(bytes.constData(), bytes.size());
        return static_cast<bool>(out.flush());
    }
    return !writeWholeFile(name, bytes);
}

} // namespace

int runRenderCommand(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    const auto request = parseCommandLine(arguments);
    if (const auto* reply = std::get_if<CommandLineReply>(&request)) {
        (reply->exitStatus == 0 ? out : err) << reply->text.toStdString();
        return reply->exitStatus;
    }
    const RenderOptions& options = std::get<RenderOptions>(request);

    // The program's name for Qt, which never sees a field's text such as "-platform".
    static char programName[] = "saddleplot-render";
    static char* qtArgv[] = {programName, nullptr};
    int qtArgc = 1;
    std::optional<QGuiApplication> application;
    const auto startApplication = [&] {
        if (QCoreApplication::instance() != nullptr)
            return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(qtArgc, qtArgv);
    };
    if (options.worksheet) {
        // A worksheet's pages are set in type; its JSON needs no letters.
        if (!options.worksheet->describe)
            startApplication();
        // Russian problem books write the decimal comma.
        return runWorksheet(*options.worksheet, options.outputFile,
                            options.decimalSeparator.value_or(','), out, err);
    }

    OffscreenWindow window;
    for (const auto& [field, text] : options.texts)
        window.setFieldText(field, text);
    for (const auto& [option, checked] : options.options)
        window.setOption(option, checked);
    window.setPalette(options.palette);
    window.setRulings(options.rulings);
    window.setView(options.view);

    // The axis letters are set in type with the system's fonts, and a PDF or a print caption is
    // painted, which takes a QGuiApplication, on the offscreen platform: no screen is needed. A
    // PNG without axes needs neither and is done in a fraction of the time.
    // A section's view is numbered in type, as PNG and PDF alike; its sound needs no letters.
    const bool sectionView =
        (options.section && !options.outputFile.isEmpty() && !options.section->sound) ||
        (options.plane && !options.outputFile.isEmpty());
    if ((window.optionChecked(Option::CheckBox1) ||
         (!options.outputFile.isEmpty() &&
          (options.format == PictureFormat::Pdf || options.style == PictureStyle::Print)) ||
         (sectionView && options.format != PictureFormat::Svg) || options.sweep ||
         options.sweepsPlane || options.spin))
        startApplication();

    const char separator = options.decimalSeparator.value_or(localeDecimalSeparator());
    const auto reportFailure = [&err](const PlotError& failure) {
        err << withFullStop(failure.message()) << '\n';
        return 1;
    };
    try {
        GRAFIC(window, separator);
    } catch (const PlotError& failure) {
        return reportFailure(failure);
    }
    if (window.message()) {
        err << *window.message() << '\n';
        return 1;
    }
    const PlotSurface& raster = *window.raster();
    if (options.describeView) {
        try {
            out << viewJson(*raster.drawing) << '\n';
        } catch (const PlotError& failure) {
            return reportFailure(failure);
        }
    }
    for (const PixelQuestion& pixel : options.readouts)
        out << readoutJson(raster, pixel.column, pixel.row, separator) << '\n';
    if (options.describePicture)
        out << pictureJson(describePicture(*raster.drawing, separator)) << '\n';
    const auto cannotWrite = [&] {
        err << "saddleplot-render: cannot write " << options.outputFile.toStdString() << '\n';
        return 1;
    };
    const auto writeOutput = [&](const QByteArray& bytes) {
        return writeFile(options.outputFile, bytes, out) ? 0 : cannotWrite();
    };
    if (options.spin) {
        QCoreApplication::setLibraryPaths({});
        const SweepFile spin = spinGif(raster, options.spinFrames);
        if (spin.status != SweepStatus::Written) // giflib failed: no file at all
            return cannotWrite();
        return writeOutput(spin.bytes);
    }
    if (options.plane) {
        QByteArray bytes;
        try {
            std::vector<double> numbers;
            for (const std::string& text : options.plane->values)
                numbers.push_back(parseRealField(text, separator));
            const Saddle saddle = Saddle::of(raster.drawing->parameters);
            const CuttingPlane plane{numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0,
                                     numbers.size() > 3 ? numbers[3] : 0};
            if (!options.plane->tangent && !isPlane(plane)) {
                err << kNoPlaneMessage << '\n';
                return 1;
            }
            const GeneralSection section = options.plane->tangent
                                               ? tangentSection(saddle, numbers[0], numbers[1])
                                               : generalSection(saddle, plane);
            if (options.plane->describe)
                out << generalSectionJson(section, separator) << '\n';
            if (options.sweepsPlane) {
                QCoreApplication::setLibraryPaths({});
                const SweepFile sweep = sweepGif(raster, plane, options.sweepOptions, separator);
                if (sweep.status != SweepStatus::Written) // giflib failed: no file at all
                    return cannotWrite();
                bytes = sweep.bytes;
            } else if (sectionView) {
                QCoreApplication::setLibraryPaths({});
                bytes =
                    sectionViewFileBytes(savedCuttingPlaneView(*raster.drawing, section, separator),
                                         options.format, MessageFontText());
            }
        } catch (const PlotError& failure) {
            return reportFailure(failure);
        }
        return sectionView || options.sweepsPlane ? writeOutput(bytes) : 0;
    }
    if (options.sweep) {
        SweepFile sweep;
        try {
            QCoreApplication::setLibraryPaths({});
            sweep = sweepGif(raster, *options.sweep, options.sweepOptions, separator);
        } catch (const PlotError& failure) {
            return reportFailure(failure);
        }
        if (sweep.status != SweepStatus::Written) // giflib failed: no file at all
            return cannotWrite();
        return writeOutput(sweep.bytes);
    }
    if (options.section) {
        QByteArray bytes;
        try {
            const double value = parseRealField(options.section->value, separator);
            const Drawing& drawing = *raster.drawing;
            const Saddle saddle = Saddle::of(drawing.parameters);
            const SectionPlane plane = options.section->plane;
            const double at = planeFromSaddle(saddle, plane, value);
            if (options.section->describe)
                out << sectionJson(sectionAt(saddle, plane, at), value, separator) << '\n';
            if (options.section->sound) {
                const std::vector<std::uint8_t> wav =
                    wavFile(sectionSound(saddleplot::sectionView(drawing, plane, at, separator)));
                bytes = QByteArray(reinterpret_cast<const char*>(wav.data()),
                                   static_cast<qsizetype>(wav.size()));
            } else if (sectionView) {
                QCoreApplication::setLibraryPaths({});
                bytes = sectionViewFileBytes(savedSectionView(drawing, plane, at, separator),
                                             options.format, MessageFontText());
            }
        } catch (const PlotError& failure) {
            return reportFailure(failure);
        }
        return sectionView || options.section->sound ? writeOutput(bytes) : 0;
    }
    if (options.outputFile.isEmpty())
        return 0;

    // PNG is built into QtGui. Without a plugin folder, QImageWriter does not load every
    // image-format plugin installed, and the libraries behind them, only to ask each whether
    // it writes PNG too.
    QCoreApplication::setLibraryPaths({});
    // The whole file is made before it is opened: far axes raise here and leave no file.
    QByteArray bytes;
    try {
        const auto seeThrough =
            raster.Transparent ? std::optional<Rgb>(seeThroughColour(raster)) : std::nullopt;
        bytes = pictureFileBytes(raster, seeThrough, options.format, MessageFontText(),
                                 {options.style, separator});
    } catch (const PlotError& failure) {
        return reportFailure(failure);
    }
    return writeOutput(bytes);
}

} // namespace saddleplot
