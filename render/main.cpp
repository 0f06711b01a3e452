// saddleplot-render: the drawing command from the command line. It runs the command on a
// window without a screen, then prints what pixels show (--at) and writes the picture file.
#include "error_report.h"
#include "grafic.h"
#include "locale_separator.h"
#include "message_font_text.h"
#include "number_text.h"
#include "picture_file.h"
#include "plot_errors.h"
#include "readout_json.h"
#include "render_options.h"
#include "render_window.h"
#include "section_view_file.h"
#include "see_through.h"
#include "sweep_gif.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <optional>
#include <variant>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

using namespace saddleplot;

namespace {

bool openOutput(QFile& file, const QString& name) {
    if (name != kStandardOutput) {
        file.setFileName(name);
        return file.open(QIODevice::WriteOnly);
    }
#ifdef Q_OS_WIN
    _setmode(_fileno(stdout), _O_BINARY); // a PNG is bytes, not lines of text
#endif
    return file.open(stdout, QIODevice::WriteOnly);
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto request = parseCommandLine(arguments);
    if (const auto* reply = std::get_if<CommandLineReply>(&request)) {
        (reply->exitStatus == 0 ? std::cout : std::cerr) << reply->text.toStdString();
        return reply->exitStatus;
    }
    const RenderOptions& options = std::get<RenderOptions>(request);

    // Qt's own notes (about the session, a missing runtime folder and the like) would only
    // garble the one message scripts read from standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::cerr << text.toStdString() << '\n';
    });

    RenderWindow window;
    for (const auto& [field, text] : options.texts)
        window.setFieldText(field, text);
    for (const auto& [option, checked] : options.options)
        window.setOption(option, checked);
    window.setPalette(options.palette);

    // The axis letters are set in type with the system's fonts, and a PDF or a print caption is
    // painted, which takes a QGuiApplication, on the offscreen platform: no screen is needed. A
    // PNG without axes needs neither and is done in a fraction of the time. Qt sees only the
    // program's name, never a field's text such as "-platform".
    int qtArgc = 1;
    std::optional<QGuiApplication> application;
    // A section's view is numbered in type, as PNG and PDF alike.
    const bool sectionView = options.section && !options.outputFile.isEmpty();
    if (window.optionChecked(Option::CheckBox1) ||
        (!options.outputFile.isEmpty() &&
         (options.format == PictureFormat::Pdf || options.style == PictureStyle::Print)) ||
        (sectionView && options.format != PictureFormat::Svg) || options.sweep) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(qtArgc, argv);
    }

    const char separator = options.decimalSeparator.value_or(localeDecimalSeparator());
    const auto reportFailure = [](const PlotError& failure) {
        std::cerr << withFullStop(failure.message()) << '\n';
        return 1;
    };
    try {
        GRAFIC(window, separator);
    } catch (const PlotError& failure) {
        return reportFailure(failure);
    }
    if (window.message()) {
        std::cerr << *window.message() << '\n';
        return 1;
    }
    const PlotSurface& raster = *window.raster();
    for (const PixelQuestion& pixel : options.readouts)
        std::cout << readoutJson(raster, pixel.column, pixel.row, separator) << '\n';
    const auto writeOutput = [&options](const QByteArray& bytes) {
        QFile file;
        if (!(openOutput(file, options.outputFile) && file.write(bytes) == bytes.size() &&
              file.flush())) {
            std::cerr << "saddleplot-render: cannot write " << options.outputFile.toStdString()
                      << '\n';
            return 1;
        }
        return 0;
    };
    if (options.sweep) {
        SweepFile sweep;
        try {
            QCoreApplication::setLibraryPaths({});
            sweep = sweepGif(raster, *options.sweep, options.sweepFrames, separator);
        } catch (const PlotError& failure) {
            return reportFailure(failure);
        }
        if (sweep.status != SweepStatus::Written) { // giflib failed: no file at all
            std::cerr << "saddleplot-render: cannot write " << options.outputFile.toStdString()
                      << '\n';
            return 1;
        }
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
                std::cout << sectionJson(sectionAt(saddle, plane, at), value, separator) << '\n';
            if (sectionView) {
                QCoreApplication::setLibraryPaths({});
                bytes = sectionViewFileBytes(saddleplot::sectionView(drawing, plane, at, separator),
                                             options.format, MessageFontText());
            }
        } catch (const PlotError& failure) {
            return reportFailure(failure);
        }
        return sectionView ? writeOutput(bytes) : 0;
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
