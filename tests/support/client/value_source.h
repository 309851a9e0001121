#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "foundation/wire/value.h"

namespace vesk::test {

/// Draws values of every type that travels. The same seed draws the same values.
class ValueSource {
public:
    /// Extreme values are the ends of each range, NaN, and long or hostile text. The others are small, so that they
    /// name rows of the sample tables and things that earlier pushes made.
    bool extreme = false;

    explicit ValueSource(uint32_t seed) : random_(seed) {}

    /// The names that `Value::Type()` gives them; not lists, tables or maps.
    static const std::vector<std::string_view>& TypeNames();
    /// Null for any other name.
    Value Draw(std::string_view type_name);

    size_t Below(size_t count) { return random_() % count; }
    template <class Range>
    auto OneOf(const Range& choices) {
        return *std::next(std::begin(choices), Below(std::size(choices)));
    }

private:
    std::mt19937 random_;
};

}  // namespace vesk::test
