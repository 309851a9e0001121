#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/platform/platform.h"
#include "shell/platform/mixer.h"

namespace vesk::shell {

class MixStream;
class SoundOutput;

/// Plays the catalogue's sounds through one stream of the sound device, which it opens for the first of them and then
/// keeps: silence flows while nothing plays, so a sound is never held up by a stream that has to start again. Without
/// a device it stays silent.
class Speaker final : public Sound {
public:
    /// Where the file of a sound's key lies, if there is one.
    using Finder = std::function<std::optional<std::filesystem::path>(std::string_view key)>;

    explicit Speaker(bool muted, Finder find = {});
    ~Speaker() override;

    void Play(std::string_view category, std::string_view name) override;
    void PlayMusic(std::string_view category, std::string_view name) override;
    void StopAll() override;
    void SetVolume(SoundChannel channel, float volume) override;

private:
    friend class MixStream;

    /// Null if there is no such sound or no way to play it.
    std::shared_ptr<const SoundClip> Load(const std::string& key);
    bool Open();

    Finder find_;
    std::optional<bool> has_device_;
    std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> clips_;
    std::string music_key_;
    float effects_volume_ = 1;
    /// The device may read from a thread of its own.
    std::mutex mixing_;
    Mixer mixer_;
    std::unique_ptr<MixStream> stream_;
    /// Reads `stream_`, so it goes first.
    std::unique_ptr<SoundOutput> output_;
};

}  // namespace vesk::shell
