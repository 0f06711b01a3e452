// The section explorer, decided once for the window and the page: its family and plane, the
// ways they move, the sweep, which controls act, and what the view is told. Form layer,
// standard C++ only.
#include "section_explorer.h"

#include "board_number.h"
#include "cutting_plane_view.h"
#include "plot_errors.h"
#include "readout.h"
#include "section_frame.h"
#include "section_stops.h"
#include "stored_double.h"
#include "surface_point.h"
#include "typed_number.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>

namespace saddleplot {

namespace {

using W = WideDouble;

// What the explorer says where a section's numbers leave the double range, and the same for a
// plane at any angle.
constexpr std::string_view kBeyondRange =
    "Это сечение не вычислить: его числа выходят за пределы чисел компьютера.";
// Sent through showMessage() when typed numbers are refused and nothing changes, whereas
// kBeyondRange stands in for the equation of a state that is still shown.
constexpr std::string_view kPlaneBeyondRange =
    "Эту плоскость не вычислить: её числа выходят за пределы чисел компьютера.";

// A blank view, where the section leaves the double range and there is nothing to draw.
ViewRaster blankView() {
    // One paper-coloured pixel for each position, so the view keeps its usual size. The width is
    // cast first so that the product is made in std::size_t.
    return {kSectionViewWidth, kSectionViewHeight,
            std::vector<Rgb>(static_cast<std::size_t>(kSectionViewWidth) * kSectionViewHeight,
                             view_colours::kPaper)};
}

// What an edition's controls may do at the plane of `state`.
ExplorerEnabled enabledAt(const ExplorerState& state) {
    // Reads planeText and general, so the state must already have been described. For a plane A·x
    // + B·y + C·z = D past the double range both are empty, and neither saving nor sweeping acts.
    return {
        .moves = state.stopCount > 1,      // the tangent plane stays at its point
        .saves = !state.planeText.empty(), // nothing to draw past the double range
        // A sweep moves a plane along its normal: across the axes, or D of A·x + B·y + C·z = D.
        .sweeps = isAcrossAxis(state.family) ||
                  (state.family == ExplorerFamily::Plane && state.general.has_value()),
    };
}

} // namespace

SectionView explorerSectionView(const Drawing& drawing, const ExplorerState& state,
                                char separator) {
    // The presence of general picks the path, not the family. A state past the double range has no
    // general whatever its family, so enabled.saves should be consulted before a view is asked
    // for.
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
    // The saddle point's coordinate along the axis the plane cuts across. With x0 = 2 and at =
    // 0.25 the user's value is 2.25. Needs a drawing.
    return Saddle::of(drawing_->parameters).coordinate(axisAcross(plane_));
}

void SectionExplorer::pictureShown(const Drawing& drawing) {
    // Kept even while the explorer is closed, because open() shows from it. playing_ is left
    // alone: a running sweep goes on, and tick() asks the new drawing's stops for their range.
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
        // value_ is in the user's coordinates while at is measured from the saddle point, which
        // may have moved with the new picture. A kept x = 2.25 is at = 0.25 for x0 = 2 but 1.25
        // for x0 = 1; outside the new range, at stays 0.
        const double kept = planeFromSaddle(Saddle::of(drawing_->parameters), plane_, *value_);
        const std::unique_ptr<FamilyStops> family = stops();
        if (kept >= family->from() && kept <= family->to())
            at = kept;
    }
    showAnnouncing(at, std::nullopt);
}

