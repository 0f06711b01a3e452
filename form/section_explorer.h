// The section explorer's behaviour, the same in the window and the browser page: which family
// and which plane it shows, how the slider, the field, the keys and the sweep move the plane,
// which of the controls act, and what it tells its view. Each edition only shows what it is
// told and wires its events.
#pragma once

#include "cutting_plane.h"
#include "family_stops.h"
#include "plane_section.h"
#include "plot_surface.h"
#include "section_highlight.h"
#include "section_view.h"
#include "section_view_raster.h"
#include "sweep_clock.h"
#include "sweep_frames.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saddleplot {

// The explorer's families in the order of its choice: the planes across the axes, in the order
// of SectionPlane, then the planes at any angle.
enum class ExplorerFamily : std::uint8_t { X, Y, Z, Vertical, Plane, Tangent };

// What the choice and the fields say of a family.
struct ExplorerFamilyText {
    std::string_view caption;    // in the family's choice
    std::string_view valueLabel; // before the value field, which the slider moves; empty for none
    // Before the family's own fields, in their order; empty past the last.
    std::array<std::string_view, 3> fieldLabels;
};
inline constexpr std::array<ExplorerFamilyText, 6> kExplorerFamilies{{
    {"x = const", "x = ", {}},
    {"y = const", "y = ", {}},
    {"z = const", "z = ", {}},
    {"вертикальная плоскость под углом φ", "φ (°) = ", {}},
    {"плоскость Ax + By + Cz = D", "D = ", {"A = ", "B = ", "C = "}},
    {"касательная плоскость в точке (x; y)", "", {"x = ", "y = "}},
}};

inline constexpr ExplorerFamily familyAcross(SectionPlane plane) {
    return static_cast<ExplorerFamily>(plane);
}
inline constexpr bool isAcrossAxis(ExplorerFamily family) {
    return family <= ExplorerFamily::Z;
}

inline constexpr std::string_view kExplorerTitle = "Сечение поверхности";
inline constexpr std::string_view kExploreAction = "Исследовать сечение…";
inline constexpr std::string_view kPlayCaption = "Пуск";
inline constexpr std::string_view kPauseCaption = "Пауза";
inline constexpr std::string_view kSoundCaption = "Озвучить"; // the section heard
inline constexpr double kAnnouncementGap = 0.5; // seconds between announcements while playing

// Which of an edition's controls act at the plane shown; with no section shown, none of them
// does, nor the fields.
struct ExplorerEnabled {
    bool moves = false;  // the slider and «Пуск»: the family has more than one stop
    bool saves = false;  // the view saved and heard: a section drawn, none past the double range
    bool sweeps = false; // the sweep saved as GIF: a plane moved along its normal
};

// Everything an edition shows of the section at the current plane.
struct ExplorerState {
    ExplorerFamily family = ExplorerFamily::X;
    SectionPlane plane = SectionPlane::X; // across the axes, the family's plane
    // The plane in the user's coordinates, x0 + at, y0 + at or z0 + at; infinite beyond the
    // double range, where the field's text is empty. For a plane at any angle, what the slider
    // moves: the vertical plane's φ in degrees, or D of A·x + B·y + C·z = D (at the same); 0
    // for the tangent plane.
    double value = 0;
    double at = 0;               // relative to the saddle point across the axes; else the value
    int stop = 0, stopCount = 1; // the slider: its position among the family's stops
    std::string valueText;       // the field's text: the value as editableNumber() writes it
    std::string planeText;       // "x = 2,25", "z = 0,5"; empty beyond the double range
    bool playing = false;
    // The equation and its named elements, a line each; or the overflow message where the
    // section leaves the double range (then the view below is empty).
    std::vector<std::string> equation;
    ViewRaster view;          // the section in its own plane, kSectionViewWidth x Height
    PlaneHighlight highlight; // over the main picture, on screen only
    // The family's own fields, as editableNumber() writes them: A, B and C of the plane
    // A·x + B·y + C·z = D, x and y of the tangent plane's point; empty for the others.
    std::array<std::string, 3> fieldTexts;
    // The section by a plane at any angle, which the view shows; none across the axes, or
    // beyond the double range.
    std::optional<GeneralSection> general;
    ExplorerEnabled enabled;
};

// The section shown, at the view's size without its caption: what the sound hears.
SectionView explorerSectionView(const Drawing& drawing, const ExplorerState& state,
                                char decimalSeparator);
// The section shown as it is saved, its caption under it.
SectionView savedExplorerView(const Drawing& drawing, const ExplorerState& state,
                              char decimalSeparator);

// What an edition shows of the explorer, told as it changes.
class ExplorerView {
public:
    // The section at the current plane, after any change of it.
    virtual void showSection(const ExplorerState& state) = 0;
    // There is no picture: the explorer shows nothing, and nothing is lit over the picture.
    virtual void showNothing() = 0;
    // A text for screen readers: the plane and its equation, when they change; while playing
    // at most once in kAnnouncementGap seconds.
    virtual void announce(const std::string& text) = 0;
    // A text typed into the field or the family's fields that it does not take, or a point or
    // plane it cannot show: the message, as the window's fields give theirs.
    virtual void showMessage(const std::string& text) = 0;

protected:
    ~ExplorerView() = default;
};

