// The worksheet set written as Moodle XML with QXmlStreamWriter: a category, a description
// with the picture and a cloze question for each question of each variant.
#include "worksheet_quiz.h"

#include "png_writer.h"
#include "print_image.h"
#include "worksheet_pdf.h"

#include <QBuffer>
#include <QLocale>
#include <QXmlStreamWriter>


namespace saddleplot {

namespace {

// A number of the answer and what it is: "квадрат действительной полуоси".
struct Blank {
    // UTF-8 text, read back with fromUtf8 in clozeText. It stands outside the braces of the blank,
    // so it may hold "=" or ">" without upsetting the cloze syntax.
    const char* label;
    double value;
};

// The kind to choose, then the numbers: what the JSON of the section gives, as a student finds
// them.
struct ClozeAnswer {
    QString kind; // empty where the kind is not asked
    // May stay filled when kind is empty: clozeText reads it only after finding a kind.
    QStringList wrongKinds;
    // May be empty, as for a vertical plane that cuts a single line; the question then asks for
    // the kind alone.
    std::vector<Blank> blanks;
};

// These names go unescaped between the marks of a cloze field, as the right choice in one question
// and a wrong one in another, so none may contain "~", "=", "#" or "}".
const QString kParabola = QStringLiteral("парабола");
const QString kHyperbola = QStringLiteral("гипербола");
const QString kLinePair = QStringLiteral("пара прямых");
const QString kLine = QStringLiteral("прямая");

// The C locale keeps the point whatever decimalMark the sheet uses for its printed text. For
// example, 0.1 is written as 0.1 and 2.0 as 2.
QString numberText(double value) {
    // Moodle reads the point; the shortest text that reads back as the double.
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

// Each case fills the kind, the wrong kinds and the blanks. With elements set, the blanks are the
// curve's points, axes and slopes instead of the numbers of its canonical form, and the kind is
// emptied at the end.
ClozeAnswer sectionAnswer(const PlaneSection& section, bool elements) {
    ClozeAnswer answer;
    switch (section.kind) {
    case SectionKind::Parabola: {
        answer = {kParabola, {kHyperbola, kLinePair}, {}};
        const ParabolaForm form = parabolaForm(section);
        if (!elements) {
            // The quotient is taken in WideDouble before it becomes a double. A coefficient of
            // −0.25 gives the denominator 4: the sign is dropped, so the answer does not tell
            // which way the parabola opens.
            answer.blanks = {
                {"z вершины", form.height},
                {"знаменатель квадрата", (WideDouble(1) / abs(form.coefficient)).stored()}};
            break;
        }
        const ConicPoint vertex = parabolaVertex(section);
        answer.blanks = {{"x вершины", vertex.inSpace[0]},
                         {"y вершины", vertex.inSpace[1]},
                         {"z вершины", vertex.inSpace[2]}};
        break;
    }
    case SectionKind::Hyperbola: {
        answer = {kHyperbola, {kParabola, kLinePair}, {}};
        const HyperbolaForm form = hyperbolaForm(section);
        if (!elements) {
            answer.blanks = {{"квадрат действительной полуоси", form.real.denominator.stored()},
                             {"квадрат мнимой полуоси", form.imaginary.denominator.stored()}};
            break;
        }
        const HyperbolaShape& h = section.hyperbola;
        // The imaginary axis is the one that realAxis does not name: with 'x' real, the answer is
        // the semi-axis along y.
        const WideDouble imaginary = h.realAxis() == 'x' ? h.semiAxisY() : h.semiAxisX();
        answer.blanks = {{"действительная полуось", h.realSemiAxis().stored()},
                         {"мнимая полуось", imaginary.stored()},
                         {"угловой коэффициент асимптоты (k > 0)", h.asymptoteSlope().stored()}};
        break;
    }
    // The slope is asked whether or not elements is set; the flag changes only whether the kind is
    // asked too.
    case SectionKind::LinePair:
        answer = {
            kLinePair,
            {kParabola, kHyperbola},
            {{"угловой коэффициент прямой (k > 0)", section.hyperbola.asymptoteSlope().stored()}}};
        break;
    }
    // Questions about the elements do not offer a choice of kind. This has to come after the
    // switch, because each case assigns the whole answer and would set the kind again.
    if (elements)
        answer.kind.clear();
    return answer;
}

// A plane at any angle: the k of the two straight lines through the point (x/a ∓ y/b = k
// from the saddle), the tangent plane's coefficients as A·x + B·y − z = D, or the kind a
// vertical plane cuts and a parabola's parameter.
ClozeAnswer generalAnswer(const GeneralSection& section, QuestionKind kind) {
    // A vertical section must be a line or a parabola here: std::get throws
    // std::bad_variant_access for another conic.
    if (kind == QuestionKind::Vertical) {
        if (section.kind() == ConicKind::Line)
            return {kLine, {kParabola, kLinePair}, {}};
        return {kParabola,
                {kLine, kLinePair},
                {{"параметр p", std::get<ConicParabola>(section.conic).parameter}}};
    }
    if (kind == QuestionKind::Tangent) {
        const CuttingPlane& plane = section.plane; // its C is −1
        return {kLinePair,
                {kParabola, kHyperbola},
                {{"A в уравнении Ax + By − z = D", plane.A}, {"B", plane.B}, {"D", plane.D}}};
    }
    // What remains is the question about the two lines, so the conic must hold a ConicLinePair or
    // std::get throws.
    const Saddle& s = section.saddle;
    const SpaceVector& point = std::get<ConicLinePair>(section.conic).centreInSpace;
    // Offsets from the saddle, as rulingThrough is given A and B but not the centre. With the
    // saddle at (1, 2) and the point at (4, 6), x is 3 and y is 4.
    const double x = point.x - s.X0, y = point.y - s.Y0;
    // An empty kind leaves the choice out, and the two values of k are the whole answer.
    return {{},
            {},
            {{"k первого семейства", rulingThrough(s.A, s.B, RulingFamily::First, x, y).k},
             {"k второго семейства", rulingThrough(s.A, s.B, RulingFamily::Second, x, y).k}}};
}

// Used for a question that carries no section of either sort. The semi-axes are asked squared, so
// A = 3 expects 9.
ClozeAnswer surfaceAnswer(const WorksheetVariant& variant) {
    const PlotParameters& p = variant.parameters;
    return {
        QStringLiteral("гиперболический параболоид"),
        {QStringLiteral("однополостный гиперболоид"), QStringLiteral("эллиптический параболоид")},
        {{"a²", p.A * p.A}, {"b²", p.B * p.B}, {"x0", p.X0}, {"y0", p.Y0}, {"z0", p.Z0}}};
}

// Builds one paragraph for each field. In Moodle's cloze syntax the leading 1 is the field's
// weight, "=" marks the right answer and "~" parts the choices, as in
// {1:MULTICHOICE_S:=парабола~гипербола~пара прямых}.
QString clozeText(const ClozeAnswer& answer) {
    QString text;
    if (!answer.kind.isEmpty())
        text += "<p>Вид: {1:MULTICHOICE_S:=" + answer.kind + "~" + answer.wrongKinds.join('~') +
                "}</p>";
    for (const Blank& blank : answer.blanks) {
        // The part after the second colon is the accepted error. It is absolute, so the same
        // kQuizTolerance is relatively stricter for a large value than for a small one.
        text += "<p>" + QString::fromUtf8(blank.label) +
                " = {1:NUMERICAL:=" + numberText(blank.value) + ":" + numberText(kQuizTolerance) +
                "}</p>";
    }
    return text;
}

// The same name must appear in the img link and in the file element, or Moodle cannot match the
// picture to its place in the text.
QString pictureName(const WorksheetVariant& variant) {
    return QStringLiteral("variant-%1.png").arg(variant.number);
}

void writeText(QXmlStreamWriter& xml, const QString& element, const QString& text) {
    xml.writeStartElement(element);
    xml.writeTextElement(QStringLiteral("text"), text);
    xml.writeEndElement();
}

// A question whose text is HTML, with the variant's picture where it is given.
void writeQuestion(QXmlStreamWriter& xml, const QString& type, const QString& name,
                   const QString& html, const QByteArray* picture, const QString& pictureFile,
                   const QString& feedback) {
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), type);
    writeText(xml, QStringLiteral("name"), name);
    xml.writeStartElement(QStringLiteral("questiontext"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeStartElement(QStringLiteral("text"));
    // CDATA passes the HTML through as it is, so the caller must already have escaped any plain
    // text in it. @@PLUGINFILE@@ is Moodle's placeholder for the files attached to this question.
    xml.writeCDATA(picture ? html + "<p><img src=\"@@PLUGINFILE@@/" + pictureFile + "\" alt=\"" +
                                 QStringLiteral("Поверхность") + "\"></p>"
                           : html);
    // The text element closes first because the file element is its sibling inside questiontext,
    // not its child.
    xml.writeEndElement();
    if (picture) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("name"), pictureFile);
        xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
        xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
        xml.writeCharacters(QString::fromLatin1(picture->toBase64()));
        xml.writeEndElement();
    }
    xml.writeEndElement(); // questiontext
    if (!feedback.isEmpty()) {
        xml.writeStartElement(QStringLiteral("generalfeedback"));
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        // Unlike the CDATA above, this escapes the markup for XML, and the reader undoes it. The
        // feedback must still arrive as valid HTML.
        xml.writeTextElement(QStringLiteral("text"), feedback);
        xml.writeEndElement();
    }
    xml.writeEndElement(); // question
}

} // namespace