// A family at any angle at the plane it last showed while the picture's range holds it, else
// at its first one.
void SectionExplorer::showFamilyAtAngle() {
    switch (family_) {
    case ExplorerFamily::Plane: {
        const PlaneRange range = cuttingPlaneStops(*drawing_, cutting_).range();
        // Three choices for D, each overriding the one before: the range's start, the sweep's
        // origin clamped into the range, and the D last shown if it still fits. For a range of -3
        // to 5 and an origin of 7, D is 5, unless planeD_ holds, say, 2. If the origin cannot be
        // computed, the range's start stands.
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
            // uMax and wMax are offsets from the saddle, so half of each is added to its
            // coordinates: X0 = 1 and uMax = 4 give x = 3. The sum is made in WideDouble and only
            // the result is brought back to a double.
            point_ = {stored(W(s.X0) + W(level.uMax) / W(2)),
                      stored(W(s.Y0) + W(level.wMax) / W(2))};
            if (!inDrawnRegion(*drawing_, (*point_)[0], (*point_)[1]))
                point_ = {s.X0, s.Y0};
        }
        return showAnnouncing(0, std::nullopt);
    // Only the vertical family gets here, since showKept() and chooseFamily() send the families
    // across the axes elsewhere.
    default:
        return showAnnouncing(angle_, std::nullopt);
    }
}

void SectionExplorer::pictureGone() {
    // Read before state_ is reset below, so that the view is told to clear only if a section was
    // on show. The family and the last planes are kept for the next picture.
    const bool wasShown = state_.has_value();
    drawing_.reset();
    playing_ = false;
    state_.reset();
    // Forgotten so that the same plane is read out again when it is next shown; announce() skips a
    // text equal to the last one.
    announced_.clear();
    if (open_ && wasShown)
        view_.showNothing();
}

void SectionExplorer::open() {
    // Set before the drawing is checked: an explorer opened without a picture then shows its
    // section as soon as pictureShown() brings one.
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
    // Looked up before any member changes, so a curve without a section leaves an explorer that is
    // already open as it was.
    const std::optional<PlaneSection> section = sectionOf(curve, *drawing_);
    if (!section)
        return false;
    open_ = true;
    playing_ = false;
    // Plane and family must be set before showAnnouncing(), because stops() and show() read them.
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
    // Stored even while nothing is showing, so a family chosen in a closed explorer is the one
    // open() shows.
    family_ = family;
    // The cast relies on X, Y and Z coming first in ExplorerFamily, in the order of SectionPlane.
    // For a family at any angle plane_ keeps its last value.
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
    const std::unique_ptr<FamilyStops> family = stops();
    // Needs a family with at least one stop. With 11 stops, a request for 15 becomes 10 and one
    // for -2 becomes 0. The stop is handed on to show(), so the slider stays exactly there instead
    // of being placed by nearestTo().
    stop = std::clamp(stop, 0, family->count() - 1);
    showAnnouncing(family->at(stop), stop);
}

