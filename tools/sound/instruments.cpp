/*
 * Synthesizes a note for an instrument at a given pitch. Ring builds its notes from fading sines,
 * and these, like the drum's, last until they have died away, whatever length is asked for; the
 * flute and the wind follow the length. Drum, flute and wind also draw on Hiss, filtered noise
 * from a generator with a fixed seed. Nothing is kept from one note to the next, so equal
 * arguments give equal samples.
 */
#include "tools/sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace vesk {
namespace {

constexpr double kTick = 1.0 / kSampleRate;
constexpr double kTurn = 2 * std::numbers::pi;
/// After this many time constants a sound has fallen by 60 dB.
constexpr double kInaudible = 6.9;

Samples Silence(double seconds) {
    return Samples(static_cast<size_t>(seconds * kSampleRate));
}

/// Hiss around one pitch. It is the same in every build.
class Hiss {
public:
    double Next(double hertz, double width) {
        const double white = 2.0 * random_() / std::minstd_rand::max() - 1;
        // The cap keeps the filter's feedback from running away at high pitches.
        const double step = std::min(kTurn * hertz * kTick, 1.0);
        // `low_` follows `band_`, and the new `low_` feeds back into it. A smaller width damps
        // less and gives a clearer pitch.
        low_ += step * band_;
        band_ += step * (white - low_ - width * band_);
        return band_;
    }

private:
    std::minstd_rand random_;
    double low_ = 0;
    double band_ = 0;
};

/// One of the ways in which a body rings.
struct Mode {
    double ratio;
    double strength;
    double decay;  ///< the time constant, in seconds
};

Samples Ring(double hertz, const std::vector<Mode>& modes, double attack) {
    // Long enough for the slowest mode to fade: a decay of 0.8 s gives 5.52 s.
    Samples note = Silence(kInaudible * std::ranges::max(modes, {}, &Mode::decay).decay);
    for (const Mode& mode : modes) {
        const double angle = kTurn * hertz * mode.ratio * kTick;
        // An angle of pi per sample is the highest pitch that samples can hold; modes above it
        // would fold back as false tones.
        if (angle >= 0.9 * std::numbers::pi) continue;
        // A fading sine, each sample from the two before it.
        const double fade = std::exp(-kTick / mode.decay);
        // Without the fade, the next sample of a sine is 2 cos(angle) times this one, less the one
        // before. The fade enters once for one step and squared for two, so the loop needs no
        // sine.
        const double swing = 2 * fade * std::cos(angle);
        double before = 0;
        double now = mode.strength * std::sin(angle);
        const size_t length = static_cast<size_t>(kInaudible * mode.decay * kSampleRate);
        for (float *sample = note.data(), *end = sample + std::min(length, note.size()); sample != end; ++sample) {
            *sample += static_cast<float>(before);
            const double next = swing * now - fade * fade * before;
            before = now;
            now = next;
        }
    }
    // Ramps up from 0 so that the note doesn't start with a click.
    for (size_t i = 0; i < note.size() && i * kTick < attack; ++i) note[i] *= static_cast<float>(i * kTick / attack);
    return note;
}

/// A stiff string plucked near its end: overtones a little sharp, the higher the sooner gone.
Samples Strings(double hertz) {
    constexpr double kPluckPoint = 0.14;
    const double decay = 0.5 * std::sqrt(220 / hertz);
    std::vector<Mode> modes;
    for (double n = 1; n <= 10; ++n) {
        // The tenth mode lies at 10.2 instead of 10. The sine weakens overtones that have a still
        // point near the pluck: the seventh gets sin(0.98 pi), about 0.06.
        modes.push_back({n * (1 + 0.0002 * n * n),
                         1.2 * std::sin(n * std::numbers::pi * kPluckPoint) / std::pow(n, 1.4),
                         decay / std::pow(n, 0.7)});
    }
    return Ring(hertz, modes, 0.002);
}

/// It slides up into the note, and trembles once the note has stood a while.
Samples Flute(double hertz, double seconds) {
    constexpr double kAttack = 0.06, kRelease = 0.12, kTrembleHertz = 5.2;
    // The release straddles the nominal end: a note of 1 s lasts 1.06 s and starts to fade at 0.94
    // s.
    Samples note = Silence(seconds + kRelease / 2);
    Hiss breath;
    double phase = 0;
    for (size_t i = 0; i < note.size(); ++i) {
        const double time = i * kTick;
        const double tremble = std::min(time * time * 2, 1.0) * std::sin(kTurn * kTrembleHertz * time);
        // The phase is summed step by step because the pitch moves. It starts 2% flat and settles
        // with a time constant of 0.03 s.
        phase += kTurn * hertz * (1 + 0.005 * tremble - 0.02 * std::exp(-time / 0.03)) * kTick;
        const double tone = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        const double swell = std::min(time / kAttack, 1.0) * std::min((note.size() - i) * kTick / kRelease, 1.0);
        note[i] = static_cast<float>(0.5 * swell * (1 + 0.08 * tremble) * (tone + 0.05 * breath.Next(2 * hertz, 0.5)));
    }
    return note;
}

/// A skin whose pitch falls after the blow.
Samples Drum(double hertz) {
    constexpr double kDecay = 0.09;
    Samples note = Silence(kInaudible * kDecay);
    Hiss slap;
    double phase = 0;
    for (size_t i = 0; i < note.size(); ++i) {
        const double time = i * kTick;
        const double blow = std::exp(-time / 0.02);
        // A drum at 100 Hz starts at 180 and drops towards 100 as the blow dies.
        phase += kTurn * hertz * (1 + 0.8 * blow) * kTick;
        const double skin = std::sin(phase) + 0.3 * std::sin(1.59 * phase);
        note[i] = static_cast<float>(std::exp(-time / kDecay) * (skin + 1.2 * blow * slap.Next(8 * hertz, 1)));
    }
    return note;
}

/// A gust, or something swung through the air: it swells and rises, then sinks.
Samples Wind(double hertz, double seconds) {
    Samples note = Silence(seconds);
    Hiss air;
    for (size_t i = 0; i < note.size(); ++i) {
        // The root puts the peak at a quarter of the length, as sqrt(0.25) = 0.5; the pitch goes
        // from 0.5 to 1.5 times `hertz` and back.
        const double arch = std::sin(std::numbers::pi * std::sqrt(i * kTick / seconds));
        note[i] = static_cast<float>(1.5 * arch * arch * air.Next(hertz * (0.5 + arch), 0.6));
    }
    return note;
}

}  // namespace

