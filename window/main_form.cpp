// The main window: its controls placed as the form lays them out, its handlers, and the
// wiring of its events to the form's behaviour and the drawing command. Window (Qt Widgets).
#include "main_form.h"

#include "desktop.h"
#include "formula_picture.h"
#include "help_page.h"
#include "key_press_filter.h"
#include "message_font_text.h"
#include "palette_setting.h"
#include "picture_file.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace saddleplot {

namespace {

constexpr QSize kContentSize(800, 544); // pixels, the window's inner area

} // namespace

TForm1::TForm1(char decimalSeparator, Desktop& desktop, QWidget* parent)
    : QScrollArea(parent), decimalSeparator_(decimalSeparator), desktop_(desktop) {
    setWindowTitle(QStringLiteral("Гиперболический параболоид.   "
                                  "saddleplot — наглядное пособие по аналитической геометрии"));
    // "Times New Roman" is asked for by name; fontconfig gives its metric twin where it is
    // not installed, so texts keep the widths the layout was made for.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(21);
    content_->setFont(font);
    // Tooltips (the picture's readout and hint) at the size of the interface, not the smaller
    // one the style gives them, so that a class can read them off a projected screen.
    QFont tipFont = QToolTip::font();
    tipFont.setPixelSize(font.pixelSize());
    QToolTip::setFont(tipFont);
    setBackgroundRole(QPalette::Button);
    setFrameShape(QFrame::NoFrame);
    // The picture's readout while the explorer beside it is the active window too.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Tab belongs to the controls; the scroll area itself never takes the focus.
    setFocusPolicy(Qt::NoFocus);

    Image1->setPixmap(QPixmap::fromImage(formulaPicture()));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const auto& [option, box] :
         {std::pair{Option::CheckBox1, CheckBox1}, std::pair{Option::CheckBox2, CheckBox2},
          std::pair{Option::CheckBox3, CheckBox3}})
        box->setChecked(startupChecked(option));
    savePictureAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    copyPictureAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    fullScreenAction->setShortcut(QKeySequence(Qt::Key_F11));
    exploreAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    defaultViewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    hiddenLinesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    hiddenLinesAction->setCheckable(true);
    colourBlindPaletteAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    rulingsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    rulingsAction->setCheckable(true);
    rulingCountAction->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K));
    colourBlindPaletteAction->setCheckable(true);
    colourBlindPaletteAction->setChecked(savedPaletteChoice() == PaletteChoice::ColourBlind);

    sectionExplorer->keepInSight(Image2);
    placeControls();
    fitCaptionsToText();
    nameControlsForAssistiveTechnology();
    setWidget(content_);
    setTabOrders();
    connectHandlers();
    Edit1->setFocus(); // where the window opens, whatever the order its widgets were made in

    resize(kContentSize);
    move(-4, -4);
}

void TForm1::placeControls() {
    content_->resize(kContentSize);
    Label1->setGeometry(0, 0, 581, 24);
    Image1->setGeometry(0, 24, 288, 82);
    Image2->setGeometry(296, 40, 500, 500);
    Label2->setGeometry(8, 113, 32, 24);
    Edit1->setGeometry(40, 113, 192, 23);
    Label3->setGeometry(8, 144, 33, 24);
    Edit2->setGeometry(40, 144, 192, 23);
    Label4->setGeometry(8, 176, 44, 24);
    Edit3->setGeometry(56, 176, 176, 23);
    Label5->setGeometry(8, 208, 43, 24);
    Edit4->setGeometry(56, 208, 176, 23);
    Label6->setGeometry(8, 240, 43, 24);
    Edit5->setGeometry(56, 240, 176, 23);
    Label7->setGeometry(8, 272, 200, 24);
    Label8->setGeometry(8, 312, 33, 24);
    Edit6->setGeometry(48, 312, 184, 23);
    Label9->setGeometry(8, 344, 32, 24);
    Edit7->setGeometry(48, 344, 184, 23);
    Label10->setGeometry(8, 376, 262, 24);
    Label11->setGeometry(8, 408, 89, 24);
    Edit8->setGeometry(104, 408, 56, 23);
    Label12->setGeometry(8, 440, 93, 24);
    Edit9->setGeometry(104, 440, 56, 23);
    Button1->setGeometry(184, 408, 99, 56);
    CheckBox1->setGeometry(8, 480, 53, 27);
    CheckBox2->setGeometry(104, 480, 69, 27);
    CheckBox3->setGeometry(224, 480, 44, 27);
    Button2->setGeometry(608, 8, 136, 25);
}

