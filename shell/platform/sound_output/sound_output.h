#pragma once

#include <QIODevice>

namespace vesk::shell {

/// The sound device, playing a stream. It lives in a library of its own, libvesk-sound, which the speaker loads with
/// its first sound: Qt's sound libraries, and the score of others that they need, would otherwise be loaded with the
/// program and hold up its first frame.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
};

/// Plays `stream`, 16-bit mono at `sample_rate`, through the default device, with this much of it buffered; null if
/// no device plays that.
using OpenSoundOutput = SoundOutput* (*)(QIODevice& stream, int sample_rate, int buffer_milliseconds);
inline constexpr char kOpenSoundOutput[] = "vesk_open_sound_output";

}  // namespace vesk::shell
