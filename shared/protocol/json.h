#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/time/date_time.h"
#include "shared/model/record.h"

// Records as JSON: a member has its field's name. An enumeration is its number and a date-time is ISO 8601 text.

namespace vesk {

/// Its text names a member, but never quotes the body, which may hold a token.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json_mapping {

using Json = nlohmann::json;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

Json ParseObject(std::string_view text);
std::string Dump(const Json& json);
void Expect(bool holds, std::string_view name, std::string_view expected);
int64_t ReadInteger(const Json& json, std::string_view name, int64_t min, int64_t max);
DateTime ReadDateTime(const Json& json, std::string_view name);

template <class T>
void Read(const Json& json, std::string_view name, T& target) {
    if (json.is_null()) return;
    if constexpr (Record<T>) {
        Expect(json.is_object(), name, "an object");
        ForEachField(target, [&](auto info, auto& field) {
            if (const auto member = json.find(info.name); member != json.end()) Read(*member, info.name, field);
        });
    } else if constexpr (VectorType<T>) {
        Expect(json.is_array(), name, "an array");
        for (const Json& element : json) {
            if (!element.is_null()) Read(element, name, target.emplace_back());
        }
    } else if constexpr (Optional<T>) {
        Read(json, name, target.emplace());
    } else if constexpr (std::same_as<T, std::string>) {
        Expect(json.is_string(), name, "text");
        json.get_to(target);
    } else if constexpr (std::same_as<T, bool>) {
        Expect(json.is_boolean(), name, "true or false");
        json.get_to(target);
    } else if constexpr (std::same_as<T, DateTime>) {
        target = ReadDateTime(json, name);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(json, name, number);
        target = T{number};
    } else {
        static_assert(std::integral<T>);
        target = static_cast<T>(ReadInteger(json, name, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
}

template <class T>
Json Write(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField(value, [&](auto info, const auto& field) { object[info.name] = Write(field); });
        return object;
    } else if constexpr (VectorType<T>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (Optional<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToIso8601();
    } else {
        return value;
    }
}

}  // namespace json_mapping

/// Members that the record lacks are ignored, and those that are missing or null leave their fields as they start.
/// Throws a JsonError if the text is no JSON object, or if a member has the wrong type or is out of range.
template <Record R>
R FromJson(std::string_view text) {
    R record;
    json_mapping::Read(json_mapping::ParseObject(text), "the body", record);
    return record;
}

template <Record R>
std::string ToJson(const R& record) {
    return json_mapping::Dump(json_mapping::Write(record));
}

}  // namespace vesk
