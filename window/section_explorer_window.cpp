// The section explorer's window: its controls, their wiring to SectionExplorer, the view and
// equation it is told of, and its picture menu. Window (Qt Widgets).
#include "section_explorer_window.h"

#include "desktop.h"
#include "full_screen_picture.h"
#include "key_press_filter.h"
#include "picture_file.h"
#include "section_stops.h"
#include "section_view_file.h"
#include "sweep_gif.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QProgressDialog>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWindow>

#include <algorithm>

namespace saddleplot {

namespace {

// Room for a hyperbola's six lines, the longest of them wrapped: the window keeps its size
// from plane to plane.
constexpr int kEquationLines = 10;
constexpr int kEquationPixelSize = 16;
constexpr int kFamilyBoxLetters = 7; // room for "z = const" beside the space an icon would take

const ExplorerFamilyText& familyText(ExplorerFamily family) {
    return kExplorerFamilies[static_cast<std::size_t>(family)];
}

std::optional<ExplorerKey> explorerKey(int key) {
    switch (key) {
    case Qt::Key_Left:
        return ExplorerKey::Left;
    case Qt::Key_Right:
        return ExplorerKey::Right;
    case Qt::Key_Home:
        return ExplorerKey::Home;
    case Qt::Key_End:
        return ExplorerKey::End;
    default:
        return std::nullopt;
    }
}

const QString kNoPicture = QStringLiteral("Рисунка нет: постройте график в главном окне.");
const QString kNoSound =
    QStringLiteral("Сечение не озвучить: у компьютера нет устройства вывода звука.");

// The view no smaller than this, even on the smallest screen: its numbers must stay legible.
constexpr double kSmallestViewScale = 0.5;

} // namespace

SectionExplorerWindow::SectionExplorerWindow(char decimalSeparator, Desktop& desktop,
                                             QWidget* parent)
    : QWidget(parent, Qt::Window), decimalSeparator_(decimalSeparator), desktop_(desktop),
      explorer_(textRenderer_, decimalSeparator, *this) {
    setWindowTitle(QString::fromUtf8(kExplorerTitle));
    clock_.start();
    frameTimer_.setTimerType(Qt::PreciseTimer);
    for (const ExplorerFamilyText& family : kExplorerFamilies)
        familyBox->addItem(QString::fromUtf8(family.caption));
    familyBox->setCurrentIndex(static_cast<int>(ExplorerFamily::Z));
    // As narrow as it was with x, y and z alone, so that the window still fits beside the
    // picture: a long family's caption is cut short in the box, and whole in its list.
    familyBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    familyBox->setMinimumContentsLength(kFamilyBoxLetters);
    for (std::size_t k = 0; k < fieldEdits.size(); ++k)
        fieldLabels[k]->setBuddy(fieldEdits[k]);
    fieldsRow->hide();
    valueLabel->setBuddy(valueEdit);
    planeSlider->setPageStep(kStopsPerStep);
    viewLabel->setFixedSize(kSectionViewWidth, kSectionViewHeight);
    viewLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont equationFont = equationLabel->font();
    equationFont.setPixelSize(kEquationPixelSize);
    equationLabel->setFont(equationFont);
    equationLabel->setTextFormat(Qt::PlainText);
    equationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As wide as the view, its long lines wrapped, rather than a window that widens off the
    // screen where the numbers grow long.
    equationLabel->setWordWrap(true);
    equationLabel->setFixedWidth(kSectionViewWidth);
    equationLabel->setMinimumHeight(QFontMetrics(equationFont).lineSpacing() * kEquationLines);
    equationLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    playButton->setText(QString::fromUtf8(kPlayCaption));
    menuButton->setText(QStringLiteral("Рисунок"));
    menuButton->setPopupMode(QToolButton::InstantPopup);
    saveViewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveSweepAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    soundAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    soundButton->setText(soundAction->text());
    soundButton->setToolTip(soundAction->shortcut().toString(QKeySequence::NativeText));

    placeControls();
    nameControlsForAssistiveTechnology();
    connectHandlers();
    showNothing();
}

SectionExplorerWindow::~SectionExplorerWindow() = default;

void SectionExplorerWindow::placeControls() {
    // Two rows, so that the window narrows with its view on a small screen.
    auto* plane = new QHBoxLayout;
    plane->addWidget(familyBox);
    plane->addWidget(valueLabel);
    plane->addWidget(valueEdit, 1);
    auto* fields = new QHBoxLayout(fieldsRow);
    fields->setContentsMargins(0, 0, 0, 0);
    for (std::size_t k = 0; k < fieldEdits.size(); ++k) {
        fields->addWidget(fieldLabels[k]);
        fields->addWidget(fieldEdits[k], 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(playButton);
    buttons->addWidget(soundButton);
    buttons->addWidget(menuButton);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(plane);
    layout->addWidget(fieldsRow);
    layout->addLayout(buttons);
    layout->addWidget(planeSlider);
    layout->addWidget(viewLabel);
    layout->addWidget(equationLabel);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* menu = new QMenu(this);
    menu->addAction(saveViewAction);
    menu->addAction(saveSweepAction);
    menuButton->setMenu(menu);
}

void SectionExplorerWindow::nameControlsForAssistiveTechnology() {
    familyBox->setAccessibleName(QStringLiteral("Семейство секущих плоскостей"));
    valueEdit->setAccessibleName(QStringLiteral("Положение плоскости"));
    // The family's fields are named by their labels, their buddies: «A =», «x =».
    planeSlider->setAccessibleName(QStringLiteral("Положение плоскости на шкале"));
    menuButton->setAccessibleName(QStringLiteral("Меню рисунка сечения"));
    viewLabel->setAccessibleName(QStringLiteral("Сечение в своей плоскости"));
    equationLabel->setAccessibleName(QStringLiteral("Каноническое уравнение сечения"));
}

void SectionExplorerWindow::connectHandlers() {
    // Every handler goes through runGuarded: an error must not unwind through Qt.
    const auto guarded = [this](void (SectionExplorerWindow::*handler)()) {
        return [this, handler] { runGuarded(desktop_, [this, handler] { (this->*handler)(); }); };
    };
    const auto guardedWith = [this](void (SectionExplorerWindow::*handler)(int)) {
        return [this, handler](int value) {
            runGuarded(desktop_, [this, handler, value] { (this->*handler)(value); });
        };
    };
    connect(familyBox, &QComboBox::currentIndexChanged, this,
            guardedWith(&SectionExplorerWindow::familyChosen));
    connect(planeSlider, &QSlider::valueChanged, this,
            guardedWith(&SectionExplorerWindow::stopChosen));
    connect(valueEdit, &QLineEdit::editingFinished, this,
            guarded(&SectionExplorerWindow::valueEntered));
    for (QLineEdit* field : fieldEdits)
        connect(field, &QLineEdit::editingFinished, this,
                [this, field] { runGuarded(desktop_, [this, field] { fieldsEntered(field); }); });
    connect(playButton, &QPushButton::clicked, this, guarded(&SectionExplorerWindow::playOrPause));
    connect(&frameTimer_, &QTimer::timeout, this, guarded(&SectionExplorerWindow::nextFrame));
    connect(saveViewAction, &QAction::triggered, this, guarded(&SectionExplorerWindow::saveView));
    connect(saveSweepAction, &QAction::triggered, this, guarded(&SectionExplorerWindow::saveSweep));
    connect(soundAction, &QAction::triggered, this, guarded(&SectionExplorerWindow::playSound));
    connect(soundButton, &QPushButton::clicked, soundAction, &QAction::trigger);
    addActions({saveViewAction, saveSweepAction, soundAction}); // their shortcuts, anywhere here
    viewLabel->addActions({saveViewAction, saveSweepAction});
    viewLabel->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &SectionExplorerWindow::escape);

    // The arrows, Home and End move the plane wherever the focus is, but in the value field,
    // which edits its text with them; the slider and the family's box would take them too.
    for (QWidget* control : std::initializer_list<QWidget*>{familyBox, planeSlider, playButton,
                                                            soundButton, menuButton}) {
        control->installEventFilter(new KeyPressFilter(
            control, [this](const QKeyEvent& event) { return pressKey(event); }));
    }
}

void SectionExplorerWindow::pictureShown(const PlotSurface& raster) {
    if (!raster.drawing)
        return pictureGone();
    raster_ = &raster;
    explorer_.pictureShown(*raster.drawing);
}

void SectionExplorerWindow::pictureGone() {
    raster_ = nullptr;
    explorer_.pictureGone();
}

void SectionExplorerWindow::open() {
    if (!isVisible()) {
        if (!placed_)
            placeBesideParent();
        show();
        planeSlider->setFocus();
    }
    stayAbove();
    raise();
    activateWindow();
}

void SectionExplorerWindow::showOver(QWidget* fullScreen) {
    if (fullScreen == fullScreen_)
        return;
    fullScreen_ = fullScreen;
    if (fullScreen_) {
        const auto* screen = static_cast<const FullScreenPicture*>(fullScreen_.data());
        const QRectF square = screen->pictureRect();
        placeBeside(QRect(screen->mapToGlobal(square.topLeft().toPoint()), square.size().toSize()));
    } else if (placed_) {
        placeBesideParent();
    }
    if (isVisible())
        stayAbove();
}

// Transient for the window under it, the window manager keeps the explorer on top of it: over
// the full screen while that is shown.
void SectionExplorerWindow::stayAbove() {
    QWidget* under = fullScreen_      ? fullScreen_.data()
                     : parentWidget() ? parentWidget()->window()
                                      : nullptr;
    if (under && windowHandle() && under->windowHandle())
        windowHandle()->setTransientParent(under->windowHandle());
}

// Esc leaves the full screen first, the explorer staying open over the window.
void SectionExplorerWindow::escape() {
    if (fullScreen_)
        fullScreen_->close();
    else
        close();
}

void SectionExplorerWindow::setViewScale(double scale) {
    viewScale_ = std::clamp(scale, kSmallestViewScale, 1.0);
    const QSize size(qRound(kSectionViewWidth * viewScale_),
                     qRound(kSectionViewHeight * viewScale_));
    viewLabel->setFixedSize(size);
    equationLabel->setFixedWidth(size.width());
    if (!viewImage_.isNull())
        showViewImage();
    adjustSize();
}

bool SectionExplorerWindow::openAt(Curve curve) {
    if (!explorer_.openAt(curve))
        return false;
    open();
    return true;
}

bool SectionExplorerWindow::pickPoint(QPoint pixel) {
    return isVisible() && raster_ && explorer_.pickPoint(*raster_, pixel.x(), pixel.y());
}

// The view one to one, or smoothed down to the label's size on a small screen.
void SectionExplorerWindow::showViewImage() {
    viewLabel->setPixmap(QPixmap::fromImage(
        viewScale_ == 1 ? viewImage_
                        : viewImage_.scaled(viewLabel->size(), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation)));
}

// Beside the main window's picture, its top level with the window's; left where the user moves
// it after that.
void SectionExplorerWindow::placeBesideParent() {
    placed_ = true;
    if (!parentWidget())
        return;
    const QWidget* main = parentWidget()->window();
    const QWidget* picture = picture_ ? picture_.data() : main;
    placeBeside(QRect(picture->mapToGlobal(QPoint(0, 0)), picture->size()));
    move(x(),
         std::max(screen()->availableGeometry().top(),
                  std::min(main->frameGeometry().top(),
                           screen()->availableGeometry().bottom() + 1 - frameGeometry().height())));
}

// The screen's strips right and left of the picture: the explorer at its own size in the right
// one where it fits, else in the wider one with its view scaled down to fit (covering the
// fields, which the lesson does not need meanwhile). Only where even the smallest view does not
// fit does it reach over the picture.
void SectionExplorerWindow::placeBeside(QRect picture) {
    const QScreen* on = QGuiApplication::screenAt(picture.center());
    const QRect area = (on ? on : screen())->availableGeometry();
    // The window manager's frame, as it frames the main window until this one is framed.
    const QWidget* framed = isVisible() || !parentWidget() ? this : parentWidget()->window();
    const QSize frameExtra = framed->frameGeometry().size() - framed->size();
    ensurePolished(); // measured in the style and fonts it is shown in
    setViewScale(1);
    const QSize whole = sizeHint() + frameExtra;
    const int right = area.right() - picture.right(), left = picture.left() - area.left();
    const bool toRight = right >= whole.width() || right >= left;
    const int room = toRight ? right : left;
    const double widthScale =
        double(room - (whole.width() - kSectionViewWidth)) / kSectionViewWidth;
    const double heightScale =
        double(area.height() - (whole.height() - kSectionViewHeight)) / kSectionViewHeight;
    setViewScale(std::min({1.0, widthScale, heightScale}));
    // The controls and the margins take what they take at any scale: what is still too wide
    // comes off the view.
    const int excess = width() + frameExtra.width() - room;
    if (!toRight || right < whole.width())
        if (excess > 0)
            setViewScale(viewScale_ - double(excess) / kSectionViewWidth);
    const QSize placed = size() + frameExtra;
    const int x = toRight ? std::min(picture.right() + 1, area.right() + 1 - placed.width())
                          : std::max(area.left(), picture.left() - placed.width());
    const int y =
        std::max(area.top(), std::min(picture.top(), area.bottom() + 1 - placed.height()));
    move(x, y);
}

void SectionExplorerWindow::showSection(const ExplorerState& state) {
    {
        const QSignalBlocker blockFamily(familyBox);
        const QSignalBlocker blockSlider(planeSlider);
        familyBox->setCurrentIndex(static_cast<int>(state.family));
        planeSlider->setRange(0, state.stopCount - 1);
        planeSlider->setValue(state.stop);
    }
    const ExplorerFamilyText& family = familyText(state.family);
    familyBox->setToolTip(QString::fromUtf8(family.caption)); // whole, where the box cuts it
    valueLabel->setText(QString::fromUtf8(family.valueLabel));
    valueLabel->setVisible(!family.valueLabel.empty());
    valueEdit->setVisible(!family.valueLabel.empty());
    // Text being typed stays until Enter or leaving the field take it.
    if (!(valueEdit->hasFocus() && valueEdit->isModified()))
        valueEdit->setText(QString::fromStdString(state.valueText));
    fieldsRow->setVisible(!family.fieldLabels.front().empty());
    for (std::size_t k = 0; k < fieldEdits.size(); ++k) {
        const bool used = !family.fieldLabels[k].empty();
        fieldLabels[k]->setVisible(used);
        fieldEdits[k]->setVisible(used);
        fieldLabels[k]->setText(QString::fromUtf8(family.fieldLabels[k]));
        if (!(fieldEdits[k]->hasFocus() && fieldEdits[k]->isModified()))
            fieldEdits[k]->setText(QString::fromStdString(state.fieldTexts[k]));
    }
    planeSlider->setAccessibleDescription(QString::fromStdString(state.planeText));
    playButton->setText(QString::fromUtf8(state.playing ? kPauseCaption : kPlayCaption));
    viewImage_ = viewImage(state.view);
    showViewImage();
    QStringList lines;
    for (const std::string& line : state.equation)
        lines << QString::fromStdString(line);
    equationLabel->setText(lines.join(u'\n'));

    for (QWidget* control : std::initializer_list<QWidget*>{planeSlider, playButton})
        control->setEnabled(state.enabled.moves);
    valueEdit->setEnabled(true);
    fieldsRow->setEnabled(true);
    saveViewAction->setEnabled(state.enabled.saves);
    soundAction->setEnabled(state.enabled.saves);
    soundButton->setEnabled(state.enabled.saves);
    saveSweepAction->setEnabled(state.enabled.sweeps);
    if (state.playing && !frameTimer_.isActive()) {
        const qreal rate = screen()->refreshRate();
        frameTimer_.start(std::max(1, qRound(1000 / (rate > 0 ? rate : 60))));
    } else if (!state.playing) {
        frameTimer_.stop();
    }
    emit planeHighlightChanged(state.highlight);
}

void SectionExplorerWindow::showNothing() {
    frameTimer_.stop();
    player_.stop();
    viewImage_ = QImage();
    viewLabel->clear();
    equationLabel->setText(kNoPicture);
    playButton->setText(QString::fromUtf8(kPlayCaption));
    for (QWidget* control :
         std::initializer_list<QWidget*>{planeSlider, valueEdit, playButton, fieldsRow})
        control->setEnabled(false);
    saveViewAction->setEnabled(false);
    saveSweepAction->setEnabled(false);
    soundAction->setEnabled(false);
    soundButton->setEnabled(false);
    emit planeHighlightGone();
}

// The equation label's description carries the text, and the event tells screen readers that
// it changed, so they read it without the focus moving there.
void SectionExplorerWindow::announce(const std::string& text) {
    equationLabel->setAccessibleDescription(QString::fromStdString(text));
    QAccessibleEvent event(equationLabel, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    emit announced(equationLabel->accessibleDescription());
}

void SectionExplorerWindow::showMessage(const std::string& text) {
    desktop_.showMessage(QString::fromStdString(text));
    entered_->setFocus(); // as the main window's fields are given it back after a message
}

bool SectionExplorerWindow::pressKey(const QKeyEvent& event) {
    const auto key = explorerKey(event.key());
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (!key || (modifiers & ~Qt::ShiftModifier))
        return false; // chords belong to the controls and the shortcuts
    bool answered = false;
    runGuarded(desktop_, [&] { answered = explorer_.press(*key, modifiers == Qt::ShiftModifier); });
    return answered;
}

void SectionExplorerWindow::keyPressEvent(QKeyEvent* event) {
    // A key a label passed on; the fields edit their text with it.
    if (!qobject_cast<QLineEdit*>(focusWidget()) && pressKey(*event))
        return;
    QWidget::keyPressEvent(event);
}

// Open exactly while the window is shown: at the family and plane it last showed, unless
// a curve opened it already.
void SectionExplorerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!explorer_.isOpen())
        explorer_.open();
}

void SectionExplorerWindow::hideEvent(QHideEvent* event) {
    player_.stop();
    explorer_.close();
    QWidget::hideEvent(event);
}

void SectionExplorerWindow::familyChosen(int index) {
    if (index >= 0 && index < static_cast<int>(kExplorerFamilies.size()))
        explorer_.chooseFamily(static_cast<ExplorerFamily>(index));
}

// On Enter, or on leaving the field with a text typed: a text unchanged since the explorer
// wrote it is its value already.
void SectionExplorerWindow::valueEntered() {
    if (!valueEdit->isModified())
        return;
    valueEdit->setModified(false); // a message box taking the focus must not ask again
    entered_ = valueEdit;
    explorer_.enterValue(valueEdit->text().toStdString());
}

// The family's fields are read together, on Enter or on leaving one with a text typed.
void SectionExplorerWindow::fieldsEntered(QLineEdit* field) {
    if (!field->isModified())
        return;
    field->setModified(false);
    entered_ = field;
    std::vector<std::string> texts;
    for (const QLineEdit* edit : fieldEdits)
        if (!edit->isHidden())
            texts.push_back(edit->text().toStdString());
    explorer_.enterFields(texts);
}

void SectionExplorerWindow::stopChosen(int stop) {
    explorer_.moveToStop(stop);
}

void SectionExplorerWindow::playOrPause() {
    if (explorer_.playing())
        explorer_.pause();
    else
        explorer_.play(now());
}

void SectionExplorerWindow::saveView() {
    const std::optional<ExplorerState>& state = explorer_.state();
    if (!raster_ || !state)
        return;
    const QString fileName = desktop_.fileToSave(QStringLiteral("Сохранить сечение"),
                                                 {QStringLiteral("Рисунок PNG (*.png)"),
                                                  QStringLiteral("Векторный рисунок SVG (*.svg)"),
                                                  QStringLiteral("Документ PDF (*.pdf)")},
                                                 QStringLiteral("section.png"));
    if (fileName.isEmpty())
        return;
    const SectionView view = savedExplorerView(*raster_->drawing, *state, decimalSeparator_);
    saveWholeFile(desktop_, fileName,
                  sectionViewFileBytes(view, pictureFormatOf(fileName).value_or(PictureFormat::Png),
                                       textRenderer_));
}

// The sweep takes a while: a progress bar with Cancel, the windows repainted meanwhile, and
// the file written only once it is whole.
void SectionExplorerWindow::saveSweep() {
    if (!raster_ || !explorer_.state())
        return;
    const ExplorerState state = *explorer_.state();
    const QString fileName =
        desktop_.fileToSave(QStringLiteral("Сохранить развёртку"),
                            {QStringLiteral("Анимация GIF (*.gif)")}, QStringLiteral("sweep.gif"));
    if (fileName.isEmpty())
        return;
    explorer_.pause();
    // Modal for the whole program: no change of a field can wipe the picture being swept.
    const SweepOptions options; // as the renderer's --sweep writes it by default
    QProgressDialog progress(QStringLiteral("Запись развёртки в GIF…"), QStringLiteral("Отмена"), 0,
                             sweepFrameCount(options), this);
    progress.setWindowTitle(QString::fromUtf8(kExplorerTitle));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false); // a reset at the last frame would forget a Cancel pressed there
    const SweepProgress report = [&progress](int framesDone) {
        // A modal dialog runs the event loop here.
        progress.setValue(framesDone);
        return !progress.wasCanceled();
    };
    const SweepFile sweep =
        state.general ? sweepGif(*raster_, state.general->plane, options, decimalSeparator_, report)
                      : sweepGif(*raster_, state.plane, options, decimalSeparator_, report);
    if (sweep.status == SweepStatus::Cancelled)
        return;
    progress.reset();
    saveWholeFile(desktop_, fileName, sweep.bytes); // none where giflib failed: the message
}

// The section shown, heard; where the computer has no audio output, a message says so.
void SectionExplorerWindow::playSound() {
    const std::optional<ExplorerState>& state = explorer_.state();
    if (!raster_ || !state || !state->enabled.saves)
        return;
    const SectionSound sound =
        sectionSound(explorerSectionView(*raster_->drawing, *state, decimalSeparator_));
    if (!player_.play(sound))
        desktop_.showMessage(kNoSound);
}

void SectionExplorerWindow::nextFrame() {
    explorer_.tick(now());
}

double SectionExplorerWindow::now() const {
    return static_cast<double>(clock_.nsecsElapsed()) / 1e9;
}

} // namespace saddleplot
