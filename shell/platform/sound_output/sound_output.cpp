/*
 * Opens the default sound device for one mono 16-bit stream, which the sink pulls from until it is
 * destroyed. The caller owns the returned object and must keep the stream alive for longer than
 * it.
 */
#include "shell/platform/sound_output/sound_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace vesk::shell {
namespace {

class Sink final : public SoundOutput {
public:
    Sink(const QAudioDevice& device, const QAudioFormat& format, QIODevice& stream, int buffer_milliseconds)
        : sink_(device, format) {
        // The duration is in microseconds: 100 ms at 22,050 Hz is 2,205 samples, or 4,410 bytes.
        // The size has to be set before the start.
        sink_.setBufferSize(format.bytesForDuration(buffer_milliseconds * 1000));
        sink_.start(&stream);
    }
    ~Sink() override { sink_.stop(); }

private:
    QAudioSink sink_;
};

}  // namespace
}  // namespace vesk::shell

extern "C" __attribute__((visibility("default"))) vesk::shell::SoundOutput* vesk_open_sound_output(
    QIODevice& stream, int sample_rate, int buffer_milliseconds) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(sample_rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) return nullptr;
    return new vesk::shell::Sink(device, format, stream, buffer_milliseconds);
}
