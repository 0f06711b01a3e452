// The desktop the window tests give the window: nothing modal, nothing started, no exit.
#pragma once

#include "desktop.h"

#include <QStringList>

#include <optional>

// Stands in for the desktop: records every box, viewer and exit request and answers as told,
// so no test blocks on a modal box, starts a viewer or ends the test run.
class RecordingDesktop : public saddleplot::Desktop {
public:
    void showMessage(const QString& text) override { messages << text; }
    bool errorReportIgnored(const QString& report) override {
        reports << report;
        return answerOk;
    }
    bool openDocument(const QString& path) override {
        opened << path;
        return viewerStarts;
    }
    saddleplot::PictureFileChoice pictureFile() override {
        ++pictureFileQuestions;
        return {pictureFileAnswer, pictureStyleAnswer};
    }
    QString fileToSave(const QString& title, const QStringList& nameFilters,
                       const QString& suggestedName) override {
        fileQuestions << title;
        fileFilters = nameFilters;
        Q_UNUSED(suggestedName);
        return fileAnswer;
    }
    std::optional<int> wholeNumber(const QString& title, const QString&, int value, int minimum,
                                   int maximum) override {
        numberQuestions << QStringLiteral("%1: %2 (%3 ... %4)").arg(title).arg(value).arg(minimum).arg(maximum);
        return numberAnswer;
    }
    void endProgram(int exitStatus) override { this->exitStatus = exitStatus; }

    bool answerOk = true;
    bool viewerStarts = true;
    QStringList messages;
    QStringList reports;
    QStringList opened;
    QString pictureFileAnswer; // empty: the user gave up
    saddleplot::PictureStyle pictureStyleAnswer = saddleplot::PictureStyle::Screen;
    int pictureFileQuestions = 0;
    QStringList fileQuestions; // the titles of the save dialogs asked
    QStringList fileFilters;   // the last one's filters
    QString fileAnswer;        // empty: the user gave up
    QStringList numberQuestions;     // "title: value (minimum ... maximum)"
    std::optional<int> numberAnswer; // none: the user gave up
    std::optional<int> exitStatus;
};
