// The desktop as the window meets it through Qt: message boxes, the error report, the save
// dialog and the shell that opens the help page. Window (Qt Widgets).
#include "qt_desktop.h"

#include "picture_folder_setting.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <cstdlib>

namespace saddleplot {

namespace {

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
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

std::unique_ptr<QMessageBox> makeMessageBox(const QString& text) {
    return makeBox(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::unique_ptr<QMessageBox> makeErrorReportBox(const QString& report) {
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
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

namespace {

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

const PictureFilter* pictureFilterOf(const QString& nameFilter) {
    for (const PictureFilter& filter : kPictureFilters) {
        if (nameFilter == QString::fromUtf16(filter.filter))
            return &filter;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<QFileDialog> makePictureFileDialog() {
    auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Сохранить рисунок"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const PictureFilter& filter : kPictureFilters)
        filters << QString::fromUtf16(filter.filter);
    dialog->setNameFilters(filters);
    // Where the last picture went: a worksheet's pictures go together. A folder since removed
    // leaves the dialog where it would open anyway.
    const QString folder = savedPictureFolder();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dialog->setDirectory(folder);
    dialog->selectFile(QStringLiteral("saddleplot.png"));
    return dialog;
}

QString chosenPictureFileName(const QFileDialog& dialog) {
    if (dialog.selectedFiles().isEmpty())
        return {};
    const QString fileName =
        withPictureExtension(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
    savePictureFolder(QFileInfo(fileName).absolutePath());
    return fileName;
}

PictureStyle chosenPictureStyle(const QFileDialog& dialog) {
    const PictureFilter* filter = pictureFilterOf(dialog.selectedNameFilter());
    return filter ? filter->style : PictureStyle::Screen;
}

QString withPictureExtension(const QString& fileName, const QString& nameFilter) {
    if (pictureFormatOf(fileName))
        return fileName;
    const PictureFilter* filter = pictureFilterOf(nameFilter);
    return fileName + u'.' + extensionOf(filter ? filter->format : PictureFormat::Png);
}

PictureFileChoice QtDesktop::pictureFile() {
    const auto dialog = makePictureFileDialog();
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return {chosenPictureFileName(*dialog), chosenPictureStyle(*dialog)};
}

void QtDesktop::endProgram(int exitStatus) {
    // The user chose to abandon a program in an unknown state: run none of its clean-up.
    std::_Exit(exitStatus);
}

} // namespace saddleplot
