// The section explorer's behaviour, the same in the window and the browser page: which family
// and which plane it shows, how the slider, the field, the keys and the sweep move the plane,
// and what it tells its view. Each edition only shows what it is told and wires its events.
#pragma once

#include "plane_section.h"
#include "plot_surface.h"
#include "section_highlight.h"
#include "section_view.h"
#include "section_view_raster.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saddleplot {

// The families in the order of the explorer's choice, with their captions.
struct ExplorerFamily {
    SectionPlane plane;
    std::string_view caption;
};
inline constexpr std::array<ExplorerFamily, 3> kExplorerFamilies{{
    {SectionPlane::X, "x = const"},
    {SectionPlane::Y, "y = const"},
    {SectionPlane::Z, "z = const"},
}};

inline constexpr std::string_view kExplorerTitle = "Сечение поверхности";
inline constexpr std::string_view kExploreAction = "Исследовать сечение…";
inline constexpr std::string_view kPlayCaption = "Пуск";
inline constexpr std::string_view kPauseCaption = "Пауза";
inline constexpr std::string_view kSoundCaption = "Озвучить"; // the section heard
inline constexpr double kSweepSeconds = 5; // one way across a family's range while playing
inline constexpr double kAnnouncementGap = 0.5; // seconds between announcements while playing

// Everything an edition shows of the section at the current plane.
struct ExplorerState {
    SectionPlane plane = SectionPlane::X;
    // The plane in the user's coordinates, x0 + at, y0 + at or z0 + at; infinite beyond the
    // double range, where the field's text is empty.
    double value = 0;
    double at = 0;    // relative to the saddle point
    int stop = 0, stopCount = 1; // the slider: its position among the family's stops
    std::string valueText;       // the field's text, which the field reads back as value
    std::string planeText;       // "x = 2,25", "z = 0,5"; empty beyond the double range
    bool playing = false;
    // The equation and its named elements, a line each; or the overflow message where the
    // section leaves the double range (then the view below is empty).
    std::vector<std::string> equation;
    ViewRaster view;           // the section in its own plane, kSectionViewWidth x Height
    PlaneHighlight highlight;  // over the main picture, on screen only
};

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
    // A value typed into the field that it does not take: the message, as the window's fields
    // give theirs.
    virtual void showMessage(const std::string& text) = 0;

protected:
    ~ExplorerView() = default;
};

// The keys the explorer answers, wherever the focus is inside it.
enum class ExplorerKey : std::uint8_t { Left, Right, Home, End };

class SectionExplorer {
public:
    // textRenderer sets the view's numbers and outlives the explorer; numbers are written
    // with decimalSeparator, as the messages write them.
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

    // A family, at its plane through the saddle point (x = x0, y = y0, z = z0).
    void choosePlane(SectionPlane plane);
    // The slider moved to a stop.
    void moveToStop(int stop);
    // The field's text, read as the parameter fields read theirs; a text it does not take
    // shows the message and changes nothing. Any finite value is taken, inside the range or
    // beyond it; the slider then rests at the nearest stop.
    void enterValue(std::string_view text);
    // ← → step to the next of the picture's planes, with shift a tenth of a step; Home and
    // End go to the ends of the range. False for a key it does not answer (with nothing
    // shown).
    bool press(ExplorerKey key, bool shift);

    // «Пуск» and «Пауза»: the plane sweeps the range back and forth, one way in
    // kSweepSeconds. `now` is a steady clock in seconds; tick() is called on each frame.
    void play(double now);
    void pause();
    bool playing() const { return playing_; }
    void tick(double now);

    // What is shown; none while closed or with no picture.
    const std::optional<ExplorerState>& state() const { return state_; }

private:
    bool showing() const { return open_ && drawing_.has_value(); }
    void showKept();
    void show(double at, std::optional<int> stop);
    void showAnnouncing(double at, std::optional<int> stop);
    void announce(std::optional<double> now);
    double origin() const;

    const TextRenderer& textRenderer_;
    const char decimalSeparator_;
    ExplorerView& view_;
    std::optional<Drawing> drawing_;
    bool open_ = false;
    SectionPlane plane_ = SectionPlane::Z;
    std::optional<double> value_; // the plane last shown, in the user's coordinates
    std::optional<ExplorerState> state_;
    bool playing_ = false;
    double playStart_ = 0;  // when the sweep set out, from
    double playFrom_ = 0;   // this fraction of the range
    int direction_ = 1;     // up the range or down it
    std::string announced_; // the last text announced, and when, while playing
    double announcedAt_ = 0;
};

} // namespace saddleplot
