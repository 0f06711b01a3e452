// «Рабочие листы»: a set of variants for a class, with its key and its Moodle quiz, chosen,
// previewed and written with a progress bar. Window (Qt Widgets).
#pragma once

#include "message_font_text.h"
#include "worksheet.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cstdint>
#include <optional>
#include <vector>

namespace saddleplot {

class Desktop;

// The set's options: the number of variants, the seed, the question kinds, the key apart and
// the quiz; beside them the first page as the PDF will have it. «Сохранить…» asks for the
// set's file and writes it (the key and the quiz beside it, named after it) once it is whole;
// Cancel while it is made writes nothing. The controls are public for the tests.
class WorksheetDialog : public QDialog {
    Q_OBJECT

public:
    explicit WorksheetDialog(Desktop& desktop, QWidget* parent = nullptr);

    QSpinBox* const variantCount = new QSpinBox(this);
    QLineEdit* const seed = new QLineEdit(this);
    // One for each question kind, in the order of kQuestionKinds.
    std::vector<QCheckBox*> kindBoxes;
    QCheckBox* const keyApart =
        new QCheckBox(QStringLiteral("Ответы — отдельным файлом (…-key.pdf)"), this);
    QCheckBox* const quiz = new QCheckBox(QStringLiteral("Тест для Moodle (…-moodle.xml)"), this);
    QLabel* const preview = new QLabel(this);
    QLabel* const problem = new QLabel(this); // why the options cannot be saved, if they cannot
    QPushButton* const saveButton = new QPushButton(QStringLiteral("Сохранить…"), this);
    QPushButton* const closeButton = new QPushButton(QStringLiteral("Закрыть"), this);

    // The files beside the set's: its key and its quiz.
    static QString keyFileFor(const QString& setFile);
    static QString quizFileFor(const QString& setFile);

public slots:
    void save();

private:
    void placeControls();
    void connectControls();
    // The seed typed, if it is a whole number a set can take.
    std::optional<std::uint64_t> chosenSeed() const;
    std::vector<QuestionKind> chosenKinds() const;
    // Checks the options: the reason they cannot be saved, or the preview of their first page.
    void optionsChanged();
    void writeSet(const QString& fileName);

    Desktop& desktop_;
    const MessageFontText letters_;
};

} // namespace saddleplot