void TForm1::fitCaptionsToText() {
    // The widths were made to fit the texts on another system's font renderer and widget
    // style; where this one needs a few pixels more, a caption grows to the right rather
    // than lose its last letters. There is room: nothing sits right next to them.
    QWidget* const captioned[] = {Label1,  Label2,  Label3,    Label4,    Label5,
                                  Label6,  Label7,  Label8,    Label9,    Label10,
                                  Label11, Label12, CheckBox1, CheckBox2, CheckBox3};
    for (QWidget* widget : captioned)
        widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
}

void TForm1::nameControlsForAssistiveTechnology() {
    // A field's accessible name is its label's caption; the pictures say what they show.
    const std::pair<QLabel*, QLineEdit*> buddies[] = {
        {Label2, Edit1}, {Label3, Edit2}, {Label4, Edit3},  {Label5, Edit4}, {Label6, Edit5},
        {Label8, Edit6}, {Label9, Edit7}, {Label11, Edit8}, {Label12, Edit9}};
    for (const auto& [label, edit] : buddies)
        label->setBuddy(edit);
    Image1->setAccessibleName(QStringLiteral("Формула поверхности"));
    Image1->setAccessibleDescription(QStringLiteral("z = (x − x0)²/a² − (y − y0)²/b² + z0"));
}

