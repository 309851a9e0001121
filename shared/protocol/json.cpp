/*
 * Does the parsing, dumping and checking that the mapping templates rely on, with failed
 * expectations thrown by Expect as a JsonError.
 */
#include "shared/protocol/json.h"

#include "foundation/text/format.h"
#include "foundation/text/json.h"

namespace vesk::json_mapping {

Json ParseObject(std::string_view text) {
    Json json = ParseJson(text);
    // Read takes null as nothing to do, so without this check a body of null would pass as a
    // record of defaults.
    Expect(json.is_object(), "the body", "a JSON object");
    return json;
}

std::string Dump(const Json& json) {
    // Invalid UTF-8 is replaced with U+FFFD, where the default handler would throw.
    return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

void Expect(bool holds, std::string_view name, std::string_view expected) {
    if (!holds) throw JsonError(Format("{0} is not {1}", name, expected));
}

int64_t ReadInteger(const Json& json, std::string_view name, int64_t min, int64_t max) {
    Expect(json.is_number_integer(), name, "a whole number");
    const auto number = json.get<int64_t>();
    // An unsigned number too big for int64_t turns negative: 18446744073709551615 becomes -1,
    // which an int32_t field would otherwise accept.
    const bool wrapped = json.is_number_unsigned() && number < 0;
    Expect(!wrapped && number >= min && number <= max, name, "in range");
    return number;
}

DateTime ReadDateTime(const Json& json, std::string_view name) {
    const auto* text = json.get_ptr<const std::string*>();
    const std::optional<DateTime> time = text ? DateTime::Parse(*text) : std::nullopt;
    Expect(time.has_value(), name, "a date");
    return *time;
}

}  // namespace vesk::json_mapping
