#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/platform/platform.h"

namespace vesk::shell {

/// One sound as the mixer plays it: 16-bit samples of one channel at `Mixer::kSampleRate`.
struct SoundClip {
    std::vector<int16_t> samples;
};

/// The samples of a WAV file of 16-bit PCM in one channel at the mixer's rate, which is what the packer writes. None
/// for any other file, or one whose chunks don't fit.
std::optional<SoundClip> ReadWav(std::string_view bytes);

/// Adds up the sounds that are playing into the one stream that the sound device reads, each at its channel's volume.
/// A play is a voice of its own from the next sample on, so a sound played again while it rings is heard twice.
class Mixer {
public:
    static constexpr int kSampleRate = 22'050;
    /// Past this many at once, a new effect takes the place of the one that has rung longest.
    static constexpr size_t kMostEffects = 32;

    void Play(std::shared_ptr<const SoundClip> clip, SoundChannel channel, bool loop = false);
    void Stop(SoundChannel channel);
    /// From 0 to 1; it applies to what is playing too.
    void SetVolume(SoundChannel channel, float volume);
    /// The next samples; silence where nothing plays.
    void Mix(std::span<int16_t> out);
    size_t Playing() const { return voices_.size(); }

private:
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        size_t position = 0;
        SoundChannel channel;
        bool loop;
    };

    std::vector<Voice> voices_;
    std::vector<float> sum_;
    float music_volume_ = 1, effects_volume_ = 1;
};

}  // namespace vesk::shell
