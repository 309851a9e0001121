#include "shell/platform/speaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include "engine/assets/assets.h"
#include "shell/qt_text.h"

namespace vesk::shell {
namespace {

std::string KeyOf(std::string_view category, std::string_view name) {
    return Format("sound/{0}/{1}.wav", category, name);
}

}  // namespace

Speaker::Speaker(bool muted) {
    if (muted) has_device_ = false;
}

Speaker::~Speaker() = default;

void Speaker::Play(std::string_view category, std::string_view name) {
    if (effects_volume_ == 0) return;
    const auto [entry, is_new] = effects_.try_emplace(KeyOf(category, name));
    if (is_new) entry->second = Load(entry->first);
    if (!entry->second) return;
    entry->second->setVolume(effects_volume_);
    entry->second->play();
}

void Speaker::PlayMusic(std::string_view category, std::string_view name) {
    const std::string key = KeyOf(category, name);
    if (std::exchange(music_key_, key) == key) return;
    music_ = Load(key);
    if (!music_) return;
    music_->setLoopCount(QSoundEffect::Infinite);
    music_->setVolume(music_volume_);
    music_->play();
}

void Speaker::StopMusic() {
    music_.reset();
    music_key_.clear();
}

void Speaker::SetVolume(SoundChannel channel, float volume) {
    (channel == SoundChannel::Music ? music_volume_ : effects_volume_) = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (music_) music_->setVolume(music_volume_);
}

std::unique_ptr<QSoundEffect> Speaker::Load(const std::string& key) {
    const std::optional<std::filesystem::path> file = Assets::FileOf(key);
    if (!file) {
        LogDebug("there is no sound {0}", key);
        return nullptr;
    }
    if (!has_device_) has_device_ = !QMediaDevices::defaultAudioOutput().isNull();
    if (!*has_device_) return nullptr;
    auto sound = std::make_unique<QSoundEffect>();
    sound->setSource(QUrl::fromLocalFile(ToQt(std::filesystem::absolute(*file).string())));
    return sound;
}

}  // namespace vesk::shell
