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
    QString fileToSave(const QString& title, const QStringList& nameFilters,
                       const QString& suggestedName) override;
    std::optional<int> wholeNumber(const QString& title, const QString& label, int value,
                                   int minimum, int maximum) override;
    [[noreturn]] void endProgram(int exitStatus) override;
};

// The title of both boxes: the executable's file name without its extension.
QString applicationTitle();

// The boxes as the user gets them, built but not yet shown, so their make-up can be checked.
// Both have no owner, so they open centred on the screen.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text);
std::unique_ptr<QMessageBox> makeErrorReportBox(const QString& report);
// A dialog that asks where to save a file of the kinds the filters name, built but not yet
// shown, with the name suggested; it opens in the folder of the last picture saved.
std::unique_ptr<QFileDialog> makeFileDialog(const QString& title, const QStringList& nameFilters,
                                            const QString& suggestedName);
// The dialog that asks where to save the picture: PNG, SVG or PDF, chosen by its filter or by
// the extension typed, each as on screen or for print (the filters that end in "для печати").
std::unique_ptr<QFileDialog> makePictureFileDialog();
// The file an accepted dialog names, with an extension of its filters (see withExtension); its
// folder is remembered for the next time. Empty when the dialog names none.
QString chosenFileName(const QFileDialog& dialog);
// The style the dialog's chosen filter names.
PictureStyle chosenPictureStyle(const QFileDialog& dialog);
// The name as typed where it ends in the extension of one of the filters ("*.png" in
// "Рисунок PNG (*.png)"); otherwise with the chosen filter's extension added (the first
// filter's if it is none of them), so that "worksheet" under the SVG filter becomes
// "worksheet.svg".
QString withExtension(const QString& fileName, const QString& chosenFilter,
                      const QStringList& nameFilters);

} // namespace saddleplot