Samples PlayNote(Instrument instrument, double hertz, double seconds) {
    switch (instrument) {
        case Instrument::Strings:
            return Strings(hertz);
        case Instrument::Flute:
            return Flute(hertz, seconds);
        case Instrument::Drum:
            return Drum(hertz);
        case Instrument::Wind:
            return Wind(hertz, seconds);
        case Instrument::Gong:
            return Ring(hertz,
                        {{1, 0.5, 0.8},
                         {1.012, 0.25, 0.7},
                         {1.51, 0.25, 0.6},
                         {2.02, 0.22, 0.55},
                         {2.74, 0.16, 0.45},
                         {3.43, 0.12, 0.4},
                         {4.61, 0.08, 0.3},
                         {6.27, 0.05, 0.22},
                         {8.9, 0.03, 0.15}},
                        0.012);
        case Instrument::Bell:
            return Ring(hertz, {{1, 0.7, 0.25}, {2.76, 0.18, 0.1}, {5.4, 0.06, 0.04}}, 0.001);
        case Instrument::Block:
            return Ring(hertz, {{1, 0.8, 0.016}, {2.3, 0.3, 0.008}, {4.1, 0.1, 0.004}}, 0.0005);
        case Instrument::Blade:
            // Leaves the switch for the return below, so every path through the function returns a
            // note.
            break;
    }
    return Ring(hertz, {{1, 0.3, 0.07}, {1.47, 0.3, 0.06}, {2.09, 0.25, 0.05}, {2.56, 0.2, 0.04}, {3.71, 0.15, 0.025}},
                0.0005);
}

}  // namespace vesk
