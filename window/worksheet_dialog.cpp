// «Рабочие листы»: the set's options, the first page's preview painted by the PDF's own code,
// and the set written through the worksheets' shared code a variant's step at a time, the
// window repainted between the steps. Window (Qt Widgets).
#include "worksheet_dialog.h"

#include "desktop.h"
#include "error_report.h"
#include "plot_errors.h"
#include "worksheet_pdf.h"
#include "worksheet_set.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace saddleplot {

namespace {

// The decimal comma of the chapter's problem books, as the renderer's sets have it by default.
constexpr char kDecimalComma = ',';
constexpr int kPreviewWidth = 320; // pixels: an A4 page about the height of the options

// The file beside the set's, named after it: "set.pdf" gives "set-key.pdf".
QString besideSet(const QString& setFile, const QString& ending) {
    const QFileInfo set(setFile);
    return set.dir().filePath(set.completeBaseName() + ending);
}

} // namespace

WorksheetDialog::WorksheetDialog(Desktop& desktop, QWidget* parent)
    : QDialog(parent), desktop_(desktop) {
    setWindowTitle(QStringLiteral("Рабочие листы"));
    variantCount->setRange(kFewestVariants, kMostVariants);
    variantCount->setValue(30); // a class
    // A new set each time the dialog opens; the seed shown makes it again.
    seed->setText(QString::number(QRandomGenerator::global()->bounded(1, 10000)));
    for (const QuestionKind kind : kQuestionKinds) {
        QCheckBox* box = kindBoxes.emplace_back(
            new QCheckBox(QString::fromUtf8(questionKindCaption(kind)), this));
        box->setChecked(std::ranges::find(kDefaultQuestionKinds, kind) !=
                        kDefaultQuestionKinds.end());
    }
    preview->setFrameShape(QFrame::Box);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFixedSize(kPreviewWidth + 2, kPreviewWidth * 297 / 210 + 2);
    problem->setWordWrap(true);
    problem->setStyleSheet(QStringLiteral("color: #a00000"));
    saveButton->setDefault(true);
    placeControls();
    connectControls();
    optionsChanged();
}

QString WorksheetDialog::keyFileFor(const QString& setFile) {
    return besideSet(setFile, QStringLiteral("-key.pdf"));
}

QString WorksheetDialog::quizFileFor(const QString& setFile) {
    return besideSet(setFile, QStringLiteral("-moodle.xml"));
}

