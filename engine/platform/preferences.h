#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace vesk {

/// Small values that last between runs. Every change is saved at once. Secrets belong in `Credentials`.
/// A key that is missing, or that holds another kind of value, gives the fallback.
class Preferences {
public:
    /// A damaged file is set aside, and the game starts afresh.
    static void Open(std::filesystem::path file);

    static bool HasKey(const std::string& key);
    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
};

}  // namespace vesk
