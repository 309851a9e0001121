#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/sound/instruments.h"

namespace vesk {

/// Times are in steps.
struct Note {
    int start = 0;
    int length = 1;
    int semitones = 0;  ///< above the score's root
};

struct Voice {
    Instrument instrument;
    double volume = 1;
    int octave = 0;
    std::vector<Note> notes;
    int length = 0;
};

/// One sound. assets/README.md describes how it is written.
struct Score {
    std::string name;
    double step = 0.1;    ///< seconds
    double root = 293.7;  ///< hertz
    double peak = 0.3;    ///< of full scale
    double room = 0;
    bool loops = false;
    std::vector<Voice> voices;

    /// That of its longest voice.
    int Length() const;
};

/// Throws at the first mistake, naming `file` and the line.
std::vector<Score> ParseScores(std::string_view text, std::string_view file);

}  // namespace vesk
