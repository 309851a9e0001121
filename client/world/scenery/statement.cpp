/*
 * Cuts text into lines and each line into a verb, words, points and options, which callers then
 * ask for by position or name. Points are converted while the line is split, but options stay text
 * until one is read, so a bad option value throws only then. Messages name the verb or the text at
 * fault, and ReadStatements adds the line number.
 */
#include "client/world/scenery/statement.h"

#include "engine/paths/path_grid.h"
#include "foundation/text/format.h"
#include "foundation/text/parse.h"

namespace vesk::scenery {
namespace {

constexpr float kShortestLength = 0.5f;

float ToNumber(std::string_view text) {
    const std::optional<float> number = Parse<float>(text);
    // Text that isn't a number is refused, and so is a number beyond the path grid's longest side
    // in either direction.
    if (!number || std::abs(*number) > PathGrid::kLongestSide) throw std::runtime_error(Format("bad number {0}", text));
    return *number;
}

Vec2 ToPair(std::string_view text) {
    const std::vector<std::string_view> halves = Split(text, ",");
    if (halves.size() != 2) throw std::runtime_error(Format("bad pair {0}", text));
    return {ToNumber(halves[0]), ToNumber(halves[1])};
}

}  // namespace

Statement::Statement(std::string_view line) {
    // The first colon ends the tokens, so the free text may hold spaces, commas and equals signs.
    // `put post 3,4 scale=2: Mind the step` gives the word `post`, one point, one option and the
    // text `Mind the step`.
    const size_t colon = line.find(':');
    if (colon != line.npos) Text = Trim(line.substr(colon + 1));
    for (const std::string_view token : Split(line.substr(0, colon), " ")) {
        if (token.empty()) continue;
        if (Verb.empty()) {
            Verb = token;
        } else if (const size_t equals = token.find('='); equals != token.npos) {
            // Tested before the comma, so that `from=1,2` is an option for `Pair` to read and not
            // a point. If an option is repeated, the first one stays.
            options_.emplace(token.substr(0, equals), token.substr(equals + 1));
        } else if (Contains(token, ",")) {
            points_.push_back(ToPair(token));
        } else {
            Words.emplace_back(token);
        }
    }
}

const std::string& Statement::Word(size_t index) const {
    if (index >= Words.size()) throw std::runtime_error(Format("{0} needs another word", Verb));
    return Words[index];
}

bool Statement::Has(std::string_view word_or_option) const {
    return options_.contains(word_or_option) || std::ranges::count(Words, word_or_option) > 0;
}

// Returns all the points, which may be more than `least`.
const std::vector<Vec2>& Statement::Points(size_t least) const {
    if (points_.size() < least) throw std::runtime_error(Format("{0} needs {1} points", Verb, least));
    return points_;
}

float Statement::Number(const std::string& option, float otherwise) const {
    return options_.contains(option) ? ToNumber(options_.at(option)) : otherwise;
}

float Statement::Length(const std::string& option) const {
    // An absent option counts as 0 and so fails the same test as one that is too small or
    // negative.
    const float length = Number(option, 0);
    if (length < kShortestLength)
        throw std::runtime_error(Format("{0} needs {1} of at least {2}", Verb, option, kShortestLength));
    return length;
}

Vec2 Statement::Pair(const std::string& option) const {
    return options_.contains(option) ? ToPair(options_.at(option)) : Vec2(0);
}

void ReadStatements(std::string_view text, const std::function<void(const Statement&)>& take) {
    int number = 0;
    for (std::string_view line : Split(text, "\n")) {
        // Blank lines and comments are counted too, so the number matches the text as written.
        ++number;
        line = Trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            // The statement is built inside the `try`, so its own errors get the line number as
            // well. It lives only for this call, and `take` must copy what it wants to keep.
            take(Statement(line));
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("line {0}: {1}", number, error.what()));
        }
    }
}

}  // namespace vesk::scenery
