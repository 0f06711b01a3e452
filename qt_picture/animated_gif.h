// Animations as GIF files, the sweep of a plane through the surface and the turn of the picture
// alike: frames of one size written with giflib, looping, in one palette that keeps exactly the
// colours that must stay so and gives the others (the letters' smoothing) the nearest it holds.
#pragma once

#include "colours.h"

#include <QByteArray>

#include <cstddef>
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

// The images of an animation, made on demand: width x height pixels each, row by row; and the
// order they show in, an image shown again (a sweep's way back) written again from its bytes.
struct GifFrames {
    int width = 0, height = 0;
    std::size_t images = 0; // at least one
    std::vector<std::size_t> order; // the images shown in turn, each below `images`
    std::vector<int> delays;        // how long each of them shows, in hundredths of a second
    std::vector<Rgb> exact;         // the colours every image keeps exactly
    std::function<std::vector<Rgb>(std::size_t image)> imageAt;
};

// The palette takes the exact colours first, then the first and the last image's others, the
// commonest first: the images between differ from those in little more than some digits. What
// imageAt throws escapes, and nothing is written. The progress counts the frames shown.
SweepFile animatedGif(const GifFrames& frames, const SweepProgress& progress = {});

} // namespace saddleplot
