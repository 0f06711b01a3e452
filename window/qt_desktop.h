// The desktop as Qt gives it: the window's message boxes, error report, save dialog and
// help page. Window (Qt Widgets).
#pragma once

#include "desktop.h"
#include "picture_file.h"

#include <QFileDialog>
#include <QMessageBox>

#include <memory>

namespace saddleplot {

class QtDesktop : public Desktop {
public:
    void showMessage(const QString& text) override;
    bool errorReportIgnored(const QString& report) override;
    bool openDocument(const QString& path) override;
    PictureFileChoice pictureFile() override;
    [[noreturn]] void endProgram(int exitStatus) override;
};

// The title of both boxes: the executable's file name without its extension.
QString applicationTitle();

// The boxes as the user gets them, built but not yet shown, so their make-up can be checked.
// Both have no owner, so they open centred on the screen.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text);
std::unique_ptr<QMessageBox> makeErrorReportBox(const QString& report);
// The dialog that asks where to save the picture, built but not yet shown: PNG, SVG or PDF,
// chosen by its filter or by the extension typed, each as on screen or for print (the filters
// that end in "для печати"); it opens in the folder of the last picture saved.
std::unique_ptr<QFileDialog> makePictureFileDialog();
// The file an accepted dialog names, with its extension (see withPictureExtension); its
// folder is remembered for the next time. Empty when the dialog names none.
QString chosenPictureFileName(const QFileDialog& dialog);
// The style the dialog's chosen filter names.
PictureStyle chosenPictureStyle(const QFileDialog& dialog);
// The name as typed where its extension names a format; otherwise with the chosen filter's
// extension added, so that "worksheet" under the SVG filter becomes "worksheet.svg".
QString withPictureExtension(const QString& fileName, const QString& nameFilter);

} // namespace saddleplot
