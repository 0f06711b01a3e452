// The main window: every control under the name the handlers use, its layout, and the wiring
// of its events to the form's behaviour; the drawing itself is the core's.
#pragma once

#include "form_handlers.h"
#include "form_plot_window.h"
#include "full_screen_picture.h"
#include "picture_menu.h"
#include "plot_image.h"
#include "plot_window.h"
#include "rulings.h"
#include "section_explorer_window.h"
#include "startup_texts.h"
#include "worksheet_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <cstdint>
#include <string_view>

namespace saddleplot {

class Desktop;

// An item of the picture's menu as the form's table has it, for the window.
QAction* pictureMenuAction(PictureItem item, QObject* parent);

// A parameter field with its start-up text.
inline QLineEdit* startupEdit(Field field, QWidget* parent) {
    const std::string_view text = startupText(field);
    return new QLineEdit(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                         parent);
}

// The main window: the formula, the nine parameter fields with their labels, the three
// options, the draw and help buttons and the plot image, on the form's area (form_layout.h)
// that scrolls when the window is made smaller. The controls are public under the names the
// handlers and the drawing command's seam use.
class TForm1 : public QScrollArea {
    Q_OBJECT

public:
    // decimalSeparator is the locale's, read once at start-up.
    TForm1(char decimalSeparator, Desktop& desktop, QWidget* parent = nullptr);

private:
    const char decimalSeparator_;
    Desktop& desktop_;
    QWidget* const content_ = new QWidget; // the scroll area takes ownership

public:
    // In the order of the layout, which is also the tab order of the fields, the buttons
    // and the options.
    QLabel* const Label1 = new QLabel(
        QStringLiteral("Построение графика функции        Гиперболический параболоид  "), content_);
    QLabel* const Image1 = new QLabel(content_);
    PlotImage* const Image2 = new PlotImage(decimalSeparator_, content_);
    QLabel* const Label2 = new QLabel(QStringLiteral("a = "), content_);
    QLineEdit* const Edit1 = startupEdit(Field::Edit1, content_);
    QLabel* const Label3 = new QLabel(QStringLiteral("b = "), content_);
    QLineEdit* const Edit2 = startupEdit(Field::Edit2, content_);
    QLabel* const Label4 = new QLabel(QStringLiteral("x0 = "), content_);
    QLineEdit* const Edit3 = startupEdit(Field::Edit3, content_);
    QLabel* const Label5 = new QLabel(QStringLiteral("y0 = "), content_);
    QLineEdit* const Edit4 = startupEdit(Field::Edit4, content_);
    QLabel* const Label6 = new QLabel(QStringLiteral("z0 = "), content_);
    QLineEdit* const Edit5 = startupEdit(Field::Edit5, content_);
    QLabel* const Label7 = new QLabel(QStringLiteral("Граничные плоскости "), content_);
    QLabel* const Label8 = new QLabel(QStringLiteral("x = "), content_);
    QLineEdit* const Edit6 = startupEdit(Field::Edit6, content_);
    QLabel* const Label9 = new QLabel(QStringLiteral("z = "), content_);
    QLineEdit* const Edit7 = startupEdit(Field::Edit7, content_);
    QLabel* const Label10 = new QLabel(QStringLiteral("Число секущих плоскостей /2"), content_);
    QLabel* const Label11 = new QLabel(QStringLiteral("по оси Ox"), content_);
    QLineEdit* const Edit8 = startupEdit(Field::Edit8, content_);
    QLabel* const Label12 = new QLabel(QStringLiteral("по оси Oz "), content_);
    QLineEdit* const Edit9 = startupEdit(Field::Edit9, content_);
    QPushButton* const Button1 = new QPushButton(QStringLiteral("График "), content_);
    QCheckBox* const CheckBox1 = new QCheckBox(QStringLiteral("Оси"), content_);
    QCheckBox* const CheckBox2 = new QCheckBox(QStringLiteral("z = z0"), content_);
    QCheckBox* const CheckBox3 = new QCheckBox(QStringLiteral("inv"), content_);
    QPushButton* const Button2 = new QPushButton(QStringLiteral("Справка "), content_);

