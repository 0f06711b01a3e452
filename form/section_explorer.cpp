// The section explorer, decided once for the window and the page: its family and plane, the
// ways they move, the sweep, and what the view is told. Form layer, standard C++ only.
#include "section_explorer.h"

#include "board_number.h"
#include "cutting_plane_view.h"
#include "number_text.h"
#include "plot_errors.h"
#include "readout.h"
#include "section_arcs.h"
#include "section_frame.h"
#include "section_stops.h"
#include "stored_double.h"

#include <algorithm>
#include <cmath>
#include <memory>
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

// The same for a plane at any angle.
constexpr std::string_view kPlaneBeyondRange =
    "Эту плоскость не вычислить: её числа выходят за пределы чисел компьютера.";

constexpr int kDegreesAcross = 180; // the vertical planes' slider, a stop a degree

// Whether the surface's point over (x, y) lies in the drawn region: |x − x0| <= |P|,
// |y − y0| <= V, Q <= z − z0 <= H, decided on the wide numbers.
bool inDrawnRegion(const Drawing& drawing, double x, double y) {
    const Saddle s = Saddle::of(drawing.parameters);
    const PlaneBox level = drawnRegion(drawing, SectionPlane::Z);
    const W dx = W(x) - W(s.X0), dy = W(y) - W(s.Y0);
    const W dz = dx * dx / (W(s.A) * W(s.A)) - dy * dy / (W(s.B) * W(s.B));
    const auto within = [](W value, double low, double high) {
        return (value - W(low)).significand() >= 0 && (W(high) - value).significand() >= 0;
    };
    return within(dx, level.uMin, level.uMax) && within(dy, level.wMin, level.wMax) &&
           within(dz, drawing.parameters.Q, drawing.frame.H);
}

// Where the line of sight through a pixel's centre meets a section's plane, relative to the
// saddle point: the surface's point there, for a pixel of that section. None where the plane
// is seen edge on.
std::optional<SpaceVector> sightOnPlane(const Drawing& drawing, const PlaneSection& section,
                                        int column, int row) {
    const std::unique_ptr<PictureMap> map = pictureMapOf(drawing);
    const int across = static_cast<int>(section.plane);
    SpaceVector origin; // the plane's point over the saddle point
    const std::array<double*, 3> coordinate{&origin.x, &origin.y, &origin.z};
    *coordinate[static_cast<std::size_t>(across)] = section.at;
    const VectorPoint placed = map->place({origin.x, origin.y, origin.z});
    // The moves along the plane's two other axes, and the pixel's offset, in pixels.
    std::array<VectorPoint, 2> axes;
    std::array<int, 2> which{};
    for (int k = 0, axis = 0; axis < 3; ++axis) {
        if (axis == across)
            continue;
        const std::array<W, 3> unit{W(axis == 0 ? 1 : 0), W(axis == 1 ? 1 : 0),
                                    W(axis == 2 ? 1 : 0)};
        which[static_cast<std::size_t>(k)] = axis;
        axes[static_cast<std::size_t>(k++)] = map->displacement(unit[0], unit[1], unit[2]);
    }
    const double rx = column + kPixelCentre - placed.x, ry = row + kPixelCentre - placed.y;
    const double det = axes[0].x * axes[1].y - axes[0].y * axes[1].x;
    if (!std::isfinite(det) || det == 0)
        return std::nullopt;
    const std::array<double, 2> along{(rx * axes[1].y - ry * axes[1].x) / det,
                                      (axes[0].x * ry - axes[0].y * rx) / det};
    for (std::size_t k = 0; k < 2; ++k)
        *coordinate[static_cast<std::size_t>(which[k])] = along[k];
    return origin;
}

} // namespace

SectionView explorerSectionView(const Drawing& drawing, const ExplorerState& state,
                                char separator) {
    if (state.general)
        return cuttingPlaneView(drawing, *state.general, kSectionViewWidth, kSectionViewHeight,
                                separator);
    return sectionView(drawing, state.plane, state.at, separator);
}

