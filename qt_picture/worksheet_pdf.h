// A worksheet set as a PDF on A4: a variant to a page (more where its questions need them),
// each with its surface in the print style across the page, then the key. Qt picture glue
// (QtGui), shared by the window and the renderer.
#pragma once

#include "drawing.h"
#include "plot_surface.h"
#include "worksheet.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <vector>

namespace saddleplot {

enum class WorksheetPart { Variants, Key, Both };

// The set's pages, its key's, or both in one file; drawings[i] is variants[i]'s surface drawn
// from its fields. Where the surface is to be named by its picture, its page hides the numbers:
// neither the equation nor the caption is shown. Needs a QGuiApplication for the fonts.
// variantDone, where given, is told after each variant's pages and each variant's answers, and
// stops the file where it returns false: then nothing is returned.
QByteArray worksheetPdf(const Worksheet& sheet, const std::vector<const Drawing*>& drawings,
                        const TextRenderer& textRenderer, WorksheetPart part,
                        const std::function<bool()>& variantDone = {});

// The set's first page as the PDF has it, painted by the same code into an image `width` pixels
// wide: first is the first variant's surface drawn from its fields.
QImage worksheetFirstPage(const Worksheet& sheet, const Drawing& first,
                          const TextRenderer& textRenderer, int width);

// "Вариант 3": a variant's heading, as the pages and the quiz name it.
QString variantTitle(const WorksheetVariant& variant);

} // namespace saddleplot
