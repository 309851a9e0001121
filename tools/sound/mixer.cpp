/*
 * Mixes a score into samples and packs samples as a WAV file. Perform adds each voice into one
 * growing buffer, then the echoes, then wraps a loop's tail and scales the result. The echoes come
 * before the wrap so that they ring across the seam too, and the scaling follows all the adding so
 * that the peak holds.
 */
#include "tools/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "foundation/text/parse.h"

namespace vesk {
namespace {

/// The quietest part of an effect's tail that is kept, of full scale.
constexpr float kAudible = 0.001f;

// Adds to what is there, so notes may overlap. The pointer is taken after the resize, which may
// move the buffer.
void MixInto(Samples& mix, size_t start, const Samples& part, float volume) {
    mix.resize(std::max(mix.size(), start + part.size()));
    float* out = mix.data() + start;
    for (const float* in = part.data(), *end = in + part.size(); in != end; ++in, ++out) *out += volume * *in;
}

// Counts from step zero so that rounding down doesn't add up: with steps of 0.13 seconds, step 3
// starts at sample 8599, not at three times 2866.
size_t SampleAt(const Score& score, int step) {
    return static_cast<size_t>(step * score.step * kSampleRate);
}

void MixVoice(Samples& mix, const Score& score, const Voice& voice) {
    std::map<std::pair<int, int>, Samples> played;
    // In a loop of 32 steps, a voice of 8 plays at 0, 8, 16 and 24. Its length must be above zero,
    // or this never ends.
    for (int round = 0; round < (score.loops ? score.Length() : 1); round += voice.length) {
        for (const Note& note : voice.notes) {
            Samples& sound = played[{note.semitones, note.length}];
            const double hertz = score.root * std::exp2(note.semitones / 12.0);
            if (sound.empty()) sound = PlayNote(voice.instrument, hertz, note.length * score.step);
            // Off the beat a player is a little softer.
            const double accent = note.start % 2 == 0 ? 1 : 0.8;
            MixInto(mix, SampleAt(score, round + note.start), sound, static_cast<float>(voice.volume * accent));
        }
    }
}

/// Echoes between walls at distances that share no beat, duller at each return.
void AddRoom(Samples& mix, double amount) {
    constexpr float kReflected = 0.72f;
    constexpr float kBrightness = 0.55f;
    mix.resize(mix.size() + kSampleRate);
    const Samples dry = mix;
    for (const size_t delay : {743, 907, 1087, 1301}) {
        Samples echo(dry.size());
        float* const wet = echo.data();
        const float* const source = dry.data();
        float dulled = 0;
        for (size_t i = delay, size = dry.size(); i < size; ++i) {
            // The echo feeds back through a low-pass filter, and as kReflected is below 1, it dies
            // away.
            dulled += kBrightness * (source[i - delay] + wet[i - delay] - dulled);
            wet[i] = kReflected * dulled;
        }
        MixInto(mix, 0, echo, static_cast<float>(amount / 4));
    }
}

// With a length of 100, sample 250 lands on 50. A mix shorter than the loop is padded with
// silence.
void FoldIntoLoop(Samples& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void ScaleTo(Samples& mix, double peak) {
    // Starting above zero keeps silence from dividing by zero.
    float loudest = kAudible;
    for (const float sample : mix) loudest = std::fmax(loudest, std::fabs(sample));
    for (float& sample : mix) sample *= static_cast<float>(peak / loudest);
}

template <class T>
void Append(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

Samples Perform(const Score& score) {
    Samples mix;
    for (const Voice& voice : score.voices) MixVoice(mix, score, voice);
    if (score.room > 0) AddRoom(mix, score.room);
    if (score.loops) FoldIntoLoop(mix, SampleAt(score, score.Length()));
    ScaleTo(mix, score.peak);
    while (!score.loops && !mix.empty() && std::fabs(mix.back()) < kAudible) mix.pop_back();
    return mix;
}

std::string ToWav(const Samples& samples) {
    constexpr uint16_t kPcm = 1, kChannels = 1, kSampleSize = sizeof(int16_t);
    constexpr uint32_t kFormatSize = 16, kRestOfHeader = 36;
    const auto data_size = static_cast<uint32_t>(samples.size() * kSampleSize);

    std::string bytes = "RIFF";
    // This size leaves out the file's first 8 bytes: 1000 samples give 2036.
    Append(bytes, kRestOfHeader + data_size);
    bytes += "WAVEfmt ";
    Append(bytes, kFormatSize);
    Append(bytes, kPcm);
    Append(bytes, kChannels);
    Append<uint32_t>(bytes, kSampleRate);
    Append<uint32_t>(bytes, kSampleRate * kSampleSize);
    Append(bytes, kSampleSize);
    Append<uint16_t>(bytes, 8 * kSampleSize);
    bytes += "data";
    Append(bytes, data_size);
    for (const float sample : samples) Append(bytes, SaturateTo<int16_t>(sample * INT16_MAX));
    return bytes;
}

}  // namespace vesk
