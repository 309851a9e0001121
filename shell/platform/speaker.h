#pragma once

#include <map>
#include <memory>

#include "engine/platform/platform.h"

class QSoundEffect;

namespace vesk::shell {

/// Plays the catalogue's sounds. It opens the sound device for the first of them, and without one it stays silent.
class Speaker final : public Sound {
public:
    explicit Speaker(bool muted);
    ~Speaker() override;

    void Play(std::string_view category, std::string_view name) override;
    void PlayMusic(std::string_view category, std::string_view name) override;
    void StopMusic() override;
    void SetVolume(SoundChannel channel, float volume) override;

private:
    /// Null if there is no such sound or no way to play it.
    std::unique_ptr<QSoundEffect> Load(const std::string& key);

    std::optional<bool> has_device_;
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    std::unique_ptr<QSoundEffect> music_;
    std::string music_key_;
    float effects_volume_ = 1;
    float music_volume_ = 1;
};

}  // namespace vesk::shell
