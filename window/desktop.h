// What the window asks of the desktop around it (message boxes, the error report, the save
// dialog, the help page), behind a seam that the tests replace. Window (Qt Widgets).
#pragma once

#include "print_style.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace saddleplot {

// Where to save the picture, and how the file draws it.
struct PictureFileChoice {
    QString fileName; // empty: the user gave up
    PictureStyle style = PictureStyle::Screen;
};

// What the window asks of the desktop besides its own widgets: modal boxes, the help viewer
// and the emergency exit. The program uses QtDesktop; tests put a recorder in its place, so
// nothing blocks, starts a viewer or ends the test run.
class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal information box with a single OK button; returns once it is dismissed.
    virtual void showMessage(const QString& text) = 0;
    // The modal error report with OK and Cancel; true only when the user chose OK.
    virtual bool errorReportIgnored(const QString& report) = 0;
    // Hands a local file to the desktop's default viewer; false when none could be started.
    virtual bool openDocument(const QString& path) = 0;
    // Asks where to save the picture, as a PNG, SVG or PDF file whose name ends in the format's
    // extension, as on screen or for print.
    virtual PictureFileChoice pictureFile() = 0;
    // Asks where to save a file of one of the kinds the filters name ("Анимация GIF (*.gif)"),
    // in the folder of the last picture saved. The name ends in one of their extensions: the
    // chosen filter's, unless another was typed. Empty when the user gave up.
    virtual QString fileToSave(const QString& title, const QStringList& nameFilters,
                               const QString& suggestedName) = 0;
    // Asks for a whole number within minimum ... maximum in a small modal dialog, starting at
    // value; none when the user gave up.
    virtual std::optional<int> wholeNumber(const QString& title, const QString& label, int value,
                                           int minimum, int maximum) = 0;
    // Ends the program at once: no clean-up, no further events.
    virtual void endProgram(int exitStatus) = 0;
};

// Every event handler of the window runs through here: an error that escapes one is shown in
// the desktop's error report. OK carries on with everything as the handler left it, any other
// answer ends the program with a failure status.
void runGuarded(Desktop& desktop, const std::function<void()>& handler);

// A file the window saves, and what it holds as the message names it ("рисунок").
struct SavedFile {
    QString name;
    QByteArray bytes;
    QString what = QStringLiteral("рисунок");
};

// Writes the files together through the programs' whole-file writer (whole_file.h): each to a
// temporary beside it first, all of them taking their places only once every one is whole, so
// that a failure leaves every earlier file as it was and no temporary behind. A failure is told
// in a message naming what was saved, the file and the cause. No bytes at all mean that they
// could not be made: nothing is written and the message names no cause. True where the files
// were written.
bool saveWholeFiles(Desktop& desktop, const std::vector<SavedFile>& files);

// One file, as saveWholeFiles.
bool saveWholeFile(Desktop& desktop, const QString& fileName, const QByteArray& bytes,
                   const QString& what = QStringLiteral("рисунок"));

} // namespace saddleplot
