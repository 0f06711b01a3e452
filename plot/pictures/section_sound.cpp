// A section's view as sound: tones that follow the curve across the plotted area, clicks at
// its marked points, and the WAV file that holds them. Core, standard C++ only; no library
// function whose last bit may differ between platforms (sin, exp) is used.
#include "section_sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace saddleplot {

namespace {

constexpr int kBlock = 32;             // samples between two looks at the curve
constexpr int kPointsPerSegment = 16;  // a path's segment as this many straight pieces
constexpr int kMostVoices = 4;         // tones at once; a conic has at most two at a time
constexpr double kSameTone = 0.75;     // pixels: crossings nearer than this are one tone
constexpr double kFadeSeconds = 0.005; // a tone comes and goes over this long, not at once
constexpr double kSoftLevel = 0.6;     // the plain tone beside the bright one
constexpr double kLog2Ratio = 2.321928094887362;   // log2(kHighestPitch / kLowestPitch)
constexpr double kLn2 = 0.6931471805599453;        // ln 2
static_assert(kHighestPitch / kLowestPitch == 5, "kLog2Ratio is log2(5)");

// sin(2 pi turns): the turn folded onto a quarter either side of 0, then its Taylor series,
// which there is good to 2e-12.
double sineOfTurns(double turns) {
    double u = turns - std::floor(turns); // [0, 1)
    if (u > 0.75)
        u -= 1;
    else if (u > 0.25)
        u = 0.5 - u;
    const double x = 2 * 3.141592653589793 * u, x2 = x * x;
    double term = x, sum = x;
    for (int n = 3; n <= 17; n += 2) {
        term = -term * x2 / (n * (n - 1));
        sum += term;
    }
    return sum;
}

// 2^x for x >= 0: the whole powers exactly, the fraction by the series of e^(f ln 2).
double exp2Of(double x) {
    const double whole = std::floor(x);
    const double f = (x - whole) * kLn2;
    double term = 1, sum = 1;
    for (int n = 1; n <= 20; ++n) {
        term = term * f / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(whole));
}

struct Edge {
    VectorPoint from, to;
    bool dashed = false;
};

struct Crossing {
    double y = 0;
    bool dashed = false;
};

std::vector<Edge> edgesOf(const SectionView& view) {
    std::vector<Edge> edges;
    for (const bool dashed : {false, true}) {
        for (const VectorPath& path : dashed ? view.dashed : view.solid) {
            VectorPoint from = path.start;
            for (const PathSegment& segment : path.segments) {
                VectorPoint previous = from;
                for (int k = 1; k <= kPointsPerSegment; ++k) {
                    const VectorPoint next =
                        k == kPointsPerSegment
                            ? segment.end()
                            : pointOnSegment(from, segment, static_cast<double>(k) /
                                                                kPointsPerSegment);
                    edges.push_back({previous, next, dashed});
                    previous = next;
                }
                from = segment.end();
            }
        }
    }
    return edges;
}

// Where the curve crosses the vertical line at x, top first; one where two paths meet.
std::vector<Crossing> crossingsAt(const std::vector<Edge>& edges, double x) {
    std::vector<Crossing> crossings;
    for (const Edge& edge : edges) {
        const double low = std::min(edge.from.x, edge.to.x), high = std::max(edge.from.x, edge.to.x);
        if (!(x >= low && x < high))
            continue;
        const double t = (x - edge.from.x) / (edge.to.x - edge.from.x);
        crossings.push_back({edge.from.y + (edge.to.y - edge.from.y) * t, edge.dashed});
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& one, const Crossing& two) { return one.y < two.y; });
    std::vector<Crossing> tones;
    for (const Crossing& crossing : crossings) {
        if (!tones.empty() && crossing.y - tones.back().y < kSameTone) {
            tones.back().dashed = tones.back().dashed && crossing.dashed; // solid where it ends
            continue;
        }
        tones.push_back(crossing);
    }
    if (tones.size() > kMostVoices)
        tones.resize(kMostVoices);
    return tones;
}

// One branch's tone as it moves: its phase in turns, and what it sounds like now.
struct Voice {
    double phase = 0;
    double pitch = 0;      // Hz
    double level = 0;      // 0 silent ... 1
    double brightness = 0; // 0 the plain tone ... 1 with its harmonics
};

double toneSample(double phase, double brightness) {
    const double plain = sineOfTurns(phase);
    const double bright =
        (plain + 0.5 * sineOfTurns(2 * phase) + 0.25 * sineOfTurns(3 * phase)) / 1.75;
    return (1 - brightness) * kSoftLevel * plain + brightness * bright;
}

// The share of the sound in the left and right ears at a place across, 0 ... 1.
std::array<double, 2> panned(double across) {
    return {sineOfTurns((1 - across) / 4), sineOfTurns(across / 4)};
}

// Where a frame lies across the view, 0 ... 1.
double acrossAt(int frame) {
    return static_cast<double>(frame) / kSoundFrames;
}

