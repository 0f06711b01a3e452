// Plays a section's sound with Qt Multimedia's audio sink, from the samples in memory. Window
// (Qt Widgets).
#include "section_sound_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace saddleplot {

SectionSoundPlayer::SectionSoundPlayer(QObject* parent) : QObject(parent) {}

SectionSoundPlayer::~SectionSoundPlayer() {
    stop();
}

bool SectionSoundPlayer::play(const SectionSound& sound) {
    stop();
    QAudioFormat format;
    format.setSampleRate(kSoundRate);
    format.setChannelCount(kSoundChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull() || !output.isFormatSupported(format))
        return false;
    bytes_ = QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                        static_cast<qsizetype>(sound.samples.size() * sizeof(std::int16_t)));
    buffer_.setData(bytes_);
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(output, format);
    // Played to the end, the sink idles: its device is let go then, once its signal is over.
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::IdleState)
            QMetaObject::invokeMethod(this, &SectionSoundPlayer::stop, Qt::QueuedConnection);
    });
    sink_->start(&buffer_);
    if (sink_->error() != QAudio::NoError) {
        stop();
        return false;
    }
    return true;
}

void SectionSoundPlayer::stop() {
    if (sink_) {
        sink_->disconnect(this);
        sink_->stop();
        sink_.reset();
    }
    buffer_.close();
}

bool SectionSoundPlayer::playing() const {
    return sink_ != nullptr;
}

} // namespace saddleplot
