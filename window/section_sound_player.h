// A section's sound played on the computer's audio output with Qt Multimedia: the core's
// samples as they are, 16-bit stereo at 44.1 kHz. Window (Qt Widgets).
#pragma once

#include "section_sound.h"

#include <QBuffer>
#include <QByteArray>
#include <QObject>

#include <memory>

class QAudioSink;

namespace saddleplot {

class SectionSoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit SectionSoundPlayer(QObject* parent = nullptr);
    ~SectionSoundPlayer() override;

    // Plays the sound from its start, cutting short one still playing. False, and silence,
    // where there is no audio output that takes the samples (no sound card, a virtual display).
    bool play(const SectionSound& sound);
    void stop();
    bool playing() const;

private:
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace saddleplot