// The voice's frames from `start` to `end` mixed in, its pitch, level and brightness gliding
// to the target's over them.
void glide(std::vector<double>& mix, Voice& voice, const Voice& target, int start, int end) {
    const int frames = end - start;
    for (int k = 0; k < frames; ++k) {
        const double step = static_cast<double>(k + 1) / frames;
        const double pitch = voice.pitch + (target.pitch - voice.pitch) * step;
        const double level = voice.level + (target.level - voice.level) * step;
        const double brightness = voice.brightness + (target.brightness - voice.brightness) * step;
        voice.phase += pitch / kSoundRate;
        voice.phase -= std::floor(voice.phase);
        const double sample = kToneLevel * level * toneSample(voice.phase, brightness);
        const auto [toLeft, toRight] = panned(acrossAt(start + k));
        const auto at2 = static_cast<std::size_t>(start + k) * kSoundChannels;
        mix[at2] += sample * toLeft;
        mix[at2 + 1] += sample * toRight;
    }
    voice.pitch = target.pitch;
    voice.level = target.level;
    voice.brightness = target.brightness;
}

// A click at each point the view marks, where it lies across the plotted area.
void addClicks(std::vector<double>& mix, const SectionView& view, double left, double width) {
    constexpr int kClickFrames = static_cast<int>(kClickSeconds * kSoundRate);
    for (const ViewMark& mark : view.marks) {
        const double across = (mark.at.x - left) / width;
        if (!(across >= 0 && across < 1))
            continue;
        const int first = static_cast<int>(std::floor(across * kSoundFrames));
        const auto [toLeft, toRight] = panned(across);
        for (int k = 0; k < kClickFrames && first + k < kSoundFrames; ++k) {
            const double fade = 1 - static_cast<double>(k) / kClickFrames;
            const double sample =
                kClickLevel * fade * fade * sineOfTurns(kClickPitch * k / kSoundRate);
            const auto at2 = static_cast<std::size_t>(first + k) * kSoundChannels;
            mix[at2] += sample * toLeft;
            mix[at2 + 1] += sample * toRight;
        }
    }
}

} // namespace

SectionSound sectionSound(const SectionView& view) {
    const double left = view.plotTopLeft.x, width = view.plotBottomRight.x - view.plotTopLeft.x;
    const double top = view.plotTopLeft.y, height = view.plotBottomRight.y - view.plotTopLeft.y;
    const auto pitchOf = [&](double y) {
        return kLowestPitch * exp2Of(std::clamp((top + height - y) / height, 0.0, 1.0) * kLog2Ratio);
    };

    std::vector<double> mix(static_cast<std::size_t>(kSoundFrames) * kSoundChannels, 0.0);
    const std::vector<Edge> edges = edgesOf(view);
    std::array<Voice, kMostVoices> voices;
    const double fadeStep = kBlock / (kFadeSeconds * kSoundRate);
    for (int start = 0; start < kSoundFrames; start += kBlock) {
        const int end = std::min(start + kBlock, kSoundFrames);
        const std::vector<Crossing> tones = crossingsAt(edges, left + width * acrossAt(end));
        for (std::size_t at = 0; at < voices.size(); ++at) {
            Voice& voice = voices[at];
            const bool sounds = at < tones.size();
            Voice target = voice;
            if (sounds) {
                target.pitch = pitchOf(tones[at].y);
                target.brightness = tones[at].dashed ? 0 : 1;
                if (voice.level == 0) // a tone that starts, at its own pitch
                    voice.pitch = target.pitch, voice.brightness = target.brightness;
            }
            target.level = sounds ? std::min(1.0, voice.level + fadeStep)
                                  : std::max(0.0, voice.level - fadeStep);
            if (voice.level != 0 || target.level != 0)
                glide(mix, voice, target, start, end);
        }
    }
    addClicks(mix, view, left, width);

    SectionSound sound;
    sound.samples.reserve(mix.size());
    for (const double value : mix)
        sound.samples.push_back(static_cast<std::int16_t>(
            std::clamp(std::floor(value * 32767 + 0.5), -32768.0, 32767.0)));
    return sound;
}

std::vector<std::uint8_t> wavFile(const SectionSound& sound) {
    constexpr int kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> file;
    file.reserve(44 + dataBytes);
    const auto text = [&](std::string_view four) {
        for (const char c : four)
            file.push_back(static_cast<std::uint8_t>(c));
    };
    const auto number = [&](std::uint32_t value, int bytes) {
        for (int k = 0; k < bytes; ++k)
            file.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
    };
    text("RIFF");
    number(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2); // PCM
    number(kSoundChannels, 2);
    number(kSoundRate, 4);
    number(kSoundRate * kSoundChannels * kBytesPerSample, 4);
    number(kSoundChannels * kBytesPerSample, 2);
    number(8 * kBytesPerSample, 2);
    text("data");
    number(dataBytes, 4);
    for (const std::int16_t sample : sound.samples)
        number(static_cast<std::uint16_t>(sample), 2);
    return file;
}

} // namespace saddleplot
