// saddleplot-render --worksheet: the set made by the worksheets' shared code, each variant drawn
// from its fields as the renderer draws any picture, so that its answers are the renderer's own
// --describe lines and its picture the renderer's print picture.
#include "worksheet_command.h"

#include "error_report.h"
#include "number_text.h"
#include "plot_errors.h"
#include "readout_json.h"
#include "whole_file.h"
#include "worksheet_set.h"

#include <QCoreApplication>

#include <ostream>
#include <utility>
#include <vector>

namespace saddleplot {

namespace {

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

} // namespace

int runWorksheet(const WorksheetRequest& request, const QString& outputFile, char separator,
                 std::ostream& out, std::ostream& err) {
    try {
        const Worksheet sheet =
            makeWorksheet(request.count, request.seed, request.kinds, separator);
        if (request.describe) {
            const DrawnWorksheet drawn = *drawWorksheet(sheet, separator);
            if (drawn.refusal) {
                err << *drawn.refusal << '\n';
                return 1;
            }
            out << worksheetJson(sheet, answersOf(sheet, drawn.drawings)) << '\n';
            return 0;
        }
        QCoreApplication::setLibraryPaths({});
        // Every file is made whole before the first is opened.
        const WorksheetFiles files = *makeWorksheetFiles(
            sheet, separator,
            {.keyApart = !request.keyFile.isEmpty(), .quiz = !request.moodleFile.isEmpty()});
        if (files.refusal) {
            err << *files.refusal << '\n';
            return 1;
        }
        // The set, its key and its quiz take their places together or not at all.
        std::vector<WholeFile> written;
        for (const auto& [name, bytes] :
             {std::pair{outputFile, &files.set}, std::pair{request.keyFile, &files.key},
              std::pair{request.moodleFile, &files.quiz}}) {
            if (!name.isEmpty())
                written.push_back({name, *bytes});
        }
        if (const auto failure = writeWholeFiles(written)) {
            err << "saddleplot-render: cannot write " << failure->name.toStdString() << ": "
                << failure->cause.toStdString() << '\n';
            return 1;
        }
    } catch (const PlotError& failure) {
        err << withFullStop(failure.message()) << '\n';
        return 1;
    }
    return 0;
}

} // namespace saddleplot