void SectionExplorer::enterValue(std::string_view text) {
    if (!showing() || family_ == ExplorerFamily::Tangent)
        return;
    const auto value = readTypedNumber(text, decimalSeparator_);
    if (const auto* message = std::get_if<std::string>(&value)) {
        view_.showMessage(*message);
        return;
    }
    if (!acrossAxis()) {
        try {
            // The section is thrown away; it is computed only to learn of an overflow before the
            // sweep is stopped or the plane moved.
            sectionAtAngle(std::get<double>(value)); // where the double range holds its numbers
        } catch (const FloatingPointOverflow&) {
            view_.showMessage(std::string(kPlaneBeyondRange));
            return;
        }
        playing_ = false;
        showAnnouncing(std::get<double>(value), std::nullopt);
        return;
    }
    // Starts infinite so that an overflow thrown below and a result that is not finite end in the
    // same refusal.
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
    // Stops at the first empty label, so the tangent plane reads two texts and ignores a third.
    // The first text refused ends the whole entry, before anything is stored.
    for (std::size_t k = 0; k < texts.size() && k < labels.size() && !labels[k].empty(); ++k) {
        const auto value = readTypedNumber(texts[k], decimalSeparator_);
        if (const auto* message = std::get_if<std::string>(&value)) {
            // The label up to its first space names the field: "A = " gives "A", and the message
            // begins "A: ".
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
    // The fields hold no D, so the new plane takes the one now shown; changing A, B or C alone
    // leaves D where it was.
    CuttingPlane plane{numbers[0], numbers[1], numbers[2], state_ ? state_->at : 0};
    if (!isPlane(plane)) {
        view_.showMessage(std::string(kNoPlaneMessage) + ".");
        return;
    }
    try {
        // Both results are dropped: the calls test whether the range and the section fit in
        // doubles. cutting_ must not change before they pass, as stops() and sectionAtAngle()
        // build on it.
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
    // Typed and picked points both come through here, and point_ is replaced only after both
    // checks, so a refused point leaves the last one in place.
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
    const std::optional<SpaceVector> point = pointOnSectionAt(*drawing_, *section, column, row);
    if (!point)
        return false;
    const Saddle s = Saddle::of(drawing_->parameters);
    // The point found is relative to the saddle, so its coordinates are added back. The pick
    // counts as handled even if takePoint() then refuses the point with a message.
    takePoint(stored(W(s.X0) + W(point->x)), stored(W(s.Y0) + W(point->y)));
    return true;
}

bool SectionExplorer::press(ExplorerKey key, bool shift) {
    if (!showing() || !state_ || family_ == ExplorerFamily::Tangent)
        return false; // the tangent plane stays at its point
    const std::unique_ptr<FamilyStops> family = stops();
    const int last = family->count() - 1;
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
    // Steps from the plane itself, not from the slider's stop, since a typed or swept plane may
    // lie between stops. With no further stop the key is still answered, but nothing moves.
    const std::optional<int> next =
        family->nextFrom(state_->at, key == ExplorerKey::Right ? 1 : -1, shift ? 1 : kStopsPerStep);
    if (next)
        moveToStop(*next);
    return true;
}

void SectionExplorer::play(double now) {
    if (!showing() || !state_)
        return;
    const std::unique_ptr<FamilyStops> family = stops();
    const double from = family->from();
    const double to = family->to();
    // Written as a negation so that a NaN bound is turned away too, along with a range of no
    // length.
    if (!(to > from))
        return;
    sweep_.start(now, state_->at, from, to); // from where the plane is
    playing_ = true;
    // Counts as an announcement, so the first one of the sweep waits the full gap: started at 10
    // s, it comes no sooner than 10.5 s.
    announcedAt_ = now;
    // The plane does not move; it is shown again so that the view receives a state with playing
    // set.
    show(state_->at, state_->stop);
}

void SectionExplorer::pause() {
    if (!playing_)
        return;
    // Cleared before the plane is shown again, so the view's state says it is paused. That call
    // also reads out the plane where the sweep stopped, which the gap may have held back.
    playing_ = false;
    if (state_)
        showAnnouncing(state_->at, std::nullopt);
}

void SectionExplorer::tick(double now) {
    if (!playing_ || !showing())
        return;
    const std::unique_ptr<FamilyStops> family = stops();
    show(sweep_.planeAt(now, family->from(), family->to()), std::nullopt);
    announce(now);
}

// The family's stops, chosen here once for all the ways the plane moves.
std::unique_ptr<FamilyStops> SectionExplorer::stops() const {
    // Built afresh on each call from drawing_, cutting_ and plane_, so a change to one of them
    // takes effect at the next call. Needs a drawing.
    switch (family_) {
    case ExplorerFamily::Vertical:
        return std::make_unique<EvenStops>(verticalPlaneStops());
    case ExplorerFamily::Plane:
        return std::make_unique<EvenStops>(cuttingPlaneStops(*drawing_, cutting_));
    case ExplorerFamily::Tangent:
        return std::make_unique<EvenStops>(tangentPlaneStops());
    default:
        return std::make_unique<AxisStops>(*drawing_, plane_);
    }
}

GeneralSection SectionExplorer::sectionAtAngle(double at) const {
    const Saddle saddle = Saddle::of(drawing_->parameters);
    switch (family_) {
    case ExplorerFamily::Vertical:
        return generalSection(saddle, verticalPlane(saddle, at));
    case ExplorerFamily::Tangent:
        return tangentSection(saddle, (*point_)[0], (*point_)[1]);
    default: {
        // A copy, because the D inside cutting_ is not kept up to date as the plane moves; at
        // supplies the one wanted.
        CuttingPlane plane = cutting_;
        plane.D = at;
        return generalSection(saddle, plane);
    }
    }
}

void SectionExplorer::show(double at, std::optional<int> stop) {
    const std::unique_ptr<FamilyStops> family = stops();
    ExplorerState state;
    state.family = family_;
    state.plane = plane_;
    state.at = at;
    // Without a given stop the slider goes to the nearest one, while at itself is not rounded to
    // it.
    state.stop = stop ? *stop : family->nearestTo(at);
    state.stopCount = family->count();
    state.playing = playing_;
    if (acrossAxis()) {
        describeAcross(state);
        if (!state.valueText.empty()) // a plane with a number, to come back to
            value_ = state.value;
    } else {
        keepAtAngle(at);
        describeAtAngle(state);
    }
    state.enabled = enabledAt(state);
    // Stored before the view is told, so a view that calls state() from showSection() finds the
    // new section.
    state_ = std::move(state);
    view_.showSection(*state_);
}

void SectionExplorer::describeAcross(ExplorerState& state) const {
    const Drawing& drawing = *drawing_;
    const double at = state.at;
    try {
        // Any of these steps may throw after some fields are filled, so the catch sets every one
        // of them again.
        state.value = stored(W(origin()) + W(at));
        const SectionView view = sectionView(drawing, plane_, at, decimalSeparator_);
        state.valueText = editableNumber(state.value, decimalSeparator_);
        state.planeText = view.planeText;
        state.equation = view.equation;
        state.view = rasterizeSectionView(view, textRenderer_);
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

void SectionExplorer::keepAtAngle(double at) {
    if (family_ == ExplorerFamily::Plane)
        planeD_ = at;
    else if (family_ == ExplorerFamily::Vertical)
        angle_ = at;
}

void SectionExplorer::describeAtAngle(ExplorerState& state) const {
    const double at = state.at;
    state.value = family_ == ExplorerFamily::Tangent ? 0 : at;
    state.valueText =
        family_ == ExplorerFamily::Tangent ? "" : editableNumber(at, decimalSeparator_);
    // Filled before the section is tried, so the fields keep their numbers when it leaves the
    // double range.
    if (family_ == ExplorerFamily::Plane) {
        const std::array<double, 3> coefficients{cutting_.A, cutting_.B, cutting_.C};
        for (std::size_t k = 0; k < coefficients.size(); ++k)
            state.fieldTexts[k] = editableNumber(coefficients[k], decimalSeparator_);
    } else if (family_ == ExplorerFamily::Tangent) {
        for (std::size_t k = 0; k < point_->size(); ++k)
            state.fieldTexts[k] = editableNumber((*point_)[k], decimalSeparator_);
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
        // Must come before the move below, which hands the section over to the state.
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
    // Joins the plane and the equation's lines: "x = 2,25" with lines a and b becomes "x = 2,25:
    // a; b". The first line is known by its address, so a later line with the same text still gets
    // "; ".
    for (const std::string& line : state_->equation)
        text += (text.empty() ? "" : &line == &state_->equation.front() ? ": " : "; ") + line;
    if (text == announced_)
        return;
    if (now) {
        // Returns without recording the text, so a later tick() can still announce the plane it
        // finds once the gap has passed.
        if (*now - announcedAt_ < kAnnouncementGap)
            return;
        announcedAt_ = *now;
    }
    announced_ = text;
    view_.announce(text);
}

} // namespace saddleplot
