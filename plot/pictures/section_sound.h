// A section heard rather than seen: its view played from left to right, the curve's height as
// pitch. One description of the sound for every edition: the window plays these samples, the
// page plays the same samples computed by the same code in WebAssembly, and saddleplot-render
// writes them as a WAV file.
//
// The mapping, over the view's plotted area:
// - across is time and place: the left edge at 0 s, the right edge at kSoundSeconds, and the
//   sound moves from the left ear to the right with it (equal-power panning);
// - up is pitch: the bottom edge kLowestPitch, the top edge kHighestPitch, in equal musical
//   steps (the pitch grows by the same ratio for each pixel up);
// - the curve inside the drawn region sounds bright (a tone with its second and third
//   harmonics), beyond it, where the view dashes it, soft (the plain tone);
// - where two branches share a time, both sound, each at its own pitch;
// - each marked point (a vertex, the centre of the pair of lines) clicks once, a short
//   kClickPitch burst at its time;
// - where the view has no curve, there is silence.
#pragma once

#include "section_view.h"

#include <cstdint>
#include <vector>

namespace saddleplot {

constexpr int kSoundRate = 44100;        // samples a second in each channel
constexpr int kSoundChannels = 2;        // left, right
constexpr double kSoundSeconds = 2;      // across the plotted area
constexpr double kLowestPitch = 200;     // Hz, at the bottom of the plotted area
constexpr double kHighestPitch = 1000;   // Hz, at its top
constexpr double kClickPitch = 5000;     // Hz, of the click at a marked point
constexpr double kClickSeconds = 0.004;  // its length
constexpr double kToneLevel = 0.3;       // of full scale, one branch's tone at its loudest
constexpr double kClickLevel = 0.25;     // of full scale
constexpr int kSoundFrames = static_cast<int>(kSoundRate * kSoundSeconds);

// 16-bit samples, left and right interleaved, kSoundFrames frames.
struct SectionSound {
    std::vector<std::int16_t> samples;
};

// Computed with + - * / and rounding to double only, so that every platform, WebAssembly
// included, gives the same samples.
SectionSound sectionSound(const SectionView& view);

// The samples as a WAV file: 16-bit PCM, kSoundRate, stereo.
std::vector<std::uint8_t> wavFile(const SectionSound& sound);

} // namespace saddleplot
