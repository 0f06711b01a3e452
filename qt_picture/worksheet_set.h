// A worksheet set made whole in memory: each variant drawn from its fields as the drawing
// command draws any picture, then the set's PDF, its key and its Moodle quiz. Shared by the
// window's dialog and the renderer; tells each variant done and stops between them where asked.
// Qt picture glue (QtGui).
#pragma once

#include "offscreen_window.h"
#include "worksheet.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace saddleplot {

// One variant's surface drawn from its fields on a window of its own, the other fields at
// their start-up texts, so that its picture and answers are the renderer's for its numbers.
// Where the drawing command refused the fields, the window holds its message and no raster.
// Throws PlotError.
std::unique_ptr<OffscreenWindow> drawVariant(const WorksheetVariant& variant, char separator);

struct DrawnWorksheet {
    std::vector<std::unique_ptr<OffscreenWindow>> windows;
    std::vector<const Drawing*> drawings; // variants[i]'s finished drawing
    // The drawing command's message where it refused a variant; the later ones are not drawn.
    std::optional<std::string> refusal;
};

// The variants drawn in order, variantDone (where given) told after each; nothing where it
// returned false. Throws PlotError.
std::optional<DrawnWorksheet> drawWorksheet(const Worksheet& sheet, char separator,
                                            const std::function<bool()>& variantDone = {});

// Which files the set makes besides its own PDF.
struct WorksheetFileChoice {
    bool keyApart = false; // the key in a file of its own, not after the variants
    bool quiz = false;     // the Moodle XML quiz
};

// The set's files as bytes, key and quiz empty where not chosen; or the drawing command's
// message where it refused a variant.
struct WorksheetFiles {
    QByteArray set;
    QByteArray key;
    QByteArray quiz;
    std::optional<std::string> refusal;
};

// Told after each step with the steps done and all of them; false stops the work there.
using WorksheetProgress = std::function<bool(int done, int total)>;

// The set's files, made whole: every variant drawn, its pages painted, its answers and, with
// the quiz, its picture, each a step told to progress. Nothing where progress stopped them.
// Throws PlotError. Needs a QGuiApplication for the fonts; runs on any thread.
std::optional<WorksheetFiles> makeWorksheetFiles(const Worksheet& sheet, char separator,
                                                 const WorksheetFileChoice& choice,
                                                 const WorksheetProgress& progress = {});

} // namespace saddleplot
