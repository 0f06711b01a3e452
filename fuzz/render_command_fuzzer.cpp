// saddleplot-render's whole command line as a user types it: options, field texts, --at,
// --section with --describe, --sweep, --plane and --tangent, --view, --hidden, --describe-view,
// --spin and --worksheet with its key and quiz, and every output format and style, so that the
// QtGui glue (the PNG, SVG, PDF and GIF writers, the section views, the letters) is fuzzed with
// the core beneath it.
//
// Input: the arguments after the program name, separated by '\n' bytes (no NUL, which no
// command line holds). The run happens in a folder of its own: an output file named with a
// folder part ("/", "\") is not run, nor a sweep over more than kMostFrames planes or a spin of
// more than kMostFrames frames (each frame is a whole picture), nor a worksheet of more than
// kMostFrames variants. Every run must end with the exit status 0, 1 or 2; a usage error or a
// failure leaves no file; a file written is whole and reads back in its format; every line
// printed is JSON without "nan" or "inf".
#include "fuzz_check.h"
#include "render_command.h"
#include "render_options.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include <unistd.h>

namespace {

using namespace saddleplot;

constexpr int kMostFrames = 3;

// The frames of the sweep or the spin asked for; none where neither is.
std::optional<int> animationFrames(const RenderOptions& options) {
    for (const RenderJob& job : options.jobs) {
        if (const auto* sweep = std::get_if<SweepJob>(&job))
            return sweep->options.frames;
        if (const auto* spin = std::get_if<SpinJob>(&job))
            return spin->frames;
    }
    return std::nullopt;
}

bool holdsNotANumber(const QByteArray& text) {
    return text.contains("nan") || text.contains("inf");
}

// The file as its format is read: a PNG as an image, an SVG as XML, a PDF and a GIF by their
// first and last bytes (a GIF ends with its trailer, a PDF with its end-of-file marker).
void checkFile(const QByteArray& bytes, const RenderOptions& options) {
    FUZZ_CHECK(!bytes.isEmpty());
    if (options.worksheet) {
        FUZZ_CHECK(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"));
        return;
    }
    if (animationFrames(options)) {
        FUZZ_CHECK(bytes.startsWith("GIF89a") && bytes.endsWith(";"));
        return;
    }
    switch (options.format) {
    case PictureFormat::Png: {
        const QImage image = QImage::fromData(bytes, "PNG");
        FUZZ_CHECK(!image.isNull() && image.width() >= 500 && image.height() >= 400);
        break;
    }
    case PictureFormat::Svg: {
        FUZZ_CHECK(!holdsNotANumber(bytes));
        QXmlStreamReader reader(bytes);
        while (!reader.atEnd())
            reader.readNext();
        FUZZ_CHECK(!reader.hasError());
        break;
    }
    case PictureFormat::Pdf:
        FUZZ_CHECK(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"));
        break;
    }
}

} // namespace

// fontconfig keeps its caches to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The application lives as long as the process and is never deleted: Qt's globals are gone
    // by the time a static destructor would run.
    static char name[] = "render_command_fuzzer";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    new QGuiApplication(argc, argv);
    // Every run's file is removed after it, so the folder is empty again at the end.
    static char folder[] = "/tmp/render_command_fuzzer.XXXXXX";
    FUZZ_CHECK(mkdtemp(folder) != nullptr && chdir(folder) == 0);
    std::atexit([] { rmdir(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (std::memchr(data, 0, size) != nullptr)
        return -1; // arguments are C strings: no command line holds a NUL byte
    QStringList arguments =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split(QLatin1Char('\n'));
    const auto request = parseCommandLine(arguments);
    const auto* options = std::get_if<RenderOptions>(&request);
    if (options != nullptr) {
        const QString& name = options->outputFile;
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            animationFrames(*options).value_or(0) > kMostFrames)
            return -1; // not kept in the corpus
        if (options->worksheet) {
            const WorksheetRequest& sheet = *options->worksheet;
            for (const QString& other : {sheet.keyFile, sheet.moodleFile}) {
                if (other.contains(QLatin1Char('/')) || other.contains(QLatin1Char('\\')))
                    return -1;
            }
            if (sheet.count > kMostFrames)
                return -1;
        }
    }
    // A worksheet's key and quiz, besides its set.
    QStringList others;
    if (options != nullptr && options->worksheet) {
        for (const QString& other : {options->worksheet->keyFile, options->worksheet->moodleFile}) {
            if (!other.isEmpty())
                others << other;
        }
    }
    for (const QString& other : others)
        QFile::remove(other);
    const QString file = options != nullptr && options->outputFile != kStandardOutput
                             ? options->outputFile
                             : QString();
    if (!file.isEmpty())
        QFile::remove(file);

    std::ostringstream out, err;
    const int status = runRenderCommand(arguments, out, err);
    FUZZ_CHECK(status == 0 || status == 1 || status == 2);
    // The help, the version or a usage error, decided by the arguments alone.
    FUZZ_CHECK(options != nullptr || status == std::get<CommandLineReply>(request).exitStatus);
    FUZZ_CHECK(options == nullptr || status != 2);
    const bool written = !file.isEmpty() && QFile::exists(file);
    if (status != 0 || options == nullptr) {
        FUZZ_CHECK(!written);
        for (const QString& other : others)
            FUZZ_CHECK(!QFile::exists(other));
        return 0;
    }
    for (const QString& other : others) {
        QFile opened(other);
        FUZZ_CHECK(opened.open(QIODevice::ReadOnly));
        const QByteArray bytes = opened.readAll();
        if (other == options->worksheet->keyFile) {
            FUZZ_CHECK(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"));
        } else {
            QXmlStreamReader reader(bytes);
            while (!reader.atEnd())
                reader.readNext();
            FUZZ_CHECK(!reader.hasError());
        }
        QFile::remove(other);
    }
    FUZZ_CHECK(err.str().empty());
    QByteArray printed = QByteArray::fromStdString(out.str());
    if (options->outputFile == kStandardOutput) {
        checkFile(printed, *options);
    } else {
        if (!file.isEmpty()) {
            FUZZ_CHECK(written);
            QFile written(file);
            FUZZ_CHECK(written.open(QIODevice::ReadOnly));
            checkFile(written.readAll(), *options);
            QFile::remove(file);
        }
        for (const QByteArray& line : printed.split('\n')) {
            if (line.isEmpty())
                continue;
            FUZZ_CHECK(!holdsNotANumber(line));
            FUZZ_CHECK(QJsonDocument::fromJson(line).isObject());
        }
    }
    return 0;
}
