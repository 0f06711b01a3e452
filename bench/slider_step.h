// One step of the section explorer's slider over a kept picture: the section, the plane lit
// over the picture and the section's view in pixels. The native benchmark and the browser's
// timing run both step through these, so that their figures compare.
#pragma once

#include "grafic.h"
#include "section_explorer.h"
#include "section_highlight.h"
#include "section_stops.h"
#include "test_window.h"

#include <algorithm>
#include <string>

namespace saddleplot::bench {

// An edition that shows nothing, so that a step costs only what the core computes for it.
class NoView final : public ExplorerView {
public:
    void showSection(const ExplorerState&) override {}
    void showNothing() override {}
    void announce(const std::string&) override {}
    void showMessage(const std::string&) override {}
};

// The picture a press draws with the default fields but the counts, as the window keeps it.
inline Drawing pressedDrawing(const char* acrossOx, const char* acrossOz) {
    testing::TestWindow window;
    window.text(Field::Edit8) = acrossOx;
    window.text(Field::Edit9) = acrossOz;
    GRAFIC(window, '.');
    return *window.raster->drawing;
}

// The stops a run visits: across a family's whole range in about kStepsAcross steps, then
// across it again a little further on, so that a run of any length times every kind of
// section of the family, at the largest counts as at the defaults.
class Stops {
public:
    static constexpr int kStepsAcross = 250;
    Stops(const Drawing& drawing, SectionPlane plane)
        : count_(stopCount(drawing, plane)), stride_(std::max(1, count_ / kStepsAcross)) {}
    int next() {
        stop_ = (stop_ + stride_) % count_;
        return stop_;
    }

private:
    int count_;
    int stride_;
    int stop_ = 0;
};

// The explorer open over the picture, its slider moved stop after stop.
class SliderSteps {
public:
    SliderSteps(const Drawing& drawing, SectionPlane plane)
        : explorer_(letters_, '.', view_), stops_(drawing, plane) {
        explorer_.pictureShown(drawing);
        explorer_.open();
        explorer_.choosePlane(plane);
    }
    // Nothing to time unless the explorer shows the section.
    bool showing() const { return explorer_.state().has_value(); }
    void step() { explorer_.moveToStop(stops_.next()); }
    const ExplorerState& state() const { return *explorer_.state(); }

private:
    testing::BoxText letters_;
    NoView view_;
    SectionExplorer explorer_;
    Stops stops_;
};

// The plane lit over the picture alone, stop after stop.
class HighlightSteps {
public:
    HighlightSteps(const Drawing& drawing, SectionPlane plane)
        : drawing_(drawing), plane_(plane), stops_(drawing, plane) {}
    PlaneHighlight step() {
        return planeHighlight(drawing_, plane_, planeAtStop(drawing_, plane_, stops_.next()));
    }

private:
    Drawing drawing_;
    SectionPlane plane_;
    Stops stops_;
};

} // namespace saddleplot::bench