// The keys the explorer answers, wherever the focus is inside it.
enum class ExplorerKey : std::uint8_t { Left, Right, Home, End };

class SectionExplorer {
public:
    // textRenderer sets the view's numbers and outlives the explorer; numbers are written
    // with decimalSeparator, as the board writes them (board_number.h).
    SectionExplorer(const TextRenderer& textRenderer, char decimalSeparator, ExplorerView& view);

    // A picture is shown, drawn from `drawing`. An open explorer shows its sections at once,
    // keeping its family, and its plane where that still lies in the new range.
    void pictureShown(const Drawing& drawing);
    // The picture was wiped: the explorer shows nothing and stops playing.
    void pictureGone();
    bool hasPicture() const { return drawing_.has_value(); }

    // Opened by the menu or the keyboard: at the family and plane it last showed, the first
    // time at z = z0.
    void open();
    // Opened at the plane of a curve of the picture; false, and nothing opens, for an axis or
    // with no picture.
    bool openAt(Curve curve);
    // Closed: nothing is lit over the picture any more.
    void close();
    bool isOpen() const { return open_; }

    // A family across the axes, at its plane through the saddle point (x = x0, y = y0, z = z0);
    // a family at any angle, at the plane it last showed of it, at first at φ = 0, at
    // x + y + z = D where it touches the surface (the range's end nearer to that), or at the
    // tangent plane halfway from the saddle to the drawn region's corner (at the saddle where
    // that point is not drawn).
    void chooseFamily(ExplorerFamily family);
    void choosePlane(SectionPlane plane) { chooseFamily(familyAcross(plane)); }
    // The slider moved to a stop.
    void moveToStop(int stop);
    // The field's text, read as the parameter fields read theirs but with a point or a comma
    // whatever the locale; a text it does not take shows a message, in Russian as the fields'
    // are, and changes nothing. Any finite value is taken, inside the range or beyond it; the
    // slider then rests at the nearest stop.
    void enterValue(std::string_view text);
    // ← → step kStopsPerStep stops, across the axes to the next of the picture's planes, with
    // shift a single stop, a tenth of that; Home and End go to the ends of the range. False,
    // with nothing done, while no section is shown or for the tangent plane, which stays at
    // its point.
    bool press(ExplorerKey key, bool shift);

    // The family's own fields: A, B and C of a plane, or x and y of the tangent plane's point,
    // read as the value field reads its text. A text it does not take, A = B = C = 0, a point
    // off the drawn part of the surface or a plane whose numbers leave the double range shows
    // a message and changes nothing.
    void enterFields(const std::vector<std::string>& texts);
    // A double-click on the picture while the tangent plane's family is shown: the surface's
    // point under the pixel, found on the section of the picture near it, becomes the plane's
    // point. False, with nothing done, for another family or where no section is near.
    bool pickPoint(const PlotSurface& raster, int column, int row);

    // «Пуск» and «Пауза»: the plane sweeps the range back and forth, one way in
    // kSweepSecondsOneWay. `now` is a steady clock in seconds; tick() is called on each frame.
    void play(double now);
    void pause();
    bool playing() const { return playing_; }
    void tick(double now);

    // What is shown; none while closed or with no picture.
    const std::optional<ExplorerState>& state() const { return state_; }

private:
    bool showing() const { return open_ && drawing_.has_value(); }
    bool acrossAxis() const { return isAcrossAxis(family_); }
    void showKept();
    void showFamilyAtAngle();
    void show(double at, std::optional<int> stop);
    // The state's value, texts, view and plane lit, for the plane `at` of the family shown.
    void describeAcross(ExplorerState& state) const;
    void describeAtAngle(ExplorerState& state) const;
    // The plane at any angle shown last, φ or D, to come back to.
    void keepAtAngle(double at);
    GeneralSection sectionAtAngle(double at) const;
    void takePoint(double x, double y);
    // The slider's stops in the family shown.
    std::unique_ptr<FamilyStops> stops() const;
    void showAnnouncing(double at, std::optional<int> stop);
    void announce(std::optional<double> now);
    double origin() const;

    const TextRenderer& textRenderer_;
    const char decimalSeparator_;
    ExplorerView& view_;
    std::optional<Drawing> drawing_;
    bool open_ = false;
    ExplorerFamily family_ = ExplorerFamily::Z;
    SectionPlane plane_ = SectionPlane::Z;
    std::optional<double> value_; // the plane last shown, in the user's coordinates
    // The planes at any angle last shown: φ, A, B, C with D, the tangent plane's point.
    double angle_ = 0;
    CuttingPlane cutting_{1, 1, 1, 0}; // its D in planeD_, once chosen
    std::optional<double> planeD_;
    std::optional<std::array<double, 2>> point_;
    std::optional<ExplorerState> state_;
    bool playing_ = false;
    SweepClock sweep_;
    std::string announced_; // the last text announced, and when, while playing
    double announcedAt_ = 0;
};

} // namespace saddleplot
