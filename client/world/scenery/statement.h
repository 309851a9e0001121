#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace vesk::scenery {

/// One line of a map or of the legend: a verb, then words, points (`3,4`) and options (`size=2`) in any order, then
/// perhaps a colon and free text. Asking for what it lacks throws.
class Statement {
public:
    explicit Statement(std::string_view line);

    std::string Verb;
    std::vector<std::string> Words;
    std::string Text;

    const std::string& Word(size_t index) const;
    bool Has(std::string_view word_or_option) const;
    const std::vector<Vec2>& Points(size_t least) const;
    float Number(const std::string& option, float otherwise) const;
    /// A number that must be there, and not so small that a map would fill with what it spaces out.
    float Length(const std::string& option) const;
    /// Zero if it is absent.
    Vec2 Pair(const std::string& option) const;

private:
    std::vector<Vec2> points_;
    std::map<std::string, std::string, std::less<>> options_;
};

/// Skips blank lines and comments. What `take` throws is thrown again with the number of the line.
void ReadStatements(std::string_view text, const std::function<void(const Statement&)>& take);

}  // namespace vesk::scenery
