#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "foundation/http/http.h"
#include "foundation/text/enum.h"

namespace vesk {

VESK_ENUM(Orientation, uint8_t, Landscape = 0, Portrait = 1);

enum class SoundChannel { Music, Effects };

/// Sounds are named by a category and a name. One that doesn't exist is silent.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void Play(std::string_view category, std::string_view name) = 0;
    /// Loops it in place of the music that was playing. Asking for the same music again changes nothing.
    virtual void PlayMusic(std::string_view category, std::string_view name) = 0;
    /// Stops every sound, the music included.
    virtual void StopAll() = 0;
    /// From 0 (silent) to 1.
    virtual void SetVolume(SoundChannel channel, float volume) = 0;
};

/// The machine that the game runs on, and its window.
class Device {
public:
    virtual ~Device() = default;
    virtual vesk::Orientation Orientation() const = 0;
    /// In the layouts' units: at least 1280×720, or 720×1280.
    virtual Vec2 CanvasSize() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    /// Hands an http or https address to the browser. False for any other, or if nothing took it.
    virtual bool OpenUrl(std::string_view url) = 0;
    /// Saves what the window shows, in the format that the file's extension names.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    virtual void Quit() = 0;
    /// Keeps the display from sleeping while the game runs; nothing where the system offers no such switch.
    virtual void KeepScreenOn() {}
    /// Frees what was loaded for drawing and that nothing shows now; nothing where the renderer keeps no such store.
    virtual void UnloadUnusedAssets() {}
};

/// Protected storage for secrets, such as the access token.
class Credentials {
public:
    virtual ~Credentials() = default;
    /// Empty if there is none.
    virtual std::string Read(std::string_view key) = 0;
    virtual void Write(std::string_view key, std::string_view secret) = 0;
    virtual void Remove(std::string_view key) = 0;
};

/// Sent when the window leaves or regains the foreground.
struct ApplicationPauseMessage {
    bool paused;
};

/// What the running engine was given of the outside. The shell supplies the real things, and tests their own.
struct Platform {
    Sound& sound;
    Device& device;
    Credentials& credentials;
    HttpClient& http;
    /// Where preferences, caches and saved files go.
    std::filesystem::path data_directory;

    /// Throws if no engine is running.
    static Platform& Get();
};

inline bool IsPortrait() {
    return Platform::Get().device.Orientation() == Orientation::Portrait;
}

}  // namespace vesk