// The raster must hold its drawing, from which both the vector picture and the print sheet are
// made. Where the numbers are hidden the caption is emptied, so that the picture does not give the
// answer away, while the legend stays.
QByteArray quizPicture(const PlotSurface& raster, const Worksheet& sheet,
                       const TextRenderer& textRenderer) {
    const Drawing& drawing = raster.drawing.value();
    PrintSheet print = printSheet(drawing, sheet.decimalMark);
    if (hidesNumbers(sheet))
        print.caption.clear();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writePng(printImage(raster, vectorPicture(drawing, textRenderer), print), buffer);
    return bytes;
}

// pictures[i] belongs to variants[i] and is read without a bounds check, so there must be at least
// as many pictures as variants.
QByteArray moodleQuiz(const Worksheet& sheet, const std::vector<QByteArray>& pictures) {
    // One question that asks to name the surface hides the equation in the tasks of the whole set,
    // since the variants' other questions would otherwise reveal it.
    const bool hidden = std::find(sheet.kinds.begin(), sheet.kinds.end(), QuestionKind::Surface) !=
                        sheet.kinds.end();
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    for (std::size_t at = 0; at < sheet.variants.size(); ++at) {
        const WorksheetVariant& variant = sheet.variants[at];
        const QString title = variantTitle(variant);
        // The category comes before the variant's questions because Moodle files what follows
        // under the last category read. The slashes make levels: the set with its seed, then the
        // variant.
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        writeText(xml, QStringLiteral("category"),
                  QStringLiteral("$course$/Рабочие листы %1/").arg(sheet.seed) + title);
        xml.writeEndElement();

        const std::string equation =
            surfaceEquationText(Saddle::of(variant.parameters), sheet.decimalMark);
        const QString task =
            hidden ? QStringLiteral("<p>Исследуйте методом сечений поверхность, изображённую на "
                                    "рисунке.</p>")
                   : "<p>Исследуйте методом сечений поверхность " +
                         QString::fromStdString(equation).toHtmlEscaped() + ".</p>";
        // The description carries no answer; it shows the task and the picture ahead of the
        // questions.
        writeQuestion(xml, QStringLiteral("description"), title, task, &pictures[at],
                      pictureName(variant), {});
        int number = 1;
        for (const WorksheetQuestion& question : variant.questions) {
            // A plane section is tried first, then a general one; a question with neither asks
            // about the surface itself.
            const ClozeAnswer answer =
                question.section
                    ? sectionAnswer(*question.section, question.kind == QuestionKind::Elements)
                : question.general ? generalAnswer(*question.general, question.kind)
                                   : surfaceAnswer(variant);
            // The task is repeated in each question so that it can be read apart from the
            // description. Only the question's words are escaped here, as the task and the cloze
            // fields are already HTML.
            const QString html = task + "<p>" +
                                 QString::fromStdString(question.text).toHtmlEscaped() + "</p>" +
                                 clozeText(answer);
            QStringList feedback;
            // Lines are escaped one by one before joining, so that the <br> between them remains
            // markup.
            for (const std::string& line : question.answer)
                feedback << QString::fromStdString(line).toHtmlEscaped();
            // A surface question embeds the picture again, because an attached file belongs to its
            // own question and the description's copy cannot be linked from here.
            writeQuestion(xml, QStringLiteral("cloze"),
                          QStringLiteral("%1, задание %2").arg(title).arg(number++), html,
                          question.kind == QuestionKind::Surface ? &pictures[at] : nullptr,
                          pictureName(variant), "<p>" + feedback.join("<br>") + "</p>");
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace saddleplot
