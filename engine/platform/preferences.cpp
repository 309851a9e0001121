/*
 * Holds the preferences in memory as one JSON object and writes the whole file after each real
 * change. Open must come first: it replaces the values, and until then nothing is saved.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/statics.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/text/json.h"

namespace vesk {
namespace {

using Json = nlohmann::json;

Static<std::filesystem::path> path;
Static<Json::object_t> values;

void Save() {
    if (path->empty()) return;
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
    Guarded("saving the preferences",
            [] { WriteFileAtomically(*path, Json(*values).dump(2, ' ', false, Json::error_handler_t::replace)); });
}

Json Get(const std::string& key) {
    const auto found = values->find(key);
    // A missing key gives null, which fails the getters' type checks and so leads to their
    // fallback.
    return found == values->end() ? Json() : found->second;
}

void Set(const std::string& key, Json value) {
    // JSON numbers 1 and 1.0 compare equal, so the kind is compared too. Otherwise the file would
    // keep the integer, and GetFloat would return its fallback after the next Open.
    if (Json old = std::exchange((*values)[key], value);
        old != value || old.is_number_float() != value.is_number_float())
        Save();
}

}  // namespace

void Preferences::Open(std::filesystem::path file) {
    values->clear();
    path = std::move(file);
    RemovePartialWrites(*path);
    const std::optional<std::string> text = ReadFile(*path);
    if (!text) return;
    if (const Json stored = ParseJson(*text); stored.is_object()) {
        values = stored.get<Json::object_t>();
        return;
    }
    // Renamed so that the next save doesn't overwrite it. If that fails, the values still start
    // out empty.
    const std::filesystem::path aside = path->string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(*path, aside, ignored);
    LogWarning("the preferences are damaged, and were set aside as {0}", aside.string());
}

bool Preferences::HasKey(const std::string& key) {
    return values->contains(key);
}

int32_t Preferences::GetInt(const std::string& key, int32_t fallback) {
    const Json value = Get(key);
    // A stored 2.0 is no integer here and gives the fallback.
    return value.is_number_integer() ? value.get<int32_t>() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const Json value = Get(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json value = Get(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int32_t value) {
    Set(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    // Deleting an absent key writes nothing.
    if (values->erase(key) > 0) Save();
}

}  // namespace vesk
