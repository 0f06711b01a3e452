// The worksheet set painted with QPdfWriter on A4 in points: the variants' pages, their
// questions flowing on where a page is full, and the key with each section's view.
#include "worksheet_pdf.h"

#include "print_style.h"
#include "section_view.h"
#include "section_view_file.h"
#include "vector_painter.h"
#include "vector_picture.h"

#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace saddleplot {

namespace {

constexpr int kPointsPerInch = 72; // the painter's unit is the point
constexpr double kMargin = 42;
constexpr double kPictureShare = 0.45; // of the page's height, at most, for the surface
constexpr double kAnswerRoom = 28;     // under each question, for the student's answer
constexpr double kViewWidth = 140;     // a section's view in the key
constexpr double kGap = 8;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The pages written from the top down: a block goes on a new page where it does not fit.
// Without a writer there is only the first page, on any device: what follows it is dropped.
class PageFlow {
public:
    explicit PageFlow(QPdfWriter& writer)
        : PageFlow(writer, &writer, writer.pageLayout().fullRectPoints().size()) {}
    PageFlow(QPaintDevice& device, QPdfWriter* writer, const QSizeF& page)
        : writer_(writer), painter_(&device) {
        area_ = QRectF(QPointF(0, 0), page).adjusted(kMargin, kMargin, -kMargin, -kMargin);
        top_ = area_.top();
    }
    QPainter& painter() { return painter_; }
    const QRectF& area() const { return area_; }
    double top() const { return top_; }
    void advance(double height) { top_ += height; }

    void newPage() {
        if (!blank_ && writer_)
            writer_->newPage();
        past_ = past_ || (!blank_ && !writer_);
        blank_ = false;
        top_ = area_.top();
    }
    // Room for a block of that height, on a new page where this one has too little.
    void makeRoom(double height) {
        if (top_ + height > area_.bottom() && top_ > area_.top())
            newPage();
        blank_ = false;
    }

