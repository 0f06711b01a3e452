// The section explorer's window «Сечение поверхности»: a cutting plane moved through the
// surface, its section seen face on with its canonical equation. Beside the main window, not
// modal; the behaviour is SectionExplorer's, this window shows what it is told and wires the
// controls' events to it.
#pragma once

#include "message_font_text.h"
#include "section_explorer.h"
#include "section_sound_player.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <optional>

class QKeyEvent;

namespace saddleplot {

class Desktop;

class SectionExplorerWindow : public QWidget, private ExplorerView {
    Q_OBJECT

public:
    // decimalSeparator writes and reads the plane's value as the main window's fields do.
    SectionExplorerWindow(char decimalSeparator, Desktop& desktop, QWidget* parent = nullptr);
    ~SectionExplorerWindow() override;

    // The main picture, drawn from the raster's drawing, is shown; the raster stays the main
    // window's and must outlive the next pictureGone().
    void pictureShown(const PlotSurface& raster);
    // The main picture was wiped: the explorer shows nothing until the next one.
    void pictureGone();

    // Shows the window beside its parent at the family and plane last shown (z = z0 the first
    // time), or raises it. Closing the window closes the explorer.
    void open();
    // Opens at the plane of a curve of the picture; false, and nothing opens, for an axis.
    bool openAt(Curve curve);
    // A double-click at a pixel of the picture, on a curve: while the explorer shows the
    // tangent plane, the surface's point there becomes its point. False, with nothing done,
    // otherwise.
    bool pickPoint(QPoint pixel);

    // The main window's picture, which the explorer never covers where the screen leaves room:
    // it opens beside it, its view scaled down as far as it must.
    void keepInSight(QWidget* picture) { picture_ = picture; }
    // Over the full-screen picture while that is shown (on top of it, beside the picture as
    // far as the screen allows, and movable), where Esc leaves the full screen rather than
    // the explorer; beside the main window again with none.
    void showOver(QWidget* fullScreen);
    // The view's pixels at this scale, 1 or less: the explorer fits where the screen is small.
    void setViewScale(double scale);
    double viewScale() const { return viewScale_; }

    // What the window shows; none while it is closed or there is no picture.
    const std::optional<ExplorerState>& state() const { return explorer_.state(); }

private:
    const char decimalSeparator_;
    Desktop& desktop_;
    MessageFontText textRenderer_; // sets the view's numbers; outlives the explorer
    SectionExplorer explorer_;

public:
    // The controls, in the order of the layout and of Tab.
    QComboBox* const familyBox = new QComboBox(this);
    QLabel* const valueLabel = new QLabel(this);
    QLineEdit* const valueEdit = new QLineEdit(this);
    // The family's own fields, in a row of their own: A, B, C of a plane, or the tangent
    // plane's x and y; shown only for those families.
    QWidget* const fieldsRow = new QWidget(this);
    const std::array<QLabel*, 3> fieldLabels{new QLabel(fieldsRow), new QLabel(fieldsRow),
                                             new QLabel(fieldsRow)};
    const std::array<QLineEdit*, 3> fieldEdits{new QLineEdit(fieldsRow), new QLineEdit(fieldsRow),
                                               new QLineEdit(fieldsRow)};
    QPushButton* const playButton = new QPushButton(this);
    QPushButton* const soundButton = new QPushButton(this); // «Озвучить»
    QToolButton* const menuButton = new QToolButton(this);
    QSlider* const planeSlider = new QSlider(Qt::Horizontal, this);
    QLabel* const viewLabel = new QLabel(this);     // the section view, one to one
    QLabel* const equationLabel = new QLabel(this); // the canonical equation, a line each

    // The explorer's picture menu: the view as PNG, SVG or PDF (also Ctrl+S), the sweep as GIF
    // (Ctrl+Shift+S).
    QAction* const saveViewAction = new QAction(QStringLiteral("Сохранить сечение…"), this);
    QAction* const saveSweepAction =
        new QAction(QStringLiteral("Сохранить развёртку в GIF…"), this);
    // The section heard (section_sound.h), from «Озвучить» or Ctrl+Shift+O; where there is no
    // audio output, a message says so.
    QAction* const soundAction = new QAction(QString::fromUtf8(kSoundCaption), this);

signals:
    // The plane lit over the main picture at the current value, while the explorer is open.
    void planeHighlightChanged(const PlaneHighlight& highlight);
    // Nothing is lit over the main picture any more.
    void planeHighlightGone();
    // A text told to screen readers: the equation label's description is set to it and the
    // accessibility event has gone out.
    void announced(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeControls();
    void nameControlsForAssistiveTechnology();
    void connectHandlers();

    void showSection(const ExplorerState& state) override;
    void showNothing() override;
    void announce(const std::string& text) override;
    void showMessage(const std::string& text) override;

    // ← → Home End, wherever the focus is but in the value field; true when answered.
    bool pressKey(const QKeyEvent& event);
    void familyChosen(int index);
    void stopChosen(int stop);
    void valueEntered();
    void fieldsEntered(QLineEdit* field);
    void playOrPause();
    void nextFrame();
    void saveView();
    void saveSweep();
    void playSound();
    void escape();
    // Beside the picture to keep in sight, in the wider of the screen's strips either side of
    // it, scaled to fit there.
    void placeBeside(QRect picture);
    void placeBesideParent();
    void stayAbove();
    void showViewImage();
    double now() const; // a steady clock, in seconds

    const PlotSurface* raster_ = nullptr;
    QElapsedTimer clock_;
    QTimer frameTimer_; // ticks at the screen's rate while playing
    bool placed_ = false;
    QPointer<QWidget> picture_;    // the main window's, kept in sight
    QPointer<QWidget> fullScreen_; // shown under the explorer, if any
    double viewScale_ = 1;
    QImage viewImage_; // the view at its own size, as last shown
    QLineEdit* entered_ = valueEdit; // the field last taken, given the focus after a message
    SectionSoundPlayer player_;
};

} // namespace saddleplot
