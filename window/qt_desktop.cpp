// The desktop as the window meets it through Qt: message boxes, the error report, the save
// dialog and the shell that opens the help page. Window (Qt Widgets).
#include "qt_desktop.h"

#include "picture_folder_setting.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QInputDialog>
#include <QUrl>

#include <cstdlib>

namespace saddleplot {

namespace {

// Carries the window's requests to the desktop through Qt: modal boxes, save dialogs, a number
// prompt, opening a document and ending the process. Free functions build the message boxes and
// file dialogs without running them; QtDesktop's methods run them and reduce the outcome to a
// plain value. Both save dialogs are read back through chosenFileName, which settles the extension
// and stores the folder where the next dialog starts. The picture filters' texts double as keys,
// from which the chosen style is found again.
std::unique_ptr<QMessageBox> makeBox(QMessageBox::Icon icon, const QString& text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton escape) {
    auto box = std::make_unique<QMessageBox>(icon, applicationTitle(), text, buttons);
    // Error messages quote what the user pasted; it must never be read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok);
    // Escape and the close button answer with this one.
    box->setEscapeButton(escape);
    return box;
}

} // namespace

QString applicationTitle() {
    // Only the last suffix is cut, so "plot.v2.exe" gives "plot.v2"; renaming the program renames
    // its boxes.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

std::unique_ptr<QMessageBox> makeMessageBox(const QString& text) {
    return makeBox(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::unique_ptr<QMessageBox> makeErrorReportBox(const QString& report) {
    // Enter answers OK, the default button, while Escape or closing the box counts as Cancel, so a
    // dismissed report is not taken as ignored.
    return makeBox(QMessageBox::Critical, report, QMessageBox::Ok | QMessageBox::Cancel,
                   QMessageBox::Cancel);
}

void QtDesktop::showMessage(const QString& text) {
    makeMessageBox(text)->exec();
}

bool QtDesktop::errorReportIgnored(const QString& report) {
    return makeErrorReportBox(report)->exec() == QMessageBox::Ok;
}

bool QtDesktop::openDocument(const QString& path) {
    // A relative path is resolved against the current directory first, since a file URL needs the
    // full path.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

namespace {

// One row per entry of the save dialog's type list. The filter texts must stay distinct, because
// pictureFilterOf finds a row by its text alone.
struct PictureFilter {
    PictureFormat format;
    PictureStyle style;
    const char16_t* filter;
};

// PNG first: the exact pixels, as on screen. Then each format again in the print style.
constexpr PictureFilter kPictureFilters[] = {
    {PictureFormat::Png, PictureStyle::Screen, u"Рисунок PNG, точно как на экране (*.png)"},
    {PictureFormat::Svg, PictureStyle::Screen, u"Векторный рисунок SVG (*.svg)"},
    {PictureFormat::Pdf, PictureStyle::Screen, u"Документ PDF (*.pdf)"},
    {PictureFormat::Png, PictureStyle::Print, u"Рисунок PNG для печати (*.png)"},
    {PictureFormat::Svg, PictureStyle::Print, u"Векторный рисунок SVG для печати (*.svg)"},
    {PictureFormat::Pdf, PictureStyle::Print, u"Документ PDF для печати (*.pdf)"},
};

// The pointer is into the static table and stays valid; null means the text matches no row.
const PictureFilter* pictureFilterOf(const QString& nameFilter) {
    for (const PictureFilter& filter : kPictureFilters) {
        if (nameFilter == QString::fromUtf16(filter.filter))
            return &filter;
    }
    return nullptr;
}

QStringList pictureFilterNames() {
    QStringList filters;
    for (const PictureFilter& filter : kPictureFilters)
        filters << QString::fromUtf16(filter.filter);
    return filters;
}

// "png" of "Рисунок PNG (*.png)".
QString extensionOfFilter(const QString& nameFilter) {
    // The last bracket counts, so a description may hold brackets too. In "Рисунок PNG (*.png)"
    // from is 12 and to is 18: three characters are taken from 15. Without a pattern the result is
    // empty.
    const qsizetype from = nameFilter.lastIndexOf(QStringLiteral("(*."));
    const qsizetype to = nameFilter.lastIndexOf(u')');
    return from < 0 || to < from ? QString() : nameFilter.mid(from + 3, to - from - 3);
}

} // namespace

std::unique_ptr<QFileDialog> makeFileDialog(const QString& title, const QStringList& nameFilters,
                                            const QString& suggestedName) {
    auto dialog = std::make_unique<QFileDialog>(nullptr, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(nameFilters);
    // Where the last picture went: a worksheet's pictures go together. A folder since removed
    // leaves the dialog where it would open anyway.
    const QString folder = savedPictureFolder();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dialog->setDirectory(folder);
    dialog->selectFile(suggestedName);
    return dialog;
}

std::unique_ptr<QFileDialog> makePictureFileDialog() {
    return makeFileDialog(QStringLiteral("Сохранить рисунок"), pictureFilterNames(),
                          QStringLiteral("saddleplot.png"));
}

QString chosenFileName(const QFileDialog& dialog) {
    // With nothing selected the remembered folder stays as it was.
    if (dialog.selectedFiles().isEmpty())
        return {};
    const QString fileName = withExtension(dialog.selectedFiles().constFirst(),
                                           dialog.selectedNameFilter(), dialog.nameFilters());
    // Stored once a name is settled, before any writing, and for files chosen through fileToSave
    // as well as pictures.
    savePictureFolder(QFileInfo(fileName).absolutePath());
    return fileName;
}

PictureStyle chosenPictureStyle(const QFileDialog& dialog) {
    const PictureFilter* filter = pictureFilterOf(dialog.selectedNameFilter());
    return filter ? filter->style : PictureStyle::Screen;
}

QString withExtension(const QString& fileName, const QString& chosenFilter,
                      const QStringList& nameFilters) {
    for (const QString& filter : nameFilters) {
        const QString extension = extensionOfFilter(filter);
        // An extension of any offered filter is kept, whatever filter is selected: "a.SVG" stays
        // so under the PNG filter. The dot is part of the test, so "mypng" becomes "mypng.png",
        // and "plot.v2" under SVG becomes "plot.v2.svg".
        if (!extension.isEmpty() && fileName.endsWith(u'.' + extension, Qt::CaseInsensitive))
            return fileName;
    }
    // A selected filter that is not on the list gives way to the first one; the isEmpty() test
    // keeps constFirst() from being called on an empty list.
    const QString chosen = nameFilters.contains(chosenFilter) || nameFilters.isEmpty()
                               ? chosenFilter
                               : nameFilters.constFirst();
    return fileName + u'.' + extensionOfFilter(chosen);
}

PictureFileChoice QtDesktop::pictureFile() {
    const auto dialog = makePictureFileDialog();
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return {chosenFileName(*dialog), chosenPictureStyle(*dialog)};
}

QString QtDesktop::fileToSave(const QString& title, const QStringList& nameFilters,
                              const QString& suggestedName) {
    const auto dialog = makeFileDialog(title, nameFilters, suggestedName);
    return dialog->exec() == QDialog::Accepted ? chosenFileName(*dialog) : QString();
}

std::optional<int> QtDesktop::wholeNumber(const QString& title, const QString& label, int value,
                                          int minimum, int maximum) {
    bool accepted = false;
    // On cancel getInt returns the starting value, which could also be a real answer, so only the
    // accepted flag tells the two apart.
    const int chosen = QInputDialog::getInt(QApplication::activeWindow(), title, label, value,
                                            minimum, maximum, 1, &accepted);
    return accepted ? std::optional(chosen) : std::nullopt;
}

// Does not return, and runs neither destructors nor atexit handlers: whatever must be kept has to
// be written out before this call.
void QtDesktop::endProgram(int exitStatus) {
    // The user chose to abandon a program in an unknown state: run none of its clean-up.
    std::_Exit(exitStatus);
}

} // namespace saddleplot
