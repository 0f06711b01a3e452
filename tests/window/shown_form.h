// The main window as most window tests have it: shown and active over a desktop that records
// every box and answers as told, made afresh for each test and gone after it.
#pragma once

#include "main_form.h"
#include "recording_desktop.h"

#include <QTest>

#include <memory>

class ShownForm {
protected:
    // For init(): a new window writing numbers with the decimal mark given; false if it never
    // became the active window.
    [[nodiscard]] bool showForm(char decimalSeparator = '.') {
        desktop = RecordingDesktop();
        form = std::make_unique<saddleplot::TForm1>(decimalSeparator, desktop);
        form->show();
        return QTest::qWaitForWindowActive(form.get());
    }
    // For cleanup().
    void closeForm() {
        form.reset();
        desktop = RecordingDesktop();
    }
    // A parameter field by the number of its Edit, 1 to 9.
    QLineEdit* edit(int number) const {
        return form->edit(static_cast<saddleplot::Field>(number - 1));
    }

    RecordingDesktop desktop;
    std::unique_ptr<saddleplot::TForm1> form;
};
