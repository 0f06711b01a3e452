#include "qt_desktop.h"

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

std::unique_ptr<QFileDialog> makePictureFileDialog() {
    auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Сохранить рисунок"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(QStringLiteral("Рисунок PNG (*.png)"));
    // A name typed without an extension still gets a file that viewers recognise.
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->selectFile(QStringLiteral("saddleplot.png"));
    return dialog;
}

QString QtDesktop::pictureFileName() {
    const auto dialog = makePictureFileDialog();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

void QtDesktop::endProgram(int exitStatus) {
    // The user chose to abandon a program in an unknown state: run none of its clean-up.
    std::_Exit(exitStatus);
}

} // namespace saddleplot
