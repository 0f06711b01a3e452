// A section heard: the WAV decoded, its pitch track mapped back through the stated mapping
// (2 s across the plotted area, 200 to 1000 Hz up its height in equal musical steps) and
// measured against the conic's equation; the clicks at the marked points, the soft timbre
// beyond the drawn region, the silence where there is no curve, and the panning.
#include "section_sound.h"
#include "section_view_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace saddleplot {
namespace {

constexpr int kWindow = 2048;           // samples, for the pitch
constexpr double kPitchTolerance = 3.5; // pixels of the view: 1% of the plotted area's height

// The WAV file back to its header's facts and its samples, each channel apart.
struct Decoded {
    int channels = 0, rate = 0, bits = 0;
    std::vector<double> left, right;
    std::vector<double> both() const {
        std::vector<double> sum(left.size());
        for (std::size_t k = 0; k < left.size(); ++k)
            sum[k] = left[k] + right[k];
        return sum;
    }
};

std::uint32_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(k));
    return value;
}

Decoded decode(const std::vector<std::uint8_t>& wav) {
    Decoded decoded;
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(littleEndian(wav, 20, 2), 1u); // PCM
    decoded.channels = static_cast<int>(littleEndian(wav, 22, 2));
    decoded.rate = static_cast<int>(littleEndian(wav, 24, 4));
    decoded.bits = static_cast<int>(littleEndian(wav, 34, 2));
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    const std::uint32_t bytes = littleEndian(wav, 40, 4);
    EXPECT_EQ(bytes + 44, wav.size());
    for (std::size_t at = 44; at + 3 < wav.size(); at += 4) {
        decoded.left.push_back(static_cast<std::int16_t>(littleEndian(wav, at, 2)) / 32768.0);
        decoded.right.push_back(static_cast<std::int16_t>(littleEndian(wav, at + 2, 2)) / 32768.0);
    }
    return decoded;
}

// The magnitude of one frequency in a Hann window of the signal around a sample.
double magnitude(const std::vector<double>& signal, int centre, int size, double frequency) {
    const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * frequency / kSoundRate);
    const std::complex<double> hannTurn = std::polar(1.0, 2 * std::numbers::pi / size);
    std::complex<double> phasor(1, 0), hann(1, 0), sum(0, 0);
    for (int k = 0; k < size; ++k, phasor *= turn, hann *= hannTurn) {
        const int at = centre - size / 2 + k;
        if (at >= 0 && at < static_cast<int>(signal.size()))
            sum += (0.5 - 0.5 * hann.real()) * signal[static_cast<std::size_t>(at)] * phasor;
    }
    return std::abs(sum) / size;
}

// The tones sounding around a sample, highest first: the strongest peaks between 150 and
// 1100 Hz that are no harmonic of a stronger lower one.
std::vector<double> tonesAt(const std::vector<double>& signal, int centre) {
    struct Peak {
        double frequency, level;
    };
    std::vector<double> scan;
    constexpr double kFrom = 150, kStep = 4;
    for (double f = kFrom; f <= 1100; f += kStep)
        scan.push_back(magnitude(signal, centre, kWindow, f));
    const double loudest = *std::max_element(scan.begin(), scan.end());
    std::vector<Peak> peaks;
    for (std::size_t k = 1; k + 1 < scan.size(); ++k) {
        if (scan[k] < scan[k - 1] || scan[k] < scan[k + 1] || scan[k] < 0.2 * loudest)
            continue;
        Peak best{kFrom + kStep * static_cast<double>(k), 0};
        for (double f = best.frequency - kStep; f <= best.frequency + kStep; f += 0.25) {
            const double level = magnitude(signal, centre, kWindow, f);
            if (level > best.level)
                best = {f, level};
        }
        peaks.push_back(best);
    }
    std::sort(peaks.begin(), peaks.end(),
              [](const Peak& one, const Peak& two) { return one.level > two.level; });
    std::vector<double> tones;
    for (const Peak& peak : peaks) {
        const bool harmonic = std::any_of(tones.begin(), tones.end(), [&](double tone) {
            return std::fabs(peak.frequency / tone - 2) < 0.03 ||
                   std::fabs(peak.frequency / tone - 3) < 0.03;
        });
        if (!harmonic)
            tones.push_back(peak.frequency);
    }
    std::sort(tones.rbegin(), tones.rend());
    return tones;
}

