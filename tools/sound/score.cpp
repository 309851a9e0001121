/*
 * Reads scores from text, line by line. A line either starts a sound, changes the latest one, adds
 * a voice to it or continues the notes of its latest voice, so the order of lines matters.
 * Mistakes are thrown without a position, which ParseScores adds. Lengths are checked only after
 * the last line, since a later voice can still lengthen a loop.
 */
#include "tools/sound/score.h"

#include <algorithm>
#include <map>

#include "foundation/text/format.h"
#include "foundation/text/parse.h"

namespace vesk {
namespace {

using Words = std::vector<std::string_view>;

constexpr int kOctave = 12;
const std::map<char, int> kPentatonic{{'1', 0}, {'2', 2}, {'3', 4}, {'5', 7}, {'6', 9}};
const std::map<std::string_view, double Score::*> kSettings{
    {"step", &Score::step}, {"root", &Score::root}, {"peak", &Score::peak}, {"room", &Score::room}};

template <class T>
T Required(std::optional<T> value, std::string_view word) {
    if (!value) throw std::runtime_error(Format("\"{0}\" makes no sense here", word));
    return *value;
}

// An empty optional compares as less than zero, so a word that is no number fails just as zero and
// negative numbers do.
double Amount(std::string_view word) {
    const std::optional<double> number = Parse<double>(word);
    return Required(number > 0 ? number : std::nullopt, word);
}

// Each ' raises the degree by an octave and each comma lowers it: "6," is 9 - 12 = -3. The word
// must not be empty.
std::optional<int> Semitones(std::string_view word) {
    const auto degree = kPentatonic.find(word.front());
    if (degree == kPentatonic.end() || word.find_first_not_of("',", 1) != word.npos) return std::nullopt;
    return degree->second + kOctave * (std::ranges::count(word, '\'') - std::ranges::count(word, ','));
}

// The voice's length is also the step where the next word goes, so notes carry on across lines. "1
// - 0 5" gives a note of 2 steps at 0, a rest, a note at 3 and a length of 4.
void AddNotes(Voice& voice, const Words& words) {
    for (const std::string_view word : words) {
        if (word == "|") continue;
        if (word == "-") {
            Note* last = voice.notes.empty() ? nullptr : &voice.notes.back();
            // After a rest the last note no longer ends here, so a dash only takes up a step.
            if (last && last->start + last->length == voice.length) ++last->length;
        } else if (word != "0") {
            voice.notes.push_back({voice.length, 1, Required(Semitones(word), word) + kOctave * voice.octave});
        }
        ++voice.length;
    }
}

void ReadLine(std::vector<Score>& scores, const Words& words) {
    const std::string_view first = words.front();
    if (first == "sound" && words.size() == 2) {
        scores.push_back({std::string(words[1])});
        return;
    }
    if (scores.empty()) throw std::runtime_error("a score starts with \"sound\" and a name");
    Score& score = scores.back();

    if (first == "loop") {
        score.loops = true;
    } else if (kSettings.contains(first) && words.size() == 2) {
        score.*kSettings.at(first) = Amount(words[1]);
    } else if (first == "voice" && words.size() == 4) {
        score.voices.push_back({Required(ParseEnum<Instrument>(words[1]), words[1]), Amount(words[2]),
                                Required(Parse<int8_t>(words[3]), words[3])});
    } else if (score.voices.empty()) {
        throw std::runtime_error("notes need a voice");
    } else {
        // A setting with the wrong number of words also ends up here and is refused as a note.
        AddNotes(score.voices.back(), words);
    }
}

/// The voices of a loop repeat, so one that doesn't fit it has a step too many or too few.
void CheckLengths(const Score& score, std::string_view file) {
    for (const Voice& voice : score.voices) {
        // A voice of 8 steps fits a loop of 32, one of 12 doesn't. Testing for zero first protects
        // the remainder, and MixVoice needs it to advance.
        if (voice.length > 0 && (!score.loops || score.Length() % voice.length == 0)) continue;
        throw std::runtime_error(Format("{0}: in {1}, {2} steps of {3} don't fit {4}", file, score.name, voice.length,
                                        voice.instrument, score.Length()));
    }
}

}  // namespace

int Score::Length() const {
    return voices.empty() ? 0 : std::ranges::max(voices, {}, &Voice::length).length;
}

std::vector<Score> ParseScores(std::string_view text, std::string_view file) {
    std::vector<Score> scores;
    int number = 0;
    for (const std::string_view line : Split(text, "\n")) {
        ++number;
        Words words = Split(Trim(line.substr(0, line.find('#'))), " ");
        // ReadLine and Semitones look at the front of what they get, so nothing empty may reach
        // them.
        std::erase(words, "");
        try {
            if (!words.empty()) ReadLine(scores, words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(Format("{0}:{1}: {2}", file, number, error.what()));
        }
    }
    for (const Score& score : scores) CheckLengths(score, file);
    return scores;
}

}  // namespace vesk
