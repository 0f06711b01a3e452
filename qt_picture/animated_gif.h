// Animations as GIF files, the sweep of a plane through the surface and the turn of the picture
// alike: frames of one size written with giflib, looping, in one palette that keeps exactly the
// colours that must stay so and gives the others (the letters' smoothing) the nearest it holds.
#pragma once

#include "colours.h"
#include "sweep_frames.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <vector>

namespace saddleplot {

// How writing an animation ended: a whole file, stopped by the user, or giflib failed.
enum class SweepStatus : std::uint8_t { Written, Cancelled, Failed };

struct SweepFile {
    SweepStatus status = SweepStatus::Failed;
    QByteArray bytes; // the whole file when written; nothing otherwise
};

// Told after each frame how many are done; false stops the animation, which is then Cancelled.
using SweepProgress = std::function<bool(int framesDone)>;

// The frames of an animation, made on demand: width x height pixels each, row by row.
struct GifFrames {
    int width = 0, height = 0;
    int count = 0;
    int framesPerSecond = kSweepFramesPerSecond; // a divisor of 100
    std::vector<Rgb> exact; // the colours every frame keeps exactly
    std::function<std::vector<Rgb>(int frame)> frameAt;
};

// The palette takes the exact colours first, then the first and the last frame's others, the
// commonest first: the frames between differ from those in little more than some digits. What
// frameAt throws escapes, and nothing is written.
SweepFile animatedGif(const GifFrames& frames, const SweepProgress& progress = {});

} // namespace saddleplot