// The stated mapping, undone: a frame's place across the plotted area, a pitch's height.
double columnOf(const SectionView& view, int frame) {
    return view.plotTopLeft.x +
           (view.plotBottomRight.x - view.plotTopLeft.x) * frame / (kSoundRate * 2.0);
}
double rowOf(const SectionView& view, double pitch) {
    const double height = view.plotBottomRight.y - view.plotTopLeft.y;
    return view.plotBottomRight.y - height * std::log(pitch / 200) / std::log(5.0);
}

struct Heard {
    const char* name;
    PlotParameters parameters;
    SectionPlane plane;
    double at;
    std::size_t branchesAtOnce; // where the curve sounds at all, away from its turns
};

const Heard kHeard[] = {
    {"a parabola x = const, opening down", testing::plotParameters(), SectionPlane::X, 0.5, 1},
    {"a parabola y = const of other divisors, opening up", testing::plotParameters(2, 0.5, 1.5),
     SectionPlane::Y, 0.3, 1},
    {"a hyperbola below the saddle: two branches over x", testing::plotParameters(),
     SectionPlane::Z, -0.5, 2},
    {"a hyperbola above it: each branch's halves at once", testing::plotParameters(),
     SectionPlane::Z, 0.4, 2},
    {"the pair of lines", testing::plotParameters(), SectionPlane::Z, 0, 2},
    {"a section beyond the drawn region, all dashed", testing::plotParameters(), SectionPlane::X,
     1.1, 1},
};

TEST(SectionSound, IsAStereoSixteenBitWavOfTwoSecondsAt44100) {
    const SectionView view = sectionView(drawingOf(testing::plotParameters()), SectionPlane::X, 0, '.');
    const std::vector<std::uint8_t> wav = wavFile(sectionSound(view));
    const Decoded decoded = decode(wav);
    EXPECT_EQ(decoded.channels, 2);
    EXPECT_EQ(decoded.rate, 44100);
    EXPECT_EQ(decoded.bits, 16);
    EXPECT_EQ(decoded.left.size(), 88200u);
    EXPECT_EQ(littleEndian(wav, 28, 4), 44100u * 4); // bytes a second
}

TEST(SectionSound, ThePitchTrackMappedBackLiesOnTheSectionsCurve) {
    for (const Heard& c : kHeard) {
        SCOPED_TRACE(c.name);
        const Drawing drawing = drawingOf(c.parameters);
        const SectionView view = sectionView(drawing, c.plane, c.at, '.');
        const ReadBack read = checkAxes(view);
        const Saddle saddle = Saddle::of(c.parameters);
        const std::vector<double> signal = decode(wavFile(sectionSound(view))).both();
        int measured = 0;
        for (int frame = kWindow; frame + kWindow < kSoundFrames; frame += 2205) {
            const std::vector<double> tones = tonesAt(signal, frame);
            if (tones.size() != c.branchesAtOnce)
                continue; // the curve's turn, or its ends, within the window
            const double column = columnOf(view, frame);
            for (const double pitch : tones) {
                const double row = rowOf(view, pitch);
                const double off = pixelsFromConic(saddle, c.plane, c.at, read.u(column),
                                                   read.w(row), read.unitsPerPixel);
                EXPECT_LT(off, kPitchTolerance) << "at " << frame << ": " << pitch << " Hz";
            }
            ++measured;
        }
        EXPECT_GE(measured, 8) << "too few windows where the curve sounds";
    }
}

