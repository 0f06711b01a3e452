// The main window: its controls placed as the form lays them out, its handlers, and the
// wiring of its events to the form's behaviour and the drawing command. Window (Qt Widgets).
#include "main_form.h"

#include "desktop.h"
#include "form_layout.h"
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

QAction* pictureMenuAction(PictureItem item, QObject* parent) {
    const PictureMenuEntry& entry = pictureMenuEntry(item);
    auto* action = new QAction(
        QString::fromUtf8(entry.caption.data(), static_cast<qsizetype>(entry.caption.size())),
        parent);
    if (shownIn(entry.shortcutIn, false))
        action->setShortcut(QKeySequence::fromString(
            QString::fromStdString(shortcutText(entry.shortcut)), QKeySequence::PortableText));
    action->setCheckable(entry.checkable);
    return action;
}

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
    colourBlindPaletteAction->setChecked(savedPaletteChoice() == PaletteChoice::ColourBlind);

    sectionExplorer->keepInSight(Image2);
    placeControls();
    fitCaptionsToText();
    nameControlsForAssistiveTechnology();
    setWidget(content_);
    setTabOrders();
    connectHandlers();
    Edit1->setFocus(); // where the window opens, whatever the order its widgets were made in

    resize(kFormWidth, kFormHeight);
    move(-4, -4);
}

void TForm1::placeControls() {
    content_->resize(kFormWidth, kFormHeight);
    for (const ControlPlace& place : kFormLayout)
        control(place.name)->setGeometry(place.left, place.top, place.width, place.height);
}

QWidget* TForm1::control(std::string_view name) const {
    const std::pair<std::string_view, QWidget*> controls[] = {
        {"Label1", Label1},       {"Image1", Image1},       {"Image2", Image2},
        {"Label2", Label2},       {"Edit1", Edit1},         {"Label3", Label3},
        {"Edit2", Edit2},         {"Label4", Label4},       {"Edit3", Edit3},
        {"Label5", Label5},       {"Edit4", Edit4},         {"Label6", Label6},
        {"Edit5", Edit5},         {"Label7", Label7},       {"Label8", Label8},
        {"Edit6", Edit6},         {"Label9", Label9},       {"Edit7", Edit7},
        {"Label10", Label10},     {"Label11", Label11},     {"Edit8", Edit8},
        {"Label12", Label12},     {"Edit9", Edit9},         {"Button1", Button1},
        {"CheckBox1", CheckBox1}, {"CheckBox2", CheckBox2}, {"CheckBox3", CheckBox3},
        {"Button2", Button2}};
    const auto found = std::find_if(std::begin(controls), std::end(controls),
                                    [name](const auto& control) { return control.first == name; });
    return found->second;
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

    addPictureMenu();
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

    connect(worksheetsAction, &QAction::triggered, this, [this] {
        runGuarded(desktop_, [this] {
            if (!worksheets_)
                worksheets_ = new WorksheetDialog(desktop_, this);
            worksheets_->open();
        });
    });
}

void TForm1::addPictureMenu() {
    for (const PictureMenuEntry& entry : kPictureMenu) {
        if (QAction* action = pictureAction(entry.item)) {
            Image2->addAction(action); // its context menu
            addAction(action);         // its shortcut, anywhere in the window
        }
    }
    showEnabledItems();
    connect(Image2, &PlotImage::hasRasterChanged, this, &TForm1::showEnabledItems);
}

// The window's action for an item of the table; none for the page's own.
QAction* TForm1::pictureAction(PictureItem item) const {
    switch (item) {
    case PictureItem::SavePicture:
        return savePictureAction;
    case PictureItem::CopyPicture:
        return copyPictureAction;
    case PictureItem::FullScreen:
        return fullScreenAction;
    case PictureItem::ExploreSection:
        return exploreAction;
    case PictureItem::DefaultView:
        return defaultViewAction;
    case PictureItem::HiddenLines:
        return hiddenLinesAction;
    case PictureItem::ColourBlindPalette:
        return colourBlindPaletteAction;
    case PictureItem::Rulings:
        return rulingsAction;
    case PictureItem::RulingCount:
        return rulingCountAction;
    case PictureItem::Worksheets:
        return worksheetsAction;
    case PictureItem::SavePictureSvg:
    case PictureItem::SavePicturePrintSvg:
        return nullptr; // the window's save dialog writes every format
    }
    return nullptr;
}

void TForm1::showEnabledItems() {
    const PictureMenuState state{Image2->hasRaster(), fullScreen_ && fullScreen_->isVisible()};
    for (const PictureMenuEntry& entry : kPictureMenu) {
        if (QAction* action = pictureAction(entry.item))
            action->setEnabled(itemEnabled(entry.item, state));
    }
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
    const RulingCountPrompt prompt = rulingCountPrompt();
    const std::optional<int> count = desktop_.wholeNumber(QString::fromStdString(prompt.title),
                                                          QString::fromStdString(prompt.label),
                                                          rulingCount_, prompt.fewest, prompt.most);
    if (!count || *count == rulingCount_)
        return;
    rulingCount_ = *count;
    if (rulingsAction->isChecked())
        handlers_.clearPlot(); // the picture shows the other count
}

// The action's check mark follows the full screen, whether it opened or not.
void TForm1::toggleFullScreen() {
    if (fullScreen_)
        fullScreen_->close();
    else if (Image2->hasRaster())
        openFullScreen();
    fullScreenAction->setChecked(fullScreen_ && fullScreen_->isVisible());
    showEnabledItems();
}

void TForm1::openFullScreen() {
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
        fullScreenAction->setChecked(false);
        showEnabledItems();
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

void TForm1::showDefaultView() {
    handlers_.changeView(defaultViewOf(Image2->model().view()));
}

// A way of seeing the same picture, not another picture: it is drawn again at once.
void TForm1::hiddenLinesToggled(bool checked) {
    handlers_.changeView(withHiddenLines(Image2->model().view(), checked));
}

void TForm1::openExplorer() {
    if (!Image2->hasRaster())
        return;
    sectionExplorer->showOver(fullScreen_);
    sectionExplorer->open();
}

bool TForm1::openExplorerAt(Curve curve) {
    sectionExplorer->showOver(fullScreen_);
    return sectionExplorer->openAt(curve);
}

// The plot image and the full screen find the curve; the form decides what it opens.
void TForm1::curveDoubleClicked(Curve curve, QPoint pixel) {
    struct Explorer : PictureExplorer {
        TForm1& form;
        explicit Explorer(TForm1& form) : form(form) {}
        bool pickPoint(Pixel at) override {
            return form.sectionExplorer->pickPoint(
                QPoint(static_cast<int>(at.column), static_cast<int>(at.row)));
        }
        bool openAt(Curve curve) override { return form.openExplorerAt(curve); }
    } explorer(*this);
    doubleClickPicture(curve, {pixel.x(), pixel.y()}, explorer);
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
