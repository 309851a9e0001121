/*
 * Checks the WAV reader against files built in memory, and the mixer by pulling a few samples at a
 * time and comparing them with sums worked out by hand. No sound device takes part: time passes
 * only as samples are asked for, so each call carries on where the one before it ended.
 */
#include "shell/platform/mixer.h"

#include <gmock/gmock.h>

namespace vesk::shell {
namespace {

using testing::ElementsAre;

std::shared_ptr<const SoundClip> Clip(std::vector<int16_t> samples) {
    return std::make_shared<const SoundClip>(SoundClip{std::move(samples)});
}

std::vector<int16_t> Next(Mixer& mixer, size_t count) {
    // Filled with -1, so that a sample which the mixer leaves unwritten can't pass for silence.
    std::vector<int16_t> out(count, -1);
    mixer.Mix(out);
    return out;
}

template <typename T>
void Put(std::string& bytes, T value) {
    // Lowest byte first, as WAV wants it, whatever the machine's own order: 16 in four bytes is 10
    // 00 00 00, and the sample -2 is fe ff.
    for (size_t i = 0; i < sizeof(T); ++i) bytes += static_cast<char>(static_cast<uint64_t>(value) >> (8 * i) & 0xff);
}

/// A WAV file as the packer writes it, with the fields that a case changes.
struct Wav {
    uint16_t format = 1, channels = 1, bits = 16;
    uint32_t rate = Mixer::kSampleRate;
    std::vector<int16_t> samples{1, -2, 300};
    std::string before_data;  ///< chunks between the format and the data
    // Added to the size that the data chunk declares, not to its bytes: with 2, three samples
    // declare 8 bytes while 6 follow.
    int32_t data_size_error = 0;

