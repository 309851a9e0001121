/*
 * Reads WAV files into clips of samples and mixes the clips being played into blocks of 16-bit
 * sound. Play adds a voice that shares its clip, and each Mix moves the voices on by one block and
 * drops those that have ended. Nothing here locks the voices, so calls on one mixer mustn't
 * overlap.
 */
#include "shell/platform/mixer.h"

#include <algorithm>
#include <cstring>

namespace vesk::shell {
namespace {

/// Little-endian, as WAV files are.
template <typename T>
std::optional<T> ReadAt(std::string_view bytes, size_t offset) {
    // Subtracting after the first test avoids a sum of offset and size that could overflow.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return std::nullopt;
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, bytes.data() + offset, sizeof(T));
    uint64_t value = 0;
    // Goes from the last byte to the first, so 34 12 reads as 0x1234 whatever the machine's byte
    // order.
    for (size_t i = sizeof(T); i-- > 0;) value = value << 8 | raw[i];
    return static_cast<T>(value);
}

}  // namespace

std::optional<SoundClip> ReadWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    bool format_seen = false;
    for (size_t offset = 12; offset + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(offset, 4);
        const uint32_t size = *ReadAt<uint32_t>(bytes, offset + 4);
        const size_t body = offset + 8;
        // A chunk that claims more bytes than are left makes the whole file unreadable.
        if (size > bytes.size() - body) return std::nullopt;
        if (id == "fmt ") {
            // Only uncompressed mono of 16 bits at the mixer's own rate is taken, because Mix
            // neither converts nor resamples.
            if (size < 16 || ReadAt<uint16_t>(bytes, body) != 1 || ReadAt<uint16_t>(bytes, body + 2) != 1 ||
                ReadAt<uint32_t>(bytes, body + 4) != static_cast<uint32_t>(Mixer::kSampleRate) ||
                ReadAt<uint16_t>(bytes, body + 14) != 16) {
                return std::nullopt;
            }
            format_seen = true;
        } else if (id == "data") {
            if (!format_seen) return std::nullopt;
            SoundClip clip;
            // An odd last byte is dropped: 5 bytes give 2 samples.
            clip.samples.resize(size / sizeof(int16_t));
            for (size_t i = 0; i < clip.samples.size(); ++i) {
                clip.samples[i] = *ReadAt<int16_t>(bytes, body + i * sizeof(int16_t));
            }
            return clip;
        }
        offset = body + size + size % 2;  // chunks are padded to an even size
    }
    return std::nullopt;
}

void Mixer::Play(std::shared_ptr<const SoundClip> clip, SoundChannel channel, bool loop) {
    // Mix uses each voice's clip without a check, so a null one must not get in.
    if (!clip || clip->samples.empty()) return;
    if (channel == SoundChannel::Effects &&
        static_cast<size_t>(std::ranges::count(voices_, SoundChannel::Effects, &Voice::channel)) >= kMostEffects) {
        // Voices are kept in the order that they started.
        voices_.erase(std::ranges::find(voices_, SoundChannel::Effects, &Voice::channel));
    }
    voices_.push_back({std::move(clip), 0, channel, loop});
}

void Mixer::Stop(SoundChannel channel) {
    std::erase_if(voices_, [channel](const Voice& voice) { return voice.channel == channel; });
}

// A negative volume becomes 0, and so does NaN, which fails the comparison.
void Mixer::SetVolume(SoundChannel channel, float volume) {
    (channel == SoundChannel::Music ? music_volume_ : effects_volume_) = volume > 0 ? std::min(volume, 1.0f) : 0;
}

void Mixer::Mix(std::span<int16_t> out) {
    // Summed as floats and clamped only at the end, so voices may pass the range on the way: 30000
    // + 20000 - 25000 gives 25000.
    sum_.assign(out.size(), 0);
    for (Voice& voice : voices_) {
        const std::vector<int16_t>& samples = voice.clip->samples;
        const float volume = voice.channel == SoundChannel::Music ? music_volume_ : effects_volume_;
        for (size_t i = 0; i < out.size() && voice.position < samples.size(); ++i) {
            sum_[i] += volume * samples[voice.position++];
            // Wrapping at once lets a loop go on within the block, 3 samples filling 5 places as 0
            // 1 2 0 1, and keeps its position below the end, so the erasure below spares it.
            if (voice.loop && voice.position == samples.size()) voice.position = 0;
        }
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.clip->samples.size(); });
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<int16_t>(std::clamp(sum_[i], float{INT16_MIN}, float{INT16_MAX}));
    }
}

}  // namespace vesk::shell