TEST(SectionSound, WhereTheViewHasNoCurveThereIsSilence) {
    // z = 0.9 at the defaults: the branches stand near the view's sides, the middle is empty.
    const SectionView view =
        sectionView(drawingOf(testing::plotParameters()), SectionPlane::Z, 0.9, '.');
    const Decoded decoded = decode(wavFile(sectionSound(view)));
    const double middle = columnOf(view, kSoundFrames / 2);
    for (const auto* paths : {&view.solid, &view.dashed})
        for (const VectorPath& path : *paths)
            ASSERT_GT(std::fabs(path.start.x - middle), 60); // no branch near the middle
    for (int frame = kSoundFrames / 2 - 2000; frame < kSoundFrames / 2 + 2000; ++frame)
        ASSERT_EQ(decoded.left[static_cast<std::size_t>(frame)], 0) << frame;
}

TEST(SectionSound, VerticesClickAtTheirTimesAndNowhereElse) {
    for (const Heard& c : kHeard) {
        SCOPED_TRACE(c.name);
        const SectionView view = sectionView(drawingOf(c.parameters), c.plane, c.at, '.');
        const std::vector<double> signal = decode(wavFile(sectionSound(view))).both();
        std::vector<int> expected; // two vertices one above the other click as one
        for (const ViewMark& mark : view.marks) {
            const int frame = static_cast<int>((mark.at.x - view.plotTopLeft.x) /
                                               (view.plotBottomRight.x - view.plotTopLeft.x) *
                                               kSoundFrames);
            if (expected.empty() || frame - expected.back() > kSoundRate / 50)
                expected.push_back(frame);
        }
        // The click's band, far above every tone's third harmonic, in short windows.
        constexpr int kShort = 256;
        std::vector<int> heard;
        for (int frame = kShort / 2; frame < kSoundFrames; frame += kShort / 4) {
            if (magnitude(signal, frame, kShort, kClickPitch) > 0.01 &&
                (heard.empty() || frame - heard.back() > kSoundRate / 50))
                heard.push_back(frame);
        }
        ASSERT_EQ(heard.size(), expected.size());
        for (std::size_t k = 0; k < heard.size(); ++k)
            EXPECT_NEAR(heard[k], expected[k], kSoundRate * 0.006);
    }
}

TEST(SectionSound, BeyondTheDrawnRegionTheToneIsPlain) {
    const struct {
        const char* name;
        double at;
        bool bright;
    } cases[] = {{"inside: the tone and its harmonics", 0.5, true},
                 {"beyond: the plain tone", 1.1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SectionView view =
            sectionView(drawingOf(testing::plotParameters()), SectionPlane::X, c.at, '.');
        const std::vector<double> signal = decode(wavFile(sectionSound(view))).both();
        const int middle = kSoundFrames / 2; // y = y0: inside the drawn region for x = 0.5
        const double pitch = tonesAt(signal, middle).at(0);
        const double second = magnitude(signal, middle, kWindow, 2 * pitch);
        const double first = magnitude(signal, middle, kWindow, pitch);
        if (c.bright)
            EXPECT_GT(second / first, 0.3);
        else
            EXPECT_LT(second / first, 0.05);
    }
}

TEST(SectionSound, MovesFromTheLeftEarToTheRight) {
    const SectionView view =
        sectionView(drawingOf(testing::plotParameters()), SectionPlane::Y, 0, '.');
    const Decoded decoded = decode(wavFile(sectionSound(view)));
    const auto loudness = [&](const std::vector<double>& channel, int from) {
        double sum = 0;
        for (int k = from; k < from + 4410; ++k)
            sum += channel[static_cast<std::size_t>(k)] * channel[static_cast<std::size_t>(k)];
        return sum;
    };
    const int early = kSoundFrames / 10, late = kSoundFrames * 8 / 10;
    EXPECT_GT(loudness(decoded.left, early), 4 * loudness(decoded.right, early));
    EXPECT_GT(loudness(decoded.right, late), 4 * loudness(decoded.left, late));
}

} // namespace
} // namespace saddleplot
