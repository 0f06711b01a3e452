// The section explorer, decided once for the window and the page: its family and plane, the
// ways they move, the sweep, and what the view is told. Form layer, standard C++ only.
#include "section_explorer.h"

#include "board_number.h"
#include "number_text.h"
#include "plot_errors.h"
#include "section_stops.h"
#include "stored_double.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>

namespace saddleplot {

namespace {

using W = WideDouble;

// What the explorer says where a section's numbers leave the double range.
constexpr std::string_view kBeyondRange =
    "Это сечение не вычислить: его числа выходят за пределы чисел компьютера.";

// The field's value, read as the parameter fields read theirs but with a point or a comma
// whatever the locale, and a typeset minus as the field writes it; or what to tell the user.
std::variant<double, std::string> fieldValue(std::string_view text, char decimalSeparator) {
    constexpr std::string_view kTypesetMinus = "\u2212";
    std::string typed;
    bool comma = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, kTypesetMinus.size()) == kTypesetMinus) {
            typed += '-';
            at += kTypesetMinus.size() - 1;
        } else if (text[at] == ',' && !comma) {
            typed += '.';
            comma = true;
        } else {
            typed += text[at];
        }
    }
    std::string quoted = "«";
    quoted.append(text).append("»");
    if (typed.find_first_not_of(" \t") == std::string::npos)
        return std::string("Введите число, например 0") + decimalSeparator + "5.";
    try {
        return parseRealField(typed, '.');
    } catch (const FloatingPointOverflow&) {
        return quoted + " — слишком большое число.";
    } catch (const PlotError&) {
        return quoted + " — не число. Введите число, например 0" + decimalSeparator + "5.";
    }
}

// A blank view, where the section leaves the double range and there is nothing to draw.
ViewRaster blankView() {
    return {kSectionViewWidth, kSectionViewHeight,
            std::vector<Rgb>(static_cast<std::size_t>(kSectionViewWidth) * kSectionViewHeight,
                             view_colours::kPaper)};
}

} // namespace

SectionExplorer::SectionExplorer(const TextRenderer& textRenderer, char decimalSeparator,
                                 ExplorerView& view)
    : textRenderer_(textRenderer), decimalSeparator_(decimalSeparator), view_(view) {}

double SectionExplorer::origin() const {
    return Saddle::of(drawing_->parameters).coordinate(axisAcross(plane_));
}

void SectionExplorer::pictureShown(const Drawing& drawing) {
    drawing_ = drawing;
    if (open_)
        showKept();
}

// The plane last shown, in the user's coordinates, while the range still holds it; else the
// family's plane through the saddle point.
void SectionExplorer::showKept() {
    double at = 0;
    if (value_) {
        const double kept = planeFromSaddle(Saddle::of(drawing_->parameters), plane_, *value_);
        const double from = planeAtStop(*drawing_, plane_, 0);
        const double to = planeAtStop(*drawing_, plane_, stopCount(*drawing_, plane_) - 1);
        if (kept >= from && kept <= to)
            at = kept;
    }
    showAnnouncing(at, std::nullopt);
}

void SectionExplorer::pictureGone() {
    const bool wasShown = state_.has_value();
    drawing_.reset();
    playing_ = false;
    state_.reset();
    announced_.clear();
    if (open_ && wasShown)
        view_.showNothing();
}

void SectionExplorer::open() {
    open_ = true;
    if (!drawing_) {
        view_.showNothing();
        return;
    }
    showKept();
}

bool SectionExplorer::openAt(Curve curve) {
    if (!drawing_)
        return false;
    const std::optional<PlaneSection> section = sectionOf(curve, *drawing_);
    if (!section)
        return false;
    open_ = true;
    playing_ = false;
    plane_ = section->plane;
    showAnnouncing(section->at, std::nullopt);
    return true;
}

void SectionExplorer::close() {
    if (!open_)
        return;
    open_ = false;
    playing_ = false;
    state_.reset();
    announced_.clear();
    view_.showNothing();
}

void SectionExplorer::choosePlane(SectionPlane plane) {
    plane_ = plane;
    playing_ = false;
    if (showing())
        showAnnouncing(0, std::nullopt);
}

void SectionExplorer::moveToStop(int stop) {
    if (!showing())
        return;
    playing_ = false;
    stop = std::clamp(stop, 0, stopCount(*drawing_, plane_) - 1);
    showAnnouncing(planeAtStop(*drawing_, plane_, stop), stop);
}

