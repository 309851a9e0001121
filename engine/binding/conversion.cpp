/*
 * Turns floats and bound values into doubles.
 */
#include "engine/binding/conversion.h"

namespace vesk {

double WidenAsWritten(float value) {
    char text[32];
    // Goes through the shortest text that reads back as the same float, where a plain cast of 0.1f
    // would give about 0.10000000149.
    return Parse<double>({text, std::to_chars(text, std::end(text), value).ptr}).value_or(0);
}

std::optional<double> BoundNumber(const BoundValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* number = std::get_if<int64_t>(&value)) return static_cast<double>(*number);
    if (const auto* number = std::get_if<double>(&value)) return *number;
    if (const auto* text = std::get_if<std::string>(&value)) return Parse<double>(*text);
    return std::nullopt;
}

}  // namespace vesk