void WorksheetDialog::placeControls() {
    auto* setBox = new QGroupBox(QStringLiteral("Набор"));
    auto* setForm = new QFormLayout(setBox);
    setForm->addRow(
        QStringLiteral("Число вариантов (%1–%2):").arg(kFewestVariants).arg(kMostVariants),
        variantCount);
    setForm->addRow(QStringLiteral("Начальное число:"), seed);

    auto* kindsBox = new QGroupBox(QStringLiteral("Вопросы"));
    auto* kinds = new QVBoxLayout(kindsBox);
    for (QCheckBox* box : kindBoxes)
        kinds->addWidget(box);

    auto* filesBox = new QGroupBox(QStringLiteral("Файлы"));
    auto* files = new QVBoxLayout(filesBox);
    files->addWidget(keyApart);
    files->addWidget(quiz);

    auto* options = new QVBoxLayout;
    options->addWidget(setBox);
    options->addWidget(kindsBox);
    options->addWidget(filesBox);
    options->addWidget(problem);
    options->addStretch();

    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(new QLabel(QStringLiteral("Первая страница:")));
    previewColumn->addWidget(preview);
    previewColumn->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(options);
    columns->addLayout(previewColumn);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(saveButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(closeButton, QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
}

void WorksheetDialog::connectControls() {
    // As every handler of the window: an error that escapes one is reported, not thrown
    // through Qt's event loop.
    const auto guarded = [this](void (WorksheetDialog::*handler)()) {
        return [this, handler] { runGuarded(desktop_, [this, handler] { (this->*handler)(); }); };
    };
    connect(seed, &QLineEdit::textChanged, this, guarded(&WorksheetDialog::optionsChanged));
    for (QCheckBox* box : kindBoxes)
        connect(box, &QCheckBox::toggled, this, guarded(&WorksheetDialog::optionsChanged));
    connect(saveButton, &QPushButton::clicked, this, guarded(&WorksheetDialog::save));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::uint64_t> WorksheetDialog::chosenSeed() const {
    return worksheetSeed(seed->text().toStdString());
}

std::vector<QuestionKind> WorksheetDialog::chosenKinds() const {
    std::vector<QuestionKind> kinds;
    for (std::size_t at = 0; at < kindBoxes.size(); ++at) {
        if (kindBoxes[at]->isChecked())
            kinds.push_back(kQuestionKinds[at]);
    }
    return kinds;
}

void WorksheetDialog::optionsChanged() {
    const std::optional<std::uint64_t> chosen = chosenSeed();
    const std::vector<QuestionKind> kinds = chosenKinds();
    QString reason;
    if (!chosen)
        reason = QString::fromStdString(seedMessage());
    else if (kinds.empty())
        reason = QString::fromUtf8(kNoKindMessage);
    problem->setText(reason);
    problem->setVisible(!reason.isEmpty());
    saveButton->setEnabled(reason.isEmpty());
    if (!reason.isEmpty()) {
        preview->setPixmap({});
        return;
    }
    // The first variant is the same however many a set has: one is drawn for the preview.
    const Worksheet sheet = makeWorksheet(1, *chosen, kinds, kDecimalComma);
    const std::unique_ptr<OffscreenWindow> first =
        drawVariant(sheet.variants.front(), kDecimalComma);
    if (!first->raster()) {
        preview->setPixmap({});
        return;
    }
    const qreal ratio = devicePixelRatioF();
    QPixmap page = QPixmap::fromImage(worksheetFirstPage(sheet, *first->raster()->drawing, letters_,
                                                         static_cast<int>(kPreviewWidth * ratio)));
    page.setDevicePixelRatio(ratio);
    preview->setPixmap(page);
}

void WorksheetDialog::save() {
    if (!saveButton->isEnabled())
        return; // the options say why beside the button
    const QString fileName = desktop_.fileToSave(QStringLiteral("Сохранить рабочие листы"),
                                                 {QStringLiteral("Документ PDF (*.pdf)")},
                                                 QStringLiteral("worksheets.pdf"));
    if (!fileName.isEmpty())
        writeSet(fileName);
}

// A set takes a while: a progress bar with Cancel, the windows repainted between the steps,
// and the files written only once all of them are whole.
void WorksheetDialog::writeSet(const QString& fileName) {
    const Worksheet sheet =
        makeWorksheet(variantCount->value(), *chosenSeed(), chosenKinds(), kDecimalComma);
    const WorksheetFileChoice choice{.keyApart = keyApart->isChecked(), .quiz = quiz->isChecked()};
    QProgressDialog progress(QStringLiteral("Запись рабочих листов…"), QStringLiteral("Отмена"), 0,
                             0, this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    // At the last step too, Cancel must be seen rather than reset with the bar.
    progress.setAutoReset(false);
    std::optional<WorksheetFiles> made;
    try {
        made = makeWorksheetFiles(sheet, kDecimalComma, choice, [&progress](int done, int total) {
            // A modal dialog runs the event loop here.
            progress.setMaximum(total);
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    } catch (const PlotError& failure) {
        progress.reset();
        desktop_.showMessage(QStringLiteral("Рабочие листы не составлены: ") +
                             QString::fromStdString(withFullStop(failure.message())));
        return;
    }
    progress.reset();
    if (!made)
        return; // cancelled: nothing written
    if (made->refusal) {
        desktop_.showMessage(QStringLiteral("Рабочие листы не составлены: ") +
                             QString::fromStdString(*made->refusal));
        return;
    }
    // The set, its key and its quiz take their places together or not at all.
    std::vector<SavedFile> files{{fileName, made->set, QStringLiteral("рабочие листы")}};
    if (choice.keyApart)
        files.push_back({keyFileFor(fileName), made->key, QStringLiteral("ответы")});
    if (choice.quiz)
        files.push_back({quizFileFor(fileName), made->quiz, QStringLiteral("тест")});
    saveWholeFiles(desktop_, files);
}

} // namespace saddleplot