SectionView savedExplorerView(const Drawing& drawing, const ExplorerState& state, char separator) {
    if (state.general)
        return savedCuttingPlaneView(drawing, *state.general, separator);
    return savedSectionView(drawing, state.plane, state.at, separator);
}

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
// family's plane through the saddle point, or its first plane at any angle.
void SectionExplorer::showKept() {
    if (!acrossAxis())
        return showFamilyAtAngle();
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

// A family at any angle at the plane it last showed while the picture's range holds it, else
// at its first one.
void SectionExplorer::showFamilyAtAngle() {
    switch (family_) {
    case ExplorerFamily::Plane: {
        const PlaneRange range = rangeAtAngle();
        double d = range.from;
        try {
            d = std::clamp(sweepOrigin(Saddle::of(drawing_->parameters), cutting_), range.from,
                           range.to);
        } catch (const PlotError&) {
        }
        if (planeD_ && *planeD_ >= range.from && *planeD_ <= range.to)
            d = *planeD_;
        return showAnnouncing(d, std::nullopt);
    }
    case ExplorerFamily::Tangent:
        if (!point_ || !inDrawnRegion(*drawing_, (*point_)[0], (*point_)[1])) {
            // Halfway from the saddle to the region's corner, or the saddle itself where that
            // lies above or below the drawn region.
            const Saddle s = Saddle::of(drawing_->parameters);
            const PlaneBox level = drawnRegion(*drawing_, SectionPlane::Z);
            point_ = {stored(W(s.X0) + W(level.uMax) / W(2)),
                      stored(W(s.Y0) + W(level.wMax) / W(2))};
            if (!inDrawnRegion(*drawing_, (*point_)[0], (*point_)[1]))
                point_ = {s.X0, s.Y0};
        }
        return showAnnouncing(0, std::nullopt);
    default:
        return showAnnouncing(angle_, std::nullopt);
    }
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
    family_ = familyAcross(plane_);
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

void SectionExplorer::chooseFamily(ExplorerFamily family) {
    family_ = family;
    if (acrossAxis())
        plane_ = static_cast<SectionPlane>(family);
    playing_ = false;
    if (!showing())
        return;
    if (acrossAxis())
        showAnnouncing(0, std::nullopt);
    else
        showFamilyAtAngle();
}

void SectionExplorer::moveToStop(int stop) {
    if (!showing())
        return;
    playing_ = false;
    stop = std::clamp(stop, 0, stops() - 1);
    showAnnouncing(atStop(stop), stop);
}

void SectionExplorer::enterValue(std::string_view text) {
    if (!showing() || family_ == ExplorerFamily::Tangent)
        return;
    const auto value = fieldValue(text, decimalSeparator_);
    if (const auto* message = std::get_if<std::string>(&value)) {
        view_.showMessage(*message);
        return;
    }
    if (!acrossAxis()) {
        try {
            sectionAtAngle(std::get<double>(value)); // where the double range holds its numbers
        } catch (const FloatingPointOverflow&) {
            view_.showMessage(std::string(kPlaneBeyondRange));
            return;
        }
        playing_ = false;
        showAnnouncing(std::get<double>(value), std::nullopt);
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

void SectionExplorer::enterFields(const std::vector<std::string>& texts) {
    if (!showing() || acrossAxis() || family_ == ExplorerFamily::Vertical)
        return;
    const auto& labels = kExplorerFamilies[static_cast<std::size_t>(family_)].fieldLabels;
    std::vector<double> numbers;
    for (std::size_t k = 0; k < texts.size() && k < labels.size() && !labels[k].empty(); ++k) {
        const auto value = fieldValue(texts[k], decimalSeparator_);
        if (const auto* message = std::get_if<std::string>(&value)) {
            view_.showMessage(std::string(labels[k].substr(0, labels[k].find(' '))) + ": " +
                              *message);
            return;
        }
        numbers.push_back(std::get<double>(value));
    }
    if (family_ == ExplorerFamily::Tangent) {
        if (numbers.size() == 2)
            takePoint(numbers[0], numbers[1]);
        return;
    }
    if (numbers.size() != 3)
        return;
    CuttingPlane plane{numbers[0], numbers[1], numbers[2], state_ ? state_->at : 0};
    if (!isPlane(plane)) {
        view_.showMessage(std::string(kNoPlaneMessage) + ".");
        return;
    }
    try {
        cuttingPlaneRange(*drawing_, plane);
        generalSection(Saddle::of(drawing_->parameters), plane);
    } catch (const FloatingPointOverflow&) {
        view_.showMessage(std::string(kPlaneBeyondRange));
        return;
    }
    cutting_ = plane;
    playing_ = false;
    showAnnouncing(plane.D, std::nullopt);
}

// The tangent plane at the surface's point over (x, y), where the drawn region holds it.
void SectionExplorer::takePoint(double x, double y) {
    if (!inDrawnRegion(*drawing_, x, y)) {
        std::string message = "Точка (";
        message.append(boardNumber(x, decimalSeparator_))
            .append("; ")
            .append(boardNumber(y, decimalSeparator_))
            .append(") лежит вне нарисованной части поверхности: выберите точку на ней.");
        view_.showMessage(message);
        return;
    }
    try {
        tangentSection(Saddle::of(drawing_->parameters), x, y);
    } catch (const FloatingPointOverflow&) {
        view_.showMessage(std::string(kPlaneBeyondRange));
        return;
    }
    point_ = {x, y};
    playing_ = false;
    showAnnouncing(0, std::nullopt);
}

bool SectionExplorer::pickPoint(const PlotSurface& raster, int column, int row) {
    if (!showing() || family_ != ExplorerFamily::Tangent)
        return false;
    const std::optional<Curve> curve = curveNear(raster, column, row);
    const std::optional<PlaneSection> section = curve ? sectionOf(*curve, *drawing_) : std::nullopt;
    if (!section)
        return false;
    const std::optional<SpaceVector> point = sightOnPlane(*drawing_, *section, column, row);
    if (!point)
        return false;
    const Saddle s = Saddle::of(drawing_->parameters);
    takePoint(stored(W(s.X0) + W(point->x)), stored(W(s.Y0) + W(point->y)));
    return true;
}

bool SectionExplorer::press(ExplorerKey key, bool shift) {
    if (!showing() || !state_ || family_ == ExplorerFamily::Tangent)
        return false; // the tangent plane stays at its point
    const int last = stops() - 1;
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
        nextStopFrom(state_->at, key == ExplorerKey::Right ? 1 : -1, shift ? 1 : kStopsPerStep);
    if (next)
        moveToStop(*next);
    return true;
}

void SectionExplorer::play(double now) {
    if (!showing() || !state_)
        return;
    const double from = atStop(0);
    const double to = atStop(stops() - 1);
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
    const double from = atStop(0);
    const double to = atStop(stops() - 1);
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

PlaneRange SectionExplorer::rangeAtAngle() const {
    switch (family_) {
    case ExplorerFamily::Vertical:
        return {0, kDegreesAcross, 1};
    case ExplorerFamily::Plane:
        try {
            return cuttingPlaneRange(*drawing_, cutting_);
        } catch (const PlotError&) {
        }
        break;
    default:
        break;
    }
    return {}; // the tangent plane stays where its point is
}

int SectionExplorer::stops() const {
    switch (family_) {
    case ExplorerFamily::Vertical:
        return kDegreesAcross + 1;
    case ExplorerFamily::Plane: {
        const PlaneRange range = rangeAtAngle();
        return range.to > range.from ? 2 * drawing_->parameters.NZ * kStopsPerStep + 1 : 1;
    }
    case ExplorerFamily::Tangent:
        return 1;
    default:
        return stopCount(*drawing_, plane_);
    }
}

double SectionExplorer::atStop(int stop) const {
    if (acrossAxis())
        return planeAtStop(*drawing_, plane_, stop);
    const PlaneRange range = rangeAtAngle();
    const int last = stops() - 1;
    if (stop <= 0 || last == 0)
        return range.from;
    if (stop >= last)
        return range.to;
    return stored(W(range.from) + (W(range.to) - W(range.from)) * W(stop) / W(last));
}

int SectionExplorer::nearestStopTo(double at) const {
    if (acrossAxis())
        return nearestStop(*drawing_, plane_, at);
    const int last = stops() - 1;
    const PlaneRange range = rangeAtAngle();
    if (last == 0 || !(at > range.from))
        return 0;
    if (!(at < range.to))
        return last;
    const double place = (at - range.from) / (range.to - range.from) * last;
    return std::clamp(static_cast<int>(std::lround(place)), 0, last);
}

std::optional<int> SectionExplorer::nextStopFrom(double at, int direction, int every) const {
    if (acrossAxis())
        return nextStop(*drawing_, plane_, at, direction, every);
    const int last = stops() - 1;
    if (direction > 0) {
        for (int stop = 0; stop <= last; stop += every)
            if (atStop(stop) > at)
                return stop;
        return std::nullopt;
    }
    for (int stop = last / every * every; stop >= 0; stop -= every)
        if (atStop(stop) < at)
            return stop;
    return std::nullopt;
}

GeneralSection SectionExplorer::sectionAtAngle(double at) const {
    const Saddle saddle = Saddle::of(drawing_->parameters);
    switch (family_) {
    case ExplorerFamily::Vertical:
        return generalSection(saddle, verticalPlane(saddle, at));
    case ExplorerFamily::Tangent:
        return tangentSection(saddle, (*point_)[0], (*point_)[1]);
    default: {
        CuttingPlane plane = cutting_;
        plane.D = at;
        return generalSection(saddle, plane);
    }
    }
}

void SectionExplorer::show(double at, std::optional<int> stop) {
    ExplorerState state;
    state.family = family_;
    state.plane = plane_;
    state.at = at;
    state.stop = stop ? *stop : nearestStopTo(at);
    state.stopCount = stops();
    state.playing = playing_;
    if (acrossAxis())
        showAcross(state);
    else
        showAtAngle(state);
    state_ = std::move(state);
    view_.showSection(*state_);
}

void SectionExplorer::showAcross(ExplorerState& state) {
    const Drawing& drawing = *drawing_;
    const double at = state.at;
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
}

void SectionExplorer::showAtAngle(ExplorerState& state) {
    const double at = state.at;
    state.value = family_ == ExplorerFamily::Tangent ? 0 : at;
    state.valueText =
        family_ == ExplorerFamily::Tangent ? "" : editableNumber(at, decimalSeparator_);
    if (family_ == ExplorerFamily::Plane) {
        const std::array<double, 3> coefficients{cutting_.A, cutting_.B, cutting_.C};
        for (std::size_t k = 0; k < coefficients.size(); ++k)
            state.fieldTexts[k] = editableNumber(coefficients[k], decimalSeparator_);
        planeD_ = at;
    } else if (family_ == ExplorerFamily::Tangent) {
        for (std::size_t k = 0; k < point_->size(); ++k)
            state.fieldTexts[k] = editableNumber((*point_)[k], decimalSeparator_);
    } else {
        angle_ = at;
    }
    try {
        GeneralSection section = sectionAtAngle(at);
        const SectionView view = cuttingPlaneView(*drawing_, section, kSectionViewWidth,
                                                  kSectionViewHeight, decimalSeparator_);
        state.planeText = family_ == ExplorerFamily::Vertical
                              ? "φ = " + boardNumber(at, decimalSeparator_) + "°, " + view.planeText
                              : view.planeText;
        state.equation = view.equation;
        state.view = rasterizeSectionView(view, textRenderer_);
        state.highlight = planeHighlight(*drawing_, section);
        state.general = std::move(section);
    } catch (const PlotError&) {
        state.planeText.clear();
        state.equation = {std::string(kBeyondRange)};
        state.view = blankView();
    }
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
