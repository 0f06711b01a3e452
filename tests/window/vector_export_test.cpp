// SVG and PDF pictures from the window, rendered back and laid over the raster: their curves
// lie on its pixels.
#include "qt_desktop.h"
#include "shown_form.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using saddleplot::TForm1;

namespace {

constexpr int kScale = 4; // renderings at four times the size: a line is four pixels wide

// The hues of ink, whatever their strength: red stays red when antialiasing dims it, and a
// pixel on the edge between two curves has both. 0 is no ink.
int hueOf(QRgb pixel) {
    const int channels[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    const int strongest = std::max({channels[0], channels[1], channels[2]});
    // Drops what is mostly transparent or nearly black. It also keeps black out of the loop below,
    // where three zero channels would each pass 0 >= 0 and read as 7, white.
    if (qAlpha(pixel) < 128 || strongest < 96)
        return 0;
    int hue = 0;
    // A channel counts when it has at least three quarters of the strongest one, and the bits are
    // gathered red first. Dimmed red (100, 0, 0) gives 4, as full red does; (255, 200, 0) gives 6,
    // since 800 >= 765, but (255, 128, 0) stays 4, since 512 < 765.
    for (int c = 0; c < 3; ++c)
        hue = hue * 2 + (channels[c] * 4 >= strongest * 3 ? 1 : 0);
    return hue; // 4 red, 2 green, 6 yellow, 3 aqua, 1 blue, 7 white
}

// For every pixel of the 500 x 500 picture, the set of hues in its square of the image.
using InkMap = std::vector<unsigned>;

InkMap inkMap(const QImage& image) {
    // The image has to be square and a whole multiple of 500 wide, at least 500: the raster gives
    // 1 and a rendering at kScale gives 4. A taller image would index past the end of the map.
    const int scale = image.width() / 500;
    InkMap map(500 * 500, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Hues run from 1 to 7, so bit 0 is never set and an entry of 0 means a square without
            // ink. At scale 4 the pixel (1195, 811) falls into the square (298, 202), and red
            // there sets bit 4, the value 16.
            if (const int hue = hueOf(image.pixel(x, y)))
                map[std::size_t((y / scale) * 500 + x / scale)] |= 1u << hue;
        }
    }
    return map;
}

// The share of the hues of one picture's pixels that the other has within one pixel.
double shareFoundIn(const InkMap& from, const InkMap& in) {
    // Counts hues and not pixels: a square with both red and green weighs two, and each of them
    // has to be found for itself.
    int inked = 0, found = 0;
    for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 500; ++x) {
            // Takes the set bits from the lowest up. Green and red together are 4 + 16 = 20: the
            // first pass takes 4, then 20 & 19 leaves 16, and 16 & 15 ends the loop.
            for (unsigned hues = from[std::size_t(y * 500 + x)]; hues != 0; hues &= hues - 1) {
                const unsigned hue = hues & -hues;
                // Gathers the hues of up to nine squares, fewer at the border, so a curve may lie
                // one picture pixel aside and still match.
                unsigned near = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (x + dx >= 0 && x + dx < 500 && y + dy >= 0 && y + dy < 500)
                            near |= in[std::size_t((y + dy) * 500 + x + dx)];
                ++inked;
                found += (near & hue) != 0;
            }
        }
    }
    // With no ink at all the share is 0, not 1, so an empty picture fails the comparison instead
    // of passing it.
    return inked == 0 ? 0 : double(found) / inked;
}