void SectionExplorer::enterValue(std::string_view text) {
    if (!showing())
        return;
    const auto value = fieldValue(text, decimalSeparator_);
    if (const auto* message = std::get_if<std::string>(&value)) {
        view_.showMessage(*message);
        return;
    }
    double at = INFINITY;
    try {
        at = planeFromSaddle(Saddle::of(drawing_->parameters), plane_, std::get<double>(value));
    } catch (const FloatingPointOverflow&) {
    }
    if (!std::isfinite(at)) { // beyond the double range from the saddle point
        view_.showMessage("«" + std::string(text) + "» — слишком далёкая плоскость.");
        return;
    }
    playing_ = false;
    showAnnouncing(at, std::nullopt);
}

bool SectionExplorer::press(ExplorerKey key, bool shift) {
    if (!showing() || !state_)
        return false;
    const int last = stopCount(*drawing_, plane_) - 1;
    switch (key) {
    case ExplorerKey::Home:
        moveToStop(0);
        return true;
    case ExplorerKey::End:
        moveToStop(last);
        return true;
    case ExplorerKey::Left:
    case ExplorerKey::Right:
        break;
    }
    const std::optional<int> next =
        nextStop(*drawing_, plane_, state_->at, key == ExplorerKey::Right ? 1 : -1,
                 shift ? 1 : kStopsPerStep);
    if (next)
        moveToStop(*next);
    return true;
}

void SectionExplorer::play(double now) {
    if (!showing() || !state_)
        return;
    const double from = planeAtStop(*drawing_, plane_, 0);
    const double to = planeAtStop(*drawing_, plane_, stopCount(*drawing_, plane_) - 1);
    if (!(to > from))
        return;
    // Set out from where the plane is, turning at the end it stands on.
    playFrom_ = std::clamp((state_->at - from) / (to - from), 0.0, 1.0);
    if (playFrom_ >= 1)
        direction_ = -1;
    else if (playFrom_ <= 0)
        direction_ = 1;
    playStart_ = now;
    playing_ = true;
    announcedAt_ = now;
    show(state_->at, state_->stop);
}

void SectionExplorer::pause() {
    if (!playing_)
        return;
    playing_ = false;
    if (state_)
        showAnnouncing(state_->at, std::nullopt);
}

void SectionExplorer::tick(double now) {
    if (!playing_ || !showing())
        return;
    const double from = planeAtStop(*drawing_, plane_, 0);
    const double to = planeAtStop(*drawing_, plane_, stopCount(*drawing_, plane_) - 1);
    // Along a cycle of 2: up the range over [0, 1], down it over [1, 2].
    const double setOut = direction_ > 0 ? playFrom_ : 2 - playFrom_;
    const double cycle =
        std::fmod(setOut + std::max(0.0, now - playStart_) / kSweepSecondsOneWay, 2.0);
    const double fraction = cycle <= 1 ? cycle : 2 - cycle;
    const double at = fraction <= 0   ? from
                      : fraction >= 1 ? to
                                      : stored(W(from) + (W(to) - W(from)) * W(fraction));
    show(at, std::nullopt);
    announce(now);
}

void SectionExplorer::show(double at, std::optional<int> stop) {
    const Drawing& drawing = *drawing_;
    ExplorerState state;
    state.plane = plane_;
    state.at = at;
    state.stop = stop ? *stop : nearestStop(drawing, plane_, at);
    state.stopCount = stopCount(drawing, plane_);
    state.playing = playing_;
    try {
        state.value = stored(W(origin()) + W(at));
        const SectionView view = sectionView(drawing, plane_, at, decimalSeparator_);
        state.valueText = editableNumber(state.value, decimalSeparator_);
        state.planeText = view.planeText;
        state.equation = view.equation;
        state.view = rasterizeSectionView(view, textRenderer_);
        value_ = state.value;
    } catch (const PlotError&) {
        // Beyond the double range: said in words, with nothing to draw.
        state.value = std::copysign(HUGE_VAL, at);
        state.valueText.clear();
        state.planeText.clear();
        state.equation = {std::string(kBeyondRange)};
        state.view = blankView();
    }
    state.highlight = planeHighlight(drawing, plane_, at);
    state_ = std::move(state);
    view_.showSection(*state_);
}

void SectionExplorer::showAnnouncing(double at, std::optional<int> stop) {
    show(at, stop);
    announce(std::nullopt);
}

// The plane and its equation, read out when they change: at once after a step, and while
// playing no oftener than kAnnouncementGap.
void SectionExplorer::announce(std::optional<double> now) {
    if (!state_)
        return;
    std::string text = state_->planeText;
    for (const std::string& line : state_->equation)
        text += (text.empty() ? "" : &line == &state_->equation.front() ? ": " : "; ") + line;
    if (text == announced_)
        return;
    if (now) {
        if (*now - announcedAt_ < kAnnouncementGap)
            return;
        announcedAt_ = *now;
    }
    announced_ = text;
    view_.announce(text);
}

} // namespace saddleplot