void TForm1::setTabOrders() {
    // The picture is the last stop, after the controls the form has always had.
    QWidget* const order[] = {Edit1,     Edit2,     Edit3,     Edit4,   Edit5,
                              Edit6,     Edit7,     Edit8,     Edit9,   Button1,
                              CheckBox1, CheckBox2, CheckBox3, Button2, Image2};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm1::connectHandlers() {
    // Every handler goes through runGuarded: an error must not unwind through Qt.
    const auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { runGuarded(desktop_, [this, handler] { (this->*handler)(); }); };
    };
    connect(Button1, &QPushButton::clicked, this, guarded(&TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, guarded(&TForm1::Button2Click));

    using ChangeHandler = void (TForm1::*)();
    using KeyPressHandler = bool (TForm1::*)(const QKeyEvent&);
    struct FieldHandlers {
        QLineEdit* edit;
        ChangeHandler change;
        KeyPressHandler keyPress;
    };
    const FieldHandlers fields[] = {
        {Edit1, &TForm1::Edit1Change, &TForm1::Edit1KeyPress},
        {Edit2, &TForm1::Edit2Change, &TForm1::Edit2KeyPress},
        {Edit3, &TForm1::Edit3Change, &TForm1::Edit3KeyPress},
        {Edit4, &TForm1::Edit4Change, &TForm1::Edit4KeyPress},
        {Edit5, &TForm1::Edit5Change, &TForm1::Edit5KeyPress},
        {Edit6, &TForm1::Edit6Change, &TForm1::Edit6KeyPress},
        {Edit7, &TForm1::Edit7Change, &TForm1::Edit7KeyPress},
        {Edit8, &TForm1::Edit8Change, &TForm1::Edit8KeyPress},
        {Edit9, &TForm1::Edit9Change, &TForm1::Edit9KeyPress},
    };
    for (const FieldHandlers& field : fields) {
        // textChanged, unlike textEdited, also fires when the drawing command rewrites a field.
        connect(field.edit, &QLineEdit::textChanged, this, guarded(field.change));
        const KeyPressHandler keyPress = field.keyPress;
        field.edit->installEventFilter(
            new KeyPressFilter(field.edit, [this, keyPress](const QKeyEvent& event) {
                bool swallowed = false;
                runGuarded(desktop_, [&] { swallowed = (this->*keyPress)(event); });
                return swallowed;
            }));
        // An input method would hand over its text without key presses, past the filter.
        field.edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        field.edit->installEventFilter(this); // the picture's shortcuts pass it

    }

    connect(CheckBox1, &QCheckBox::toggled, this, guarded(&TForm1::CheckBox1Change));
    connect(CheckBox2, &QCheckBox::toggled, this, guarded(&TForm1::CheckBox2Change));
    connect(CheckBox3, &QCheckBox::toggled, this, guarded(&TForm1::CheckBox3Change));

    for (QAction* action :
         {savePictureAction, copyPictureAction, fullScreenAction, exploreAction}) {
        action->setEnabled(Image2->hasRaster());
        connect(Image2, &PlotImage::hasRasterChanged, action, &QAction::setEnabled);
        Image2->addAction(action); // its context menu
        addAction(action);         // its shortcut, anywhere in the window
    }
    for (QAction* action : {defaultViewAction, hiddenLinesAction}) {
        Image2->addAction(action);
        addAction(action);
    }
    Image2->addAction(colourBlindPaletteAction);
    addAction(colourBlindPaletteAction);
    for (QAction* action : {rulingsAction, rulingCountAction}) {
        Image2->addAction(action);
        addAction(action); // its shortcut, anywhere in the window
    }
    connect(savePictureAction, &QAction::triggered, this, guarded(&TForm1::savePicture));
    connect(copyPictureAction, &QAction::triggered, this, guarded(&TForm1::copyPicture));
    connect(fullScreenAction, &QAction::triggered, this, guarded(&TForm1::toggleFullScreen));
    connect(exploreAction, &QAction::triggered, this, guarded(&TForm1::openExplorer));
    connect(Image2, &PlotImage::curveChosen, this, [this](Curve curve) {
        runGuarded(desktop_, [this, curve] { openExplorerAt(curve); });
    });
    connect(Image2, &PlotImage::curveDoubleClicked, this, [this](Curve curve, QPoint pixel) {
        runGuarded(desktop_, [this, curve, pixel] { curveDoubleClicked(curve, pixel); });
    });
    connect(Image2, &PlotImage::viewRequested, this, [this](const DrawingView& view) {
        runGuarded(desktop_, [this, view] { handlers_.changeView(view); });
    });
    connect(defaultViewAction, &QAction::triggered, this, guarded(&TForm1::showDefaultView));
    connect(hiddenLinesAction, &QAction::toggled, this, [this](bool checked) {
        runGuarded(desktop_, [this, checked] { hiddenLinesToggled(checked); });
    });
    connect(sectionExplorer, &SectionExplorerWindow::planeHighlightChanged, Image2,
            &PlotImage::showPlaneHighlight);
    connect(sectionExplorer, &SectionExplorerWindow::planeHighlightGone, Image2,
            &PlotImage::hidePlaneHighlight);
    connect(colourBlindPaletteAction, &QAction::toggled, this, [this](bool checked) {
        runGuarded(desktop_, [this, checked] { colourBlindPaletteToggled(checked); });
    });
    connect(rulingsAction, &QAction::toggled, this, guarded(&TForm1::rulingsToggled));
    connect(rulingCountAction, &QAction::triggered, this, guarded(&TForm1::chooseRulingCount));

    // «Рабочие листы…»: the class's set of variants, whatever the picture shows.
    worksheetsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    Image2->addAction(worksheetsAction);
    addAction(worksheetsAction); // its shortcut, anywhere in the window
    connect(worksheetsAction, &QAction::triggered, this, [this] {
        runGuarded(desktop_, [this] {
            if (!worksheets_)
                worksheets_ = new WorksheetDialog(desktop_, this);
            worksheets_->open();
        });
    });
}

void TForm1::Button1Click() {
    handlers_.drawPlot();
}

void TForm1::Button2Click() {
    openHelp(desktop_, helpPageCandidates());
}

// Any change of an input makes the picture belong to other inputs.
void TForm1::Edit1Change() {
    handlers_.clearPlot();
}
void TForm1::Edit2Change() {
    handlers_.clearPlot();
}
void TForm1::Edit3Change() {
    handlers_.clearPlot();
}
void TForm1::Edit4Change() {
    handlers_.clearPlot();
}
void TForm1::Edit5Change() {
    handlers_.clearPlot();
}
void TForm1::Edit6Change() {
    handlers_.clearPlot();
}
void TForm1::Edit7Change() {
    handlers_.clearPlot();
}
void TForm1::Edit8Change() {
    handlers_.clearPlot();
}
void TForm1::Edit9Change() {
    handlers_.clearPlot();
}
void TForm1::CheckBox1Change() {
    handlers_.clearPlot();
}
void TForm1::CheckBox2Change() {
    handlers_.clearPlot();
}
void TForm1::CheckBox3Change() {
    handlers_.clearPlot();
}

bool TForm1::Edit1KeyPress(const QKeyEvent& event) {
    return filterKey(Field::Edit1, event);
}
bool TForm1::Edit2KeyPress(const QKeyEvent& event) {
    return filterKey(Field::Edit2, event);
}
bool TForm1::Edit3KeyPress(const QKeyEvent& event) {
    return filterKey(Field::Edit3, event);
}
bool TForm1::Edit4KeyPress(const QKeyEvent& event) {
    return filterKey(Field::Edit4, event);
}
bool TForm1::Edit5KeyPress(const QKeyEvent& event) {
    return filterKey(Field::Edit5, event);
}
bool TForm1::Edit6KeyPress(const QKeyEvent& event) {
    return filterKey(Field::Edit6, event);
}
bool TForm1::Edit7KeyPress(const QKeyEvent& event) {
    return filterKey(Field::Edit7, event);
}
bool TForm1::Edit8KeyPress(const QKeyEvent& event) {
    return filterKey(Field::Edit8, event);
}
bool TForm1::Edit9KeyPress(const QKeyEvent& event) {
    return filterKey(Field::Edit9, event);
}

void TForm1::savePicture() {
    const PlotSurface* raster = Image2->raster();
    if (!raster)
        return;
    const PictureFileChoice choice = desktop_.pictureFile();
    const QString& fileName = choice.fileName;
    if (fileName.isEmpty())
        return;
    const PictureFormat format = pictureFormatOf(fileName).value_or(PictureFormat::Png);
    // Made before the file is opened: far axes raise here, as they did on screen, and nothing
    // is written. A caption for print writes its numbers as the fields take them.
    const QByteArray bytes = pictureFileBytes(*raster, Image2->hiddenColour(), format,
                                              MessageFontText(), {choice.style, decimalSeparator_});
    saveWholeFile(desktop_, fileName, bytes);
}

void TForm1::copyPicture() {
    const QImage image = Image2->shownImage();
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}

void TForm1::colourBlindPaletteToggled(bool checked) {
    savePaletteChoice(checked ? PaletteChoice::ColourBlind : PaletteChoice::Standard);
    handlers_.clearPlot(); // the picture is in the other colours
}

// Like any option: the picture shows the lines or it does not.
void TForm1::rulingsToggled() {
    handlers_.clearPlot();
}

void TForm1::chooseRulingCount() {
    const std::optional<int> count = desktop_.wholeNumber(
        QStringLiteral("Прямолинейные образующие"),
        QStringLiteral("Число образующих каждого семейства (1 … %1):").arg(kMostRulings),
        rulingCount_, 1, kMostRulings);
    if (!count || *count == rulingCount_)
        return;
    rulingCount_ = *count;
    if (rulingsAction->isChecked())
        handlers_.clearPlot(); // the picture shows the other count
}

void TForm1::toggleFullScreen() {
    if (fullScreen_) {
        fullScreen_->close();
        return;
    }
    if (!Image2->hasRaster())
        return;
    fullScreen_ = new FullScreenPicture(*Image2, this);
    // The picture's shortcuts work there too: Ctrl+E opens the explorer over it, F11 returns.
    fullScreen_->addActions(Image2->actions());
    connect(fullScreen_, &FullScreenPicture::curveChosen, this, [this](Curve curve) {
        runGuarded(desktop_, [this, curve] { openExplorerAt(curve); });
    });
    connect(fullScreen_, &FullScreenPicture::curveDoubleClicked, this,
            [this](Curve curve, QPoint pixel) {
                runGuarded(desktop_, [this, curve, pixel] { curveDoubleClicked(curve, pixel); });
            });
    // Back to the window, its fields and shortcuts, once the class has seen the picture; an
    // explorer open over the full screen stays open, beside the window again.
    connect(fullScreen_, &FullScreenPicture::closed, this, [this] {
        sectionExplorer->showOver(nullptr);
        if (sectionExplorer->isVisible())
            sectionExplorer->open();
        else
            activateWindow();
    });
    fullScreen_->setScreen(screen());
    // Covering the screen even where no window manager carries out the request (a kiosk).
    fullScreen_->setGeometry(screen()->geometry());
    fullScreen_->showFullScreen();
    fullScreen_->activateWindow(); // for its keys and tooltips
}

// Exactly the oblique view of every picture before turns, its hidden lines as they were.
void TForm1::showDefaultView() {
    handlers_.changeView({std::nullopt, hiddenLinesAction->isChecked()});
}

// A way of seeing the same picture, not another picture: it is drawn again at once.
void TForm1::hiddenLinesToggled(bool checked) {
    handlers_.changeView({Image2->model().view().turned, checked});
}

void TForm1::openExplorer() {
    if (!Image2->hasRaster())
        return;
    sectionExplorer->showOver(fullScreen_);
    sectionExplorer->open();
}

void TForm1::openExplorerAt(Curve curve) {
    sectionExplorer->showOver(fullScreen_);
    sectionExplorer->openAt(curve);
}

// While the explorer shows the tangent plane, a double-click picks its point; else it opens
// the explorer at the curve.
void TForm1::curveDoubleClicked(Curve curve, QPoint pixel) {
    if (!sectionExplorer->pickPoint(pixel))
        openExplorerAt(curve);
}

// The shortcuts the picture's actions carry are the window's, whichever field has the focus;
// every other chord, Ctrl+V among them, stays the field's, for its key filter to drop.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        const QList<QAction*> shortcuts = actions();
        if (std::any_of(shortcuts.begin(), shortcuts.end(), [&](const QAction* action) {
                return action->isEnabled() && action->shortcut() == pressed;
            }))
            return true; // not taken by the field: the shortcut goes to its action
    }
    return QScrollArea::eventFilter(watched, event);
}

bool TForm1::filterKey(Field field, const QKeyEvent& event) {
    const auto character = typedCharacter(event);
    return character && handlers_.filterKey(field, *character, event.key() == Qt::Key_Backspace);
}

QLineEdit* TForm1::edit(Field field) const {
    const std::array edits{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9};
    return edits.at(static_cast<std::size_t>(field));
}

} // namespace saddleplot