QImage renderedSvg(const QString& path, int scale) {
    QSvgRenderer svg(path);
    QImage image(500 * scale, 500 * scale, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Starting from transparent means that what the SVG
    // leaves unpainted has alpha 0, which `hueOf` takes for no ink and the test of the missing
    // background reads directly.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

} // namespace

// Most tests go one way: set the fields, press Button1 to draw, save through the desktop's
// prepared answer, then read the file back. The screen style is compared hue by hue through
// `inkMap` and `shareFoundIn`; the print style, whose colours differ, only by where ink lies,
// through `paperInk` and `shareNear`.
class VectorExportTest : public QObject, private ShownForm {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogOffersThreeFormatsOnScreenAndForPrint();
    void extensionFollowsTheFilterUnlessTyped_data();
    void extensionFollowsTheFilterUnlessTyped();
    void svgLiesOnTheRastersCurves_data();
    void svgLiesOnTheRastersCurves();
    void svgRenderedByLibrsvgLiesOnTheRastersCurves();
    void pdfLiesOnTheRastersCurvesWithRealText();
    void invLeavesNoBackground();
    void farAxesRaiseAndWriteNothing();
    void printSvgLiesOnTheRastersCurvesOnWhitePaper();
    void printChoiceWritesThePrintStyleInEveryFormat();

private:
    QString saveAs(const QString& name);
    QImage raster() const { return form->Image2->shownImage(); }

    // One folder for the whole run, not one per test: a file saved by one test is still there in
    // the next, and a name used again names the same file. It is removed with the test object.
    QTemporaryDir folder;
};

void VectorExportTest::init() {
    // Runs before each data row too, so every row starts from a new window and a desktop with
    // nothing recorded. If the window never becomes active, the test is not run.
    QVERIFY(showForm());
}

void VectorExportTest::cleanup() {
    closeForm();
}

// Saves the drawn picture through the dialog's seam, as the user would.
QString VectorExportTest::saveAs(const QString& name) {
    const QString path = folder.filePath(name);
    // Has to be set before the action is triggered, which asks the desktop for the file. A test
    // that wants the print style sets `pictureStyleAnswer` before calling here.
    desktop.pictureFileAnswer = path;
    form->savePictureAction->trigger();
    // The path comes back whether or not a file was written, which the test of the far axes relies
    // on.
    return path;
}

void VectorExportTest::dialogOffersThreeFormatsOnScreenAndForPrint() {
    const auto dialog = saddleplot::makePictureFileDialog();
    const QStringList filters = dialog->nameFilters();
    QCOMPARE(filters.size(), 6);
    // The six filters are two runs of three, screen first, each in the order PNG, SVG, PDF: the
    // SVG filter for print is 3 * 1 + 1 = 4.
    for (int style = 0; style < 2; ++style) {
        QVERIFY(filters[3 * style].endsWith("(*.png)"));
        QVERIFY(filters[3 * style + 1].endsWith("(*.svg)"));
        QVERIFY(filters[3 * style + 2].endsWith("(*.pdf)"));
        for (int format = 0; format < 3; ++format) {
            const QString& filter = filters[3 * style + format];
            QCOMPARE(filter.contains("для печати"), style == 1);
            dialog->selectNameFilter(filter);
            QCOMPARE(saddleplot::chosenPictureStyle(*dialog),
                     style == 1 ? saddleplot::PictureStyle::Print
                                : saddleplot::PictureStyle::Screen);
        }
    }
}

void VectorExportTest::extensionFollowsTheFilterUnlessTyped_data() {
    QTest::addColumn<QString>("typed");
    // An index into the dialog's list of filters: 0 to 2 for the screen, 3 to 5 for print.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("saved");

    QTest::newRow("no extension, SVG filter") << "sheet" << 1 << "sheet.svg";
    QTest::newRow("no extension, PDF filter") << "sheet" << 2 << "sheet.pdf";
    QTest::newRow("no extension, PNG filter") << "sheet" << 0 << "sheet.png";
    QTest::newRow("no extension, PNG for print") << "sheet" << 3 << "sheet.png";
    QTest::newRow("no extension, SVG for print") << "sheet" << 4 << "sheet.svg";
    QTest::newRow("no extension, PDF for print") << "sheet" << 5 << "sheet.pdf";
    QTest::newRow("typed PDF wins over the PNG filter") << "sheet.pdf" << 0 << "sheet.pdf";
    QTest::newRow("typed extension in capitals") << "SHEET.SVG" << 0 << "SHEET.SVG";
    // An unknown extension is kept as part of the name and the filter's is added after it, not put
    // in its place.
    QTest::newRow("an extension of no format gets the filter's")
        << "sheet.jpg" << 1 << "sheet.jpg.svg";
}

void VectorExportTest::extensionFollowsTheFilterUnlessTyped() {
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, saved);
    const auto dialog = saddleplot::makePictureFileDialog();
    dialog->setDirectory(folder.path());
    dialog->selectNameFilter(dialog->nameFilters().at(filter));
    dialog->selectFile(typed); // after the filter, which would change an extension typed
    // QFileDialog makes `accept` protected while QDialog has it public. The call is virtual, so
    // the file dialog's own version still runs.
    static_cast<QDialog*>(dialog.get())->accept(); // as the Save button does
    QCOMPARE(saddleplot::chosenFileName(*dialog), folder.filePath(saved));
}

