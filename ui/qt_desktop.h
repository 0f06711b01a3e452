#pragma once

#include "desktop.h"

#include <QFileDialog>
#include <QMessageBox>

#include <memory>

namespace saddleplot {

class QtDesktop : public Desktop {
public:
    void showMessage(const QString& text) override;
    bool errorReportIgnored(const QString& report) override;
    bool openDocument(const QString& path) override;
    QString pictureFileName() override;
    [[noreturn]] void endProgram(int exitStatus) override;
};

// The title of both boxes: the executable's file name without its extension.
QString applicationTitle();

// The boxes as the user gets them, built but not yet shown, so their make-up can be checked.
// Both have no owner, so they open centred on the screen.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text);
std::unique_ptr<QMessageBox> makeErrorReportBox(const QString& report);
// The dialog that asks where to save the picture, built but not yet shown.
std::unique_ptr<QFileDialog> makePictureFileDialog();

} // namespace saddleplot
