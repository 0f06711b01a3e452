// saddleplot-render --worksheet: each variant drawn from its fields as the renderer draws any
// picture, so that its answers are the renderer's own --describe lines and its picture the
// renderer's print picture.
#include "worksheet_command.h"

#include "error_report.h"
#include "grafic.h"
#include "number_text.h"
#include "plot_errors.h"
#include "readout_json.h"
#include "render_window.h"
#include "worksheet_pdf.h"
#include "worksheet_quiz.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>
#include <ostream>
#include <vector>

namespace saddleplot {

namespace {

// The variant's surface drawn from the texts of its fields, the other fields at their
// start-up texts; none, with the message on `err`, where the command refused them.
std::unique_ptr<RenderWindow> drawVariant(const WorksheetVariant& variant, char separator,
                                          std::ostream& err) {
    auto window = std::make_unique<RenderWindow>();
    const VariantFields& f = variant.fields;
    const std::pair<Field, const std::string*> texts[] = {
        {Field::Edit1, &f.a},  {Field::Edit2, &f.b}, {Field::Edit3, &f.x0}, {Field::Edit4, &f.y0},
        {Field::Edit5, &f.z0}, {Field::Edit6, &f.p}, {Field::Edit7, &f.q}};
    for (const auto& [field, text] : texts)
        window->setFieldText(field, *text);
    GRAFIC(*window, separator);
    if (window->message()) {
        err << *window->message() << '\n';
        return nullptr;
    }
    return window;
}

// Each question's answer as --describe prints it for the variant's fields and the question's
// options.
std::vector<std::vector<std::string>> answersOf(const Worksheet& sheet,
                                                const std::vector<const Drawing*>& drawings) {
    std::vector<std::vector<std::string>> answers;
    for (std::size_t at = 0; at < sheet.variants.size(); ++at) {
        std::vector<std::string>& lines = answers.emplace_back();
        for (const WorksheetQuestion& question : sheet.variants[at].questions) {
            lines.push_back(question.section
                                ? sectionJson(*question.section,
                                              parseRealField(question.valueText, sheet.decimalMark),
                                              sheet.decimalMark)
                            : question.general
                                ? generalSectionJson(*question.general, sheet.decimalMark)
                                : pictureJson(describePicture(*drawings[at], sheet.decimalMark)));
        }
    }
    return answers;
}

bool writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int runWorksheet(const WorksheetRequest& request, const QString& outputFile, char separator,
                 std::ostream& out, std::ostream& err) {
    std::vector<std::unique_ptr<RenderWindow>> windows;
    std::vector<const Drawing*> drawings;
    std::vector<QByteArray> pictures;
    try {
        const Worksheet sheet =
            makeWorksheet(request.count, request.seed, request.kinds, separator);
        for (const WorksheetVariant& variant : sheet.variants) {
            windows.push_back(drawVariant(variant, separator, err));
            if (!windows.back())
                return 1;
            drawings.push_back(&*windows.back()->raster()->drawing);
        }
        if (request.describe) {
            out << worksheetJson(sheet, answersOf(sheet, drawings)) << '\n';
            return 0;
        }
        QCoreApplication::setLibraryPaths({});
        const MessageFontText letters;
        const bool keyApart = !request.keyFile.isEmpty();
        // Every file is made whole before the first is opened.
        std::vector<std::pair<QString, QByteArray>> files;
        files.emplace_back(outputFile,
                           worksheetPdf(sheet, drawings, letters,
                                        keyApart ? WorksheetPart::Variants : WorksheetPart::Both));
        if (keyApart)
            files.emplace_back(request.keyFile,
                               worksheetPdf(sheet, drawings, letters, WorksheetPart::Key));
        if (!request.moodleFile.isEmpty()) {
            for (const auto& window : windows)
                pictures.push_back(quizPicture(*window->raster(), sheet, letters));
            files.emplace_back(request.moodleFile, moodleQuiz(sheet, pictures));
        }
        for (const auto& [name, bytes] : files) {
            if (!writeFile(name, bytes)) {
                err << "saddleplot-render: cannot write " << name.toStdString() << '\n';
                return 1;
            }
        }
    } catch (const PlotError& failure) {
        err << withFullStop(failure.message()) << '\n';
        return 1;
    }
    return 0;
}

} // namespace saddleplot