void VectorExportTest::svgLiesOnTheRastersCurves_data() {
    QTest::addColumn<bool>("axes");
    QTest::newRow("defaults") << false;
    QTest::newRow("defaults with axes") << true;
}

void VectorExportTest::svgLiesOnTheRastersCurves() {
    QFETCH(bool, axes);
    form->CheckBox1->setChecked(axes);
    form->Button1->click();
    const QString path = saveAs("picture.svg");
    QVERIFY(desktop.messages.isEmpty());

    QSvgRenderer svg(path);
    QVERIFY(svg.isValid());
    QCOMPARE(svg.defaultSize(), QSize(500, 500));
    // Inside its own initializer the name `raster` already means the new map, so the window's
    // picture has to be called through `this->`.
    const InkMap raster = inkMap(this->raster()), vector = inkMap(renderedSvg(path, kScale));
    // Both directions are needed: this one fails when a curve is missing from the SVG or has
    // another hue, the next when the SVG has ink that the raster lacks.
    QVERIFY2(shareFoundIn(raster, vector) > 0.97, "raster pixels without ink nearby");
    QVERIFY2(shareFoundIn(vector, raster) > 0.97, "ink without raster pixels nearby");
}

// Another renderer of the curves' quadratic and cubic segments, as most editors and browsers
// draw them.
void VectorExportTest::svgRenderedByLibrsvgLiesOnTheRastersCurves() {
    const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
    if (rsvg.isEmpty())
        QSKIP("librsvg2-bin (rsvg-convert) is not installed");
    form->Button1->click();
    const QString path = saveAs("picture.svg");
    QProcess toPng;
    toPng.start(rsvg, {"-z", QString::number(kScale), "-o", folder.filePath("svg.png"), path});
    // False if the program could not start or ran for more than a minute, so a hung renderer fails
    // the test instead of blocking the run.
    QVERIFY(toPng.waitForFinished(60'000));
    QCOMPARE(toPng.exitCode(), 0);
    const QImage rendered(folder.filePath("svg.png"));
    // Makes sure that `inkMap` will cut the image into squares of exactly 4 x 4 pixels, one for
    // each pixel of the raster.
    QCOMPARE(rendered.size(), QSize(500, 500) * kScale);
    const InkMap raster = inkMap(this->raster()), vector = inkMap(rendered);
    QVERIFY2(shareFoundIn(raster, vector) > 0.97, "raster pixels without ink nearby");
    QVERIFY2(shareFoundIn(vector, raster) > 0.97, "ink without raster pixels nearby");
}

void VectorExportTest::pdfLiesOnTheRastersCurvesWithRealText() {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftoppm.isEmpty() || pdftotext.isEmpty())
        QSKIP("poppler-utils (pdftoppm, pdftotext) is not installed");
    form->CheckBox1->setChecked(true);
    form->Button1->click();
    const QString path = saveAs("picture.pdf");
    QVERIFY(desktop.messages.isEmpty());

    QProcess toPng;
    // 96 * 4 = 384 dots per inch turn a page of 500/96 inch, or 375 points, into 2000 pixels. With
    // `-singlefile` no page number is added to the name, so the output is pdf.png.
    toPng.start(pdftoppm, {"-r", QString::number(96 * kScale), "-png", "-singlefile", path,
                           folder.filePath("pdf")});
    QVERIFY(toPng.waitForFinished(60'000));
    QCOMPARE(toPng.exitCode(), 0);
    const QImage rendered(folder.filePath("pdf.png"));
    QCOMPARE(rendered.size(), QSize(500, 500) * kScale);
    const InkMap raster = inkMap(this->raster()), vector = inkMap(rendered);
    QVERIFY2(shareFoundIn(raster, vector) > 0.97, "raster pixels without ink nearby");
    QVERIFY2(shareFoundIn(vector, raster) > 0.97, "ink without raster pixels nearby");

    QProcess toText;
    toText.start(pdftotext, {path, "-"});
    QVERIFY(toText.waitForFinished(60'000));
    const QString text = QString::fromUtf8(toText.readAllStandardOutput()).simplified();
    // pdftotext finds only characters stored as text; letters drawn as mere outlines would not
    // turn up here.
    for (const char* letter : {"x", "y", "z"})
        QVERIFY2(text.contains(letter), qPrintable("no letter " + QString(letter) + " in " + text));
}

void VectorExportTest::invLeavesNoBackground() {
    form->CheckBox3->setChecked(true);
    form->Button1->click();
    const QImage rendered = renderedSvg(saveAs("inv.svg"), kScale);
    // The bottom left corner, and below it a point inside the picture, at its pixel (5, 5).
    QCOMPARE(qAlpha(rendered.pixel(0, 500 * kScale - 1)), 0);
    QCOMPARE(qAlpha(rendered.pixel(20, 20)), 0);
    const unsigned blue = 1u << 1;
    // Compares the whole set, not one bit: the square at x = 298, y = 202 must hold blue and no
    // other hue, so a background painted behind the line would fail it.
    QCOMPARE(inkMap(rendered)[202 * 500 + 298], blue); // the lines of z = z0
}

void VectorExportTest::farAxesRaiseAndWriteNothing() {
    form->CheckBox1->setChecked(true);
    form->Edit4->setText("1e20");
    form->Button1->click(); // the screen picture raises too, and keeps what it painted
    QCOMPARE(desktop.reports.size(), 1);
    QVERIFY(form->Image2->hasRaster());
    // These names are used by no other test, which matters because the folder is shared: an
    // earlier file of the same name would make the check for absence fail.
    for (const QString name : {"far.svg", "far.pdf"}) {
        const QString path = saveAs(name);
        QVERIFY(!QFile::exists(path));
    }
    // One report from the press and one from each of the two refused saves.
    QCOMPARE(desktop.reports.size(), 3);
    QVERIFY(desktop.reports.last().startsWith("Invalid floating point operation."));
}

namespace {

// Where a print rendering has ink of any colour on its white paper, for every pixel of the
// 500 x 500 picture.
std::vector<bool> paperInk(const QImage& image) {
    const int scale = image.width() / 500;
    std::vector<bool> map(500 * 500, false);
    // Stops after 500 picture rows although a print rendering is taller: the caption and the
    // legend are not part of the comparison, and their rows would run past the end of the map.
    for (int y = 0; y < 500 * scale; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Ink is what darkens any channel: red (255, 0, 0) counts by its 0, a pale grey of 200
            // does not. Alpha is not looked at, so an unpainted transparent pixel, being 0 in
            // every channel, would count as ink; the paper has to be painted.
            if (std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 192)
                map[std::size_t((y / scale) * 500 + x / scale)] = true;
        }
    }
    return map;
}

// The share of the pixels where `from` holds that have `in` within one pixel.
template <class From, class In> double shareNear(From&& from, In&& in) {
    // The same measure as `shareFoundIn` without hues. Both arguments are called with x and y, and
    // only for 0 to 499, since the bounds are tested before `in` is asked.
    int marked = 0, found = 0;
    for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 500; ++x) {
            if (!from(x, y))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near = near || (x + dx >= 0 && x + dx < 500 && y + dy >= 0 && y + dy < 500 &&
                                    in(x + dx, y + dy));
            ++marked;
            found += near;
        }
    }
    // Nothing marked gives 0, so a blank picture fails here too.
    return marked == 0 ? 0 : double(found) / marked;
}

} // namespace

// On paper every family changes colour, and some are dashed or thicker: the ink still lies on
// the raster's curves, and they on the ink.
void VectorExportTest::printSvgLiesOnTheRastersCurvesOnWhitePaper() {
    form->Button1->click();
    desktop.pictureStyleAnswer = saddleplot::PictureStyle::Print;
    const QString path = saveAs("print.svg");
    QVERIFY(desktop.messages.isEmpty());
    QSvgRenderer svg(path);
    QVERIFY(svg.isValid());
    QCOMPARE(svg.defaultSize().width(), 500);
    QVERIFY(svg.defaultSize().height() > 500); // the caption and the legend below
    QImage rendered(svg.defaultSize() * kScale, QImage::Format_ARGB32);
    // Left transparent so that the white checked below can only come from the SVG's own paper.
    rendered.fill(Qt::transparent);
    {
        // The painter ends with this block, before the image is read.
        QPainter painter(&rendered);
        svg.render(&painter);
    }
    // paper, not black, from the top to the bottom under the legend
    QCOMPARE(rendered.pixel(3, 3), qRgb(255, 255, 255));
    QCOMPARE(rendered.pixel(3, rendered.height() - 3), qRgb(255, 255, 255));
    const std::vector<bool> ink = paperInk(rendered);
    const InkMap raster = inkMap(this->raster());
    const auto inked = [&](int x, int y) { return bool(ink[std::size_t(y * 500 + x)]); };
    // Any hue will do, since print colours are not those of the screen.
    const auto painted = [&](int x, int y) { return raster[std::size_t(y * 500 + x)] != 0; };
    QVERIFY2(shareNear(inked, painted) > 0.97, "ink without raster pixels nearby");
    QVERIFY2(shareNear(painted, inked) > 0.97, "raster pixels without ink nearby");
}

// The dialog's choice "для печати" writes the print style, with the window's decimal mark.
void VectorExportTest::printChoiceWritesThePrintStyleInEveryFormat() {
    // Takes the place of the window made by `init`, which writes a point. This one is never shown;
    // clicking its button and triggering its action work without that.
    form = std::make_unique<TForm1>(',', desktop);
    form->Edit5->setText("0,5");
    form->Button1->click();
    desktop.pictureStyleAnswer = saddleplot::PictureStyle::Print;
    // The save runs while the argument is evaluated, so the file is written before it is opened.
    // The print answer set above holds for all three saves.
    QFile svg(saveAs("print.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svg.readAll());
    // The comma has to come through from the field to the caption, and the closing tag right after
    // it shows that nothing follows the number.
    QVERIFY(text.contains(">z = x² − y² + 0,5</text>"));
    QVERIFY(text.contains("fill=\"#ffffff\""));
    const QImage png(saveAs("print.png"));
    QCOMPARE(png.width(), 500);
    QVERIFY(png.height() > 500);
    QCOMPARE(png.pixel(0, 0), qRgb(255, 255, 255));
    QFile pdf(saveAs("print.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF-"));
    QVERIFY(desktop.messages.isEmpty());
}

QTEST_MAIN(VectorExportTest)
#include "vector_export_test.moc"
