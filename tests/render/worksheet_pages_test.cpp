// Every variant's page of a set shows the renderer's print picture of that variant's numbers:
// the page rendered back with pdftoppm at the scale the page sets the picture in, found on it,
// and compared with the renderer's own print PDF, rendered the same way, outside its letters.
#include "file_text.h"
#include "renderer_process.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

class WorksheetPagesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPageShowsItsVariantsPrintPicture();
};

namespace {

// The page's layout, in points: A4 with 42 pt margins, the picture across the area's width
// but at most 45 % of its height.
constexpr double kPageWidth = 595.2756;
constexpr double kPageHeight = 841.8898;
constexpr double kMargin = 42;
constexpr double kPictureShare = 0.45;
// The print picture's square plot, in its units; its caption and legend (letters) below.
constexpr int kPlotSize = 500;
// The renderer's print PDF has 0.75 pt to a unit: at 96 dpi a unit is a pixel.
constexpr double kPrintDpi = 96;

// pdftoppm's PNG of a page at that resolution; null where it could not.
QImage rendered(const QString& pdf, int page, double dpi, const QString& folder) {
    const QString stem = QStringLiteral("%1/page-%2").arg(folder).arg(page);
    QProcess process;
    process.start("pdftoppm", {"-f", QString::number(page), "-l", QString::number(page), "-r",
                               QString::number(dpi, 'f', 6), "-png", "-singlefile", pdf, stem});
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return {};
    return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

bool ink(const QImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return false;
    const QRgb pixel = image.pixel(x, y);
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 235;
}

// Ink in one with no ink within a pixel in the other, both ways: what two renderings of the
// same lines at offsets a fraction of a pixel apart never show.
int strayInk(const QImage& page, int left, int top, const QImage& picture, int step) {
    const auto near = [](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (ink(image, x + dx, y + dy))
                    return true;
        return false;
    };
    int stray = 0;
    for (int y = 0; y < kPlotSize; y += step) {
        for (int x = 0; x < kPlotSize; x += step) {
            if (ink(picture, x, y) && !near(page, left + x, top + y))
                ++stray;
            if (ink(page, left + x, top + y) && !near(picture, x, y))
                ++stray;
        }
    }
    return stray;
}

int inkIn(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < kPlotSize; ++y)
        for (int x = 0; x < kPlotSize; ++x)
            count += ink(picture, x, y) ? 1 : 0;
    return count;
}

} // namespace

void WorksheetPagesTest::everyPageShowsItsVariantsPrintPicture() {
    const QTemporaryDir folder;
    const QString set = folder.filePath("set.pdf");
    const QStringList options{"--worksheet", "6", "--seed", "11"};
    RendererRun run =
        runRenderer(options + QStringList{"-o", set, "--key", "key.pdf"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    run = runRenderer(options + QStringList{"--describe"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    const QJsonArray variants = QJsonDocument::fromJson(run.standardOutput)["variants"].toArray();
    QCOMPARE(variants.size(), 6);

    // A variant to a page: its heading says which.
    const QStringList pages = pdfText(set).split('\f');
    QVERIFY(pages.size() > 6);

    for (const QJsonValue& value : variants) {
        const QJsonObject variant = value.toObject();
        const int number = variant["number"].toInt();
        QStringList fields{"--sep", ","};
        const QJsonObject numbers = variant["fields"].toObject();
        for (auto field = numbers.begin(); field != numbers.end(); ++field)
            fields << "--" + field.key() << field.value().toString();
        const QString print = folder.filePath(QStringLiteral("print-%1.pdf").arg(number));
        run = runRenderer(fields + QStringList{"--style", "print", "-o", print}, folder.path());
        QCOMPARE(run.exitCode, 0);
        const QImage picture = rendered(print, 1, kPrintDpi, folder.path());
        QCOMPARE(picture.width(), kPlotSize);

        const auto page = std::find_if(pages.begin(), pages.end(), [number](const QString& words) {
            return words.startsWith(QStringLiteral("Вариант %1\n").arg(number));
        });
        QVERIFY(page != pages.end());
        // The page at the resolution that makes a unit of its picture a pixel.
        const double scale =
            std::min((kPageWidth - 2 * kMargin) / kPlotSize,
                     kPictureShare * (kPageHeight - 2 * kMargin) / picture.height());
        const QImage sheet =
            rendered(set, static_cast<int>(page - pages.begin()) + 1, 72 / scale, folder.path());
        QVERIFY(!sheet.isNull());
        const int left = static_cast<int>(
            std::lround((kMargin + (kPageWidth - 2 * kMargin - kPlotSize * scale) / 2) / scale));

        // Where on the page it stands: below the texts, found coarsely, then to the pixel.
        int best = std::numeric_limits<int>::max(), top = 0, across = left;
        for (int y = 0; y + kPlotSize <= sheet.height(); ++y) {
            const int stray = strayInk(sheet, left, y, picture, 8);
            if (stray < best)
                best = stray, top = y;
        }
        best = std::numeric_limits<int>::max();
        const int coarseTop = top;
        for (int y = coarseTop - 4; y <= coarseTop + 4; ++y)
            for (int x = left - 1; x <= left + 1; ++x) {
                const int stray = strayInk(sheet, x, y, picture, 1);
                if (stray < best)
                    best = stray, top = y, across = x;
            }
        const int drawn = inkIn(picture);
        QVERIFY2(drawn > 10'000, qPrintable(QString::number(drawn)));
        QVERIFY2(best * 1000 < drawn,
                 qPrintable(QStringLiteral("variant %1: %2 stray of %3 at %4, %5")
                                .arg(number)
                                .arg(best)
                                .arg(drawn)
                                .arg(across)
                                .arg(top)));
    }
}

QTEST_GUILESS_MAIN(WorksheetPagesTest)
#include "worksheet_pages_test.moc"