    std::string Bytes() const {
        std::string chunks = "fmt ";
        Put<uint32_t>(chunks, 16);
        Put(chunks, format);
        Put(chunks, channels);
        Put(chunks, rate);
        Put<uint32_t>(chunks, rate * channels * bits / 8);
        Put<uint16_t>(chunks, channels * bits / 8);
        Put(chunks, bits);
        chunks += before_data + "data";
        Put<uint32_t>(chunks, static_cast<uint32_t>(samples.size() * 2 + data_size_error));
        for (const int16_t sample : samples) Put(chunks, sample);
        std::string bytes = "RIFF";
        Put<uint32_t>(bytes, static_cast<uint32_t>(4 + chunks.size()));
        return bytes + "WAVE" + chunks;
    }
};

TEST(Mixer, ReadsThePackersWavFilesAndRefusesOthers) {
    EXPECT_THAT(ReadWav(Wav{}.Bytes()).value().samples, ElementsAre(1, -2, 300));
    // A chunk of another kind, of odd size, is padded and passed over.
    EXPECT_THAT(ReadWav(Wav{.before_data = std::string("LIST\x03\0\0\0abc\0", 12)}.Bytes()).value().samples,
                ElementsAre(1, -2, 300));

    const std::pair<const char*, Wav> refused[] = {{"compressed", {.format = 3}},
                                                   {"stereo", {.channels = 2}},
                                                   {"8-bit", {.bits = 8}},
                                                   {"another rate", {.rate = 44'100}},
                                                   {"data past the end", {.data_size_error = 2}}};
    for (const auto& [what, wav] : refused) EXPECT_FALSE(ReadWav(wav.Bytes())) << what;
    const std::string whole = Wav{}.Bytes();
    // The whole file is 50 bytes. The cuts leave nothing, part of the 12-byte header, a format
    // chunk without its body, a data chunk without its size, and half of the last sample.
    for (const size_t cut : {0ul, 11ul, 20ul, 40ul, whole.size() - 1}) {
        EXPECT_FALSE(ReadWav(std::string_view(whole).substr(0, cut))) << "cut at " << cut;
    }
    EXPECT_FALSE(ReadWav(std::string_view("RIFF\x0c\0\0\0WAVEdata\x02\0\0\0\x01\0", 22))) << "data before its format";
}

TEST(Mixer, EachPlayIsHeardFromTheNextSampleUntilItsEnd) {
    Mixer mixer;
    EXPECT_THAT(Next(mixer, 3), ElementsAre(0, 0, 0));
    const auto clip = Clip({100, 200, 300});
    mixer.Play(clip, SoundChannel::Effects);
    EXPECT_THAT(Next(mixer, 2), ElementsAre(100, 200));
    mixer.Play(clip, SoundChannel::Effects);
    // The second play starts while the first is at its last sample: 300 + 100, then the second
    // goes on alone.
    EXPECT_THAT(Next(mixer, 4), ElementsAre(400, 200, 300, 0));
    EXPECT_EQ(mixer.Playing(), 0u);
    // Far more plays than may sound at once, so a finished one must leave its place free.
    for (int round = 0; round < 1000; ++round) {
        mixer.Play(clip, SoundChannel::Effects);
        ASSERT_THAT(Next(mixer, 4), ElementsAre(100, 200, 300, 0)) << "play " << round;
    }
}

TEST(Mixer, MusicLoopsAtItsVolumeWhileEffectsComeAndGo) {
    Mixer mixer;
    mixer.SetVolume(SoundChannel::Music, 0.5f);
    mixer.Play(Clip({1000, 2000}), SoundChannel::Music, /*loop=*/true);
    mixer.Play(Clip({10}), SoundChannel::Effects);
    // Music at half volume gives 500 and 1000 in turn, and the effect adds its 10 to the first
    // sample only. Five samples end in mid-loop, so the next call begins with the clip's second
    // sample.
    EXPECT_THAT(Next(mixer, 5), ElementsAre(510, 1000, 500, 1000, 500));
    mixer.SetVolume(SoundChannel::Music, 2);
    EXPECT_THAT(Next(mixer, 2), ElementsAre(2000, 1000)) << "a volume above 1 is 1";
    mixer.Play(Clip({10, 10}), SoundChannel::Effects);
    mixer.Stop(SoundChannel::Effects);
    mixer.SetVolume(SoundChannel::Effects, -1);
    mixer.Play(Clip({10, 10}), SoundChannel::Effects);
    // The stopped effect is gone and the new one is silent, as a volume below 0 counts as 0; the
    // music keeps its place in the loop throughout.
    EXPECT_THAT(Next(mixer, 2), ElementsAre(2000, 1000));
    mixer.Stop(SoundChannel::Music);
    EXPECT_THAT(Next(mixer, 2), ElementsAre(0, 0));
}

TEST(Mixer, ALoudCrowdSaturatesAndTheOldestEffectMakesWay) {
    Mixer mixer;
    for (int i = 0; i < 3; ++i) mixer.Play(Clip({30'000, -30'000}), SoundChannel::Effects);
    EXPECT_THAT(Next(mixer, 2), ElementsAre(INT16_MAX, INT16_MIN));

    mixer.Play(Clip({1, 1, 1}), SoundChannel::Music, /*loop=*/true);
    mixer.Play(Clip({1000, 1000, 1000}), SoundChannel::Effects);
    for (size_t i = 1; i < Mixer::kMostEffects; ++i) mixer.Play(Clip({1, 1, 1}), SoundChannel::Effects);
    // The loud effect, 31 effects of 1 and the music's 1 fill every place for effects.
    EXPECT_EQ(Next(mixer, 1)[0], 1000 + 32);
    mixer.Play(Clip({1, 1}), SoundChannel::Effects);
    // The loud effect was the oldest, so its 1000 goes and the newcomer's 1 takes its place. The
    // music began earlier still, but is not counted among the effects.
    EXPECT_EQ(Next(mixer, 1)[0], 1 + 32) << "the first effect gave way, and the music stayed";
}

}  // namespace
}  // namespace vesk::shell
