/*
 * Renders short scores through the parser, the performer and the instruments, and measures the
 * samples: pitch, length, loudness, silence and the seam of a loop. No reference recordings are
 * compared, so the bounds leave room for small changes in timbre.
 */
#include <gmock/gmock.h>

#include "tools/sound/mixer.h"

namespace vesk {
namespace {

Samples Play(const std::string& lines) {
    return Perform(ParseScores("sound test\n" + lines, "test").at(0));
}

float Peak(std::span<const float> samples) {
    // The maximum is chosen by magnitude but returned with its sign, so a deepest trough of -0.3
    // needs the outer abs to give 0.3. The samples must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

TEST(Sound, ANoteHasItsPitchAndLengthAndTheScoresLoudness) {
    const Samples sound = Play("root 220\nstep 0.5\npeak 0.25\nvoice Flute 9 1\n0 | 5, -");
    int rises = 0;
    // Each upward crossing of -0.1 is one cycle; silence lies above that level and adds none.
    for (size_t i = 1; i < sound.size(); ++i) rises += sound[i - 1] < -0.1f && sound[i] >= -0.1f;
    EXPECT_NEAR(rises, 330, 20);
    EXPECT_NEAR(sound.size(), 1.55 * kSampleRate, 0.05 * kSampleRate);
    EXPECT_EQ(Peak(std::span(sound).first(kSampleRate / 2)), 0);
    EXPECT_FLOAT_EQ(Peak(sound), 0.25);
}

TEST(Sound, EveryInstrumentStaysFiniteAndEndsInSilence) {
    for (const Instrument instrument : EnumValues<Instrument>()) {
        for (const double hertz : {60, 4000}) {
            const Samples note = PlayNote(instrument, hertz, 0.3);
            // NaN fails this comparison too.
            EXPECT_TRUE(std::ranges::all_of(note, [](float sample) { return std::abs(sample) < 8; }));
            EXPECT_LT(std::abs(note.back()), 0.01 * Peak(note)) << EnumName(instrument) << hertz;
        }
    }
}

TEST(Sound, WhatRingsPastALoopsEndOpensIt) {
    const Samples loop = Play("loop\nstep 0.5\nvoice Gong 1 -1\n0 0 0 1");
    EXPECT_EQ(loop.size(), 2u * kSampleRate);
    EXPECT_GT(Peak(std::span(loop).first(500)), 0.05);
    EXPECT_NEAR(loop.back(), loop.front(), 0.02);
}

TEST(Sound, AMistakeInAScoreIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"voice Flute 1 0\n1 4", "test:3: \"4\""},
        {"voice Organ 1 0", "Organ"},
        {"step -1", "-1"},
        {"1 2", "need a voice"},
        {"loop\nvoice Drum 1 0\n1 1\nvoice Gong 1 0\n1 0 0", "don't fit"}};
    for (const auto& [lines, reason] : cases) {
        EXPECT_THAT([&] { Play(lines); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace vesk
