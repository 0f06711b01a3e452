#include "grafic.h"
#include "locale_separator.h"
#include "plot_errors.h"
#include "render_options.h"
#include "render_window.h"
#include "surface_image.h"

#include <QGuiApplication>

#include <iostream>

using namespace saddleplot;

int main(int argc, char* argv[]) {
    std::string error;
    const auto options = parseRenderOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "saddleplot-render: " << error << "\n\n" << kRenderUsage;
        return 2;
    }
    if (options->help) {
        std::cout << kRenderUsage;
        return 0;
    }

    // No screen is needed: the axis letters are set in type off screen. Qt's own notes
    // about the session (no runtime folder and the like) would only garble the one message
    // scripts read from standard error.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::cerr << text.toStdString() << '\n';
    });
    QGuiApplication application(argc, argv);

    RenderWindow window;
    for (const auto& [field, text] : options->texts)
        window.setFieldText(field, text);
    for (const auto& [option, checked] : options->options)
        window.setOption(option, checked);

    try {
        GRAFIC(window, options->decimalSeparator.value_or(localeDecimalSeparator()));
    } catch (const PlotError& failure) {
        std::string message = failure.message();
        if (message.empty() || message.back() != '.')
            message += '.';
        std::cerr << message << '\n';
        return 1;
    }
    if (window.message()) {
        std::cerr << *window.message() << '\n';
        return 1;
    }

    const PlotSurface& picture = *window.picture();
    const auto seeThrough =
        picture.Transparent ? std::optional<Rgb>(seeThroughColour(picture)) : std::nullopt;
    const QString file = QString::fromLocal8Bit(options->outputFile.c_str());
    if (!surfaceImage(picture, seeThrough).save(file, "PNG")) {
        std::cerr << "saddleplot-render: cannot write " << options->outputFile << '\n';
        return 1;
    }
    return 0;
}
