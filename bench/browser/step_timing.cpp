// Times the explorer's slider step, the plane lit over the picture and a drag's step that draws
// the picture again turned, as plot_bench does, in WebAssembly: each case runs a while first,
// so that the engine has swapped its quick baseline code for optimised code, then reports the
// median step, which the machine's other work disturbs least, and the mean.
#include "slider_step.h"
#include "turn_step.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace saddleplot;
using Clock = std::chrono::steady_clock;

constexpr double kWarmUpSeconds = 2;
constexpr int kTimedSteps = 4 * bench::Stops::kStepsAcross; // four times across the range

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// name/plane:N, or the name alone for a step of no family
template <class Step> void report(const std::string& name, int plane, Step&& step) {
    for (const Clock::time_point start = Clock::now(); secondsSince(start) < kWarmUpSeconds;)
        step();
    std::vector<double> seconds;
    for (int k = 0; k < kTimedSteps; ++k) {
        const Clock::time_point start = Clock::now();
        step();
        seconds.push_back(secondsSince(start));
    }
    const double mean = std::accumulate(seconds.begin(), seconds.end(), 0.0) / kTimedSteps;
    std::nth_element(seconds.begin(), seconds.begin() + kTimedSteps / 2, seconds.end());
    const std::string label = plane < 0 ? name : name + "/plane:" + std::to_string(plane);
    std::printf("%s %.1f %.1f\n", label.c_str(), seconds[kTimedSteps / 2] * 1e6, mean * 1e6);
}

} // namespace

int main() {
    const struct {
        const char* name;
        const char *acrossOx, *acrossOz;
    } counts[] = {{"Defaults", "41", "40"}, {"LargestCounts", "1001", "1000"}};
    for (const auto& c : counts) {
        const Drawing drawing = bench::pressedDrawing(c.acrossOx, c.acrossOz);
        for (int plane = 0; plane < 3; ++plane) {
            bench::SliderSteps slider(drawing, static_cast<SectionPlane>(plane));
            if (!slider.showing()) {
                std::printf("SliderStep%s/plane:%d  the explorer shows nothing\n", c.name, plane);
                return 1;
            }
            report(std::string("SliderStep") + c.name, plane, [&] { slider.step(); });
        }
        for (int plane = 0; plane < 3; ++plane) {
            bench::HighlightSteps highlight(drawing, static_cast<SectionPlane>(plane));
            report(std::string("PlaneHighlight") + c.name, plane, [&] { highlight.step(); });
        }
        for (const bool hidden : {false, true}) {
            bench::TurnSteps turn(c.acrossOx, c.acrossOz, hidden);
            report(std::string(hidden ? "HiddenRedraw" : "TurnedRedraw") + c.name, -1,
                   [&] { turn.step(); });
        }
    }
    return 0;
}