    // The picture's menu, built from the form's table (picture_menu.h) with its captions,
    // shortcuts and check marks: the plot image's context menu, the full screen's too, and the
    // shortcuts anywhere in the window. Save, copy, the full screen and the explorer are enabled
    // only while a picture is shown.
    QAction* const savePictureAction = pictureMenuAction(PictureItem::SavePicture, this);
    QAction* const copyPictureAction = pictureMenuAction(PictureItem::CopyPicture, this);
    // Colours told apart by colour-blind eyes too, kept for the next start.
    QAction* const colourBlindPaletteAction =
        pictureMenuAction(PictureItem::ColourBlindPalette, this);
    // The surface's straight lines drawn over the picture; «Число образующих…» asks how many of
    // each family (kDefaultRulings at first).
    QAction* const rulingsAction = pictureMenuAction(PictureItem::Rulings, this);
    QAction* const rulingCountAction = pictureMenuAction(PictureItem::RulingCount, this);
    // The lines of each family the picture shows: 0 while «Прямолинейные образующие» is off.
    std::int32_t rulings() const { return rulingsAction->isChecked() ? rulingCount_ : 0; }
    // The picture filling the screen, for a projector; checked while it does, where F11
    // returns.
    QAction* const fullScreenAction = pictureMenuAction(PictureItem::FullScreen, this);
    // How the picture is seen: back to the oblique view, and what lies behind the surface left
    // out or not. A drag across the picture and Ctrl with an arrow key turn it.
    QAction* const defaultViewAction = pictureMenuAction(PictureItem::DefaultView, this);
    QAction* const hiddenLinesAction = pictureMenuAction(PictureItem::HiddenLines, this);
    // The picture on the whole screen while it is shown.
    FullScreenPicture* fullScreenPicture() const { return fullScreen_; }
    // The section explorer beside the window: «Исследовать сечение…» opens it at the family
    // last shown; a double-click on a curve, or Enter on the picture's current curve, opens it
    // at that curve's plane. Over the full screen while that is shown.
    QAction* const exploreAction = pictureMenuAction(PictureItem::ExploreSection, this);
    SectionExplorerWindow* const sectionExplorer =
        new SectionExplorerWindow(decimalSeparator_, desktop_, this);
    // «Рабочие листы…»: the dialog that writes a set of variants for a class, made when first
    // asked for.
    QAction* const worksheetsAction = pictureMenuAction(PictureItem::Worksheets, this);
    WorksheetDialog* worksheetDialog() const { return worksheets_; }

    // The parameter field the drawing command calls by that name.
    QLineEdit* edit(Field field) const;

protected:
    // The picture's shortcuts from the fields, which would otherwise keep some chords
    // (Ctrl+E) for their own editing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every control at its place in the form's layout (form_layout.h), by its name there.
    void placeControls();
    QWidget* control(std::string_view name) const;
    void fitCaptionsToText();
    void nameControlsForAssistiveTechnology();
    void setTabOrders();
    void connectHandlers();
    void addPictureMenu();
    QAction* pictureAction(PictureItem item) const;
    void showEnabledItems();

    void Button1Click();
    void Button2Click();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void Edit7Change();
    void Edit8Change();
    void Edit9Change();
    void CheckBox1Change();
    void CheckBox2Change();
    void CheckBox3Change();
    // Each answers true to swallow the key.
    bool Edit1KeyPress(const QKeyEvent& event);
    bool Edit2KeyPress(const QKeyEvent& event);
    bool Edit3KeyPress(const QKeyEvent& event);
    bool Edit4KeyPress(const QKeyEvent& event);
    bool Edit5KeyPress(const QKeyEvent& event);
    bool Edit6KeyPress(const QKeyEvent& event);
    bool Edit7KeyPress(const QKeyEvent& event);
    bool Edit8KeyPress(const QKeyEvent& event);
    bool Edit9KeyPress(const QKeyEvent& event);
    void savePicture();
    void copyPicture();
    void colourBlindPaletteToggled(bool checked);
    void rulingsToggled();
    void chooseRulingCount();
    void toggleFullScreen();
    void openFullScreen();
    void openExplorer();
    bool openExplorerAt(Curve curve);
    void curveDoubleClicked(Curve curve, QPoint pixel);
    void showDefaultView();
    void hiddenLinesToggled(bool checked);

    bool filterKey(Field field, const QKeyEvent& event);

    QPointer<FullScreenPicture> fullScreen_;
    QPointer<WorksheetDialog> worksheets_;
    std::int32_t rulingCount_ = kDefaultRulings;
    FormPlotWindow controls_{*this, desktop_};
    FormHandlers handlers_{controls_, controls_, decimalSeparator_};
};

} // namespace saddleplot