    // The height the text takes, wrapped to the width.
    double measure(const QString& words, const QFont& font, double width) {
        painter_.setFont(font);
        return painter_.boundingRect(QRectF(0, 0, width, 1e6), flags, words).height();
    }
    // The text wrapped at the left of the width; the flow moves below it.
    void write(const QString& words, const QFont& font, double left, double width) {
        if (past_)
            return;
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        QRectF used;
        painter_.drawText(QRectF(left, top_, width, 1e6), flags, words, &used);
        top_ += used.height();
    }

private:
    static constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QPdfWriter* writer_;
    QPainter painter_;
    QRectF area_;
    double top_ = 0;
    bool blank_ = true;
    bool past_ = false; // past the only page
};

QFont font(double points, bool bold = false) {
    QFont f(QString::fromUtf8(kPrintFontFamily.data(),
                              static_cast<qsizetype>(kPrintFontFamily.size())));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void writeVariant(PageFlow& flow, const Worksheet& sheet, const WorksheetVariant& variant,
                  const Drawing& drawing, const TextRenderer& textRenderer) {
    const bool hidden = hidesNumbers(sheet);
    const QRectF& area = flow.area();
    flow.newPage();
    flow.write(variantTitle(variant), font(16, true), area.left(), area.width());
    flow.advance(kGap);
    flow.write(text(variantTask(sheet, variant)), font(11), area.left(), area.width());
    flow.advance(kGap);

    const VectorPicture picture = vectorPicture(drawing, textRenderer);
    PrintSheet print = printSheet(drawing, sheet.decimalMark);
    if (hidden)
        print.caption.clear();
    const double scale =
        std::min(area.width() / kPlotSize, kPictureShare * area.height() / print.height);
    QPainter& painter = flow.painter();
    painter.save();
    painter.translate(area.left() + (area.width() - kPlotSize * scale) / 2, flow.top());
    painter.scale(scale, scale);
    paintPrintPicture(painter, picture, print);
    painter.restore();
    flow.advance(print.height * scale + kGap);

    int number = 1;
    for (const WorksheetQuestion& question : variant.questions) {
        const QString words = QString::number(number++) + ". " + text(question.text);
        const double height = flow.measure(words, font(11), area.width());
        flow.makeRoom(height + kAnswerRoom);
        flow.write(words, font(11), area.left(), area.width());
        flow.advance(kAnswerRoom);
    }
}

// False where goOn stopped it.
bool writeKey(PageFlow& flow, const Worksheet& sheet, const std::vector<const Drawing*>& drawings,
              const std::function<bool()>& goOn) {
    const QRectF& area = flow.area();
    flow.newPage();
    flow.write(QStringLiteral("Ответы"), font(16, true), area.left(), area.width());
    const double textWidth = area.width() - kViewWidth - kGap;
    const double viewScale = kViewWidth / kSectionViewWidth;
    for (std::size_t at = 0; at < sheet.variants.size(); ++at) {
        const WorksheetVariant& variant = sheet.variants[at];
        const QString title =
            variantTitle(variant) + ": " +
            text(surfaceEquationText(Saddle::of(variant.parameters), sheet.decimalMark));
        flow.advance(kGap);
        flow.makeRoom(flow.measure(title, font(12, true), area.width()) + kGap +
                      kSectionViewHeight * viewScale);
        flow.write(title, font(12, true), area.left(), area.width());
        int number = 1;
        for (const WorksheetQuestion& question : variant.questions) {
            // The question small, its answer in bold under it, the section's view beside them.
            const QString asked = QString::number(number++) + ". " + text(question.text);
            QStringList lines;
            for (const std::string& line : question.answer)
                lines << text(line);
            const QString answer = lines.join('\n');
            const std::optional<SectionView> view =
                questionView(*drawings[at], question, sheet.decimalMark);
            const double viewHeight = view ? kSectionViewHeight * viewScale : 0;
            const double words = flow.measure(asked, font(9), textWidth) + kGap / 4 +
                                 flow.measure(answer, font(10, true), textWidth);
            const double height = std::max(words, viewHeight) + kGap;
            flow.makeRoom(height);
            flow.advance(kGap);
            const double top = flow.top();
            if (view) {
                QPainter& painter = flow.painter();
                painter.save();
                painter.translate(area.right() - kViewWidth, top);
                painter.scale(viewScale, viewScale);
                paintSectionView(painter, *view);
                painter.restore();
            }
            flow.write(asked, font(9), area.left(), textWidth);
            flow.advance(kGap / 4);
            flow.write(answer, font(10, true), area.left(), textWidth);
            flow.advance(top + height - kGap - flow.top());
        }
        if (!goOn())
            return false;
    }
    return true;
}

} // namespace

QString variantTitle(const WorksheetVariant& variant) {
    return text(variantHeading(variant));
}

QByteArray worksheetPdf(const Worksheet& sheet, const std::vector<const Drawing*>& drawings,
                        const TextRenderer& textRenderer, WorksheetPart part,
                        const std::function<bool()>& variantDone) {
    const auto goOn = [&variantDone] { return !variantDone || variantDone(); };
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("saddleplot"));
        writer.setTitle(part == WorksheetPart::Key
                            ? QStringLiteral("Ответы к рабочим листам")
                            : QStringLiteral("Рабочие листы: гиперболический параболоид"));
        writer.setResolution(kPointsPerInch);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        PageFlow flow(writer);
        if (part != WorksheetPart::Key) {
            for (std::size_t at = 0; at < sheet.variants.size(); ++at) {
                writeVariant(flow, sheet, sheet.variants[at], *drawings[at], textRenderer);
                if (!goOn())
                    return {};
            }
        }
        if (part != WorksheetPart::Variants && !writeKey(flow, sheet, drawings, goOn))
            return {};
    }
    return bytes;
}

QImage worksheetFirstPage(const Worksheet& sheet, const Drawing& first,
                          const TextRenderer& textRenderer, int width) {
    const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const double scale = width / page.width();
    QImage image(width, static_cast<int>(std::ceil(page.height() * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    // A point to a pixel before the scale, as on the PDF's page, so the fonts keep their sizes.
    constexpr double kDotsPerMeter = kPointsPerInch / 0.0254;
    image.setDotsPerMeterX(static_cast<int>(std::lround(kDotsPerMeter)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(kDotsPerMeter)));
    PageFlow flow(image, nullptr, page);
    flow.painter().setRenderHint(QPainter::Antialiasing);
    flow.painter().scale(scale, scale);
    writeVariant(flow, sheet, sheet.variants.front(), first, textRenderer);
    return image;
}

} // namespace saddleplot
