// A worksheet set as a Moodle XML quiz, the format course platforms import: a category per
// variant, its picture embedded, and each question's numbers as numerical blanks of a cloze
// question, checked within kQuizTolerance. Qt picture glue (QtCore's XML writer).
#pragma once

#include "plot_surface.h"
#include "worksheet.h"

#include <QByteArray>

#include <vector>

namespace saddleplot {

// What a blank accepts either side of its number: the squares and the points are short decimals,
// a semi-axis a root that three decimals give within this.
inline constexpr double kQuizTolerance = 0.001;

// A variant's picture as the quiz embeds it: the print picture as PNG, without its caption where
// the pages hide the numbers. Needs a QGuiApplication.
QByteArray quizPicture(const PlotSurface& raster, const Worksheet& sheet,
                       const TextRenderer& textRenderer);

// The quiz; pictures[i] is variants[i]'s quizPicture().
QByteArray moodleQuiz(const Worksheet& sheet, const std::vector<QByteArray>& pictures);

} // namespace saddleplot
