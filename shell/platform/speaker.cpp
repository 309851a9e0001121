/*
 * Sounds are read from WAV files once, handed to the mixer, and pulled out of it by the device
 * through a stream. The first sound to be played loads the sound library and opens the device;
 * whether that worked is remembered, so later calls don't try again. The game's calls and the
 * device's reads may come from different threads, so the mixer is touched only under `mixing_`.
 */
#include "shell/platform/speaker.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QLibrary>

#include "engine/assets/assets.h"
#include "foundation/files/files.h"
#include "shell/platform/sound_output/sound_output.h"

namespace vesk::shell {
namespace {

/// Enough to ride out a slow frame, and short enough that a tap is heard with it.
constexpr int kBufferMilliseconds = 100;

std::string KeyOf(std::string_view category, std::string_view name) {
    return Format("sound/{0}/{1}.wav", category, name);
}

/// Null, and said why, if libvesk-sound is missing from beside the program.
OpenSoundOutput FindSoundOutput() {
    // `library` going out of scope doesn't unload the file, so the function pointer stays good.
    QLibrary library(QCoreApplication::applicationDirPath() + "/libvesk-sound");
    const auto open = reinterpret_cast<OpenSoundOutput>(library.resolve(kOpenSoundOutput));
    if (!open) LogWarning("the game is silent: {0}", library.errorString().toStdString());
    return open;
}

}  // namespace

/// The mixer as the device reads it: endless, and silent between sounds.
class MixStream final : public QIODevice {
public:
    explicit MixStream(Speaker& speaker) : speaker_(speaker) {}

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int32_t>::max(); }

protected:
    qint64 readData(char* data, qint64 size) override {
        // Whole samples only: a request for 7 bytes gets 3 samples, which is 6 bytes.
        const auto samples = static_cast<size_t>(std::max<qint64>(size, 0)) / sizeof(int16_t);
        std::vector<int16_t> mixed(samples);
        {
            std::lock_guard lock(speaker_.mixing_);
            speaker_.mixer_.Mix(mixed);
        }
        std::memcpy(data, mixed.data(), samples * sizeof(int16_t));
        return static_cast<qint64>(samples * sizeof(int16_t));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Speaker& speaker_;
};

Speaker::Speaker(bool muted, Finder find) : find_(find ? std::move(find) : Finder(Assets::FileOf)) {
    // An answer set in advance keeps `Open` from ever loading the library.
    if (muted) has_device_ = false;
}

// Defined here, where the types that the header only declares are complete.
Speaker::~Speaker() = default;

void Speaker::Play(std::string_view category, std::string_view name) {
    if (effects_volume_ <= 0 || !Open()) return;
    // Loaded before the lock is taken, so that reading a file doesn't hold up the device's thread.
    std::shared_ptr<const SoundClip> clip = Load(KeyOf(category, name));
    std::lock_guard lock(mixing_);
    mixer_.Play(std::move(clip), SoundChannel::Effects);
}

void Speaker::PlayMusic(std::string_view category, std::string_view name) {
    const std::string key = KeyOf(category, name);
    // Music that is already playing goes on rather than starting anew. The key is noted even if no
    // device opens.
    if (std::exchange(music_key_, key) == key || !Open()) return;
    std::shared_ptr<const SoundClip> clip = Load(key);
    std::lock_guard lock(mixing_);
    mixer_.Stop(SoundChannel::Music);
    mixer_.Play(std::move(clip), SoundChannel::Music, /*loop=*/true);
}

void Speaker::StopAll() {
    // Forgotten, so that the same music can be started again.
    music_key_.clear();
    std::lock_guard lock(mixing_);
    mixer_.Stop(SoundChannel::Music);
    mixer_.Stop(SoundChannel::Effects);
}

void Speaker::SetVolume(SoundChannel channel, float volume) {
    if (channel == SoundChannel::Effects) effects_volume_ = volume;
    std::lock_guard lock(mixing_);
    mixer_.SetVolume(channel, volume);
}

std::shared_ptr<const SoundClip> Speaker::Load(const std::string& key) {
    const auto known = clips_.find(key);
    if (known != clips_.end()) return known->second;
    // The entry is made at once, so a sound that is missing or unreadable stays null and isn't
    // looked for again.
    std::shared_ptr<const SoundClip>& clip = clips_[key];
    const std::optional<std::filesystem::path> file = find_(key);
    const std::optional<std::string> bytes = file ? ReadFile(*file) : std::nullopt;
    if (!bytes) {
        LogDebug("there is no sound {0}", key);
    } else if (std::optional<SoundClip> read = ReadWav(*bytes)) {
        clip = std::make_shared<const SoundClip>(std::move(*read));
    } else {
        LogDebug("the sound {0} is no 16-bit mono WAV file at {1} Hz", key, Mixer::kSampleRate);
    }
    return clip;
}

bool Speaker::Open() {
    if (has_device_) return *has_device_;
    has_device_ = false;
    // Looked up once for the whole process, by whichever speaker comes first.
    static const OpenSoundOutput open = FindSoundOutput();
    if (!open) return false;
    stream_ = std::make_unique<MixStream>(*this);
    stream_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    output_.reset(open(*stream_, Mixer::kSampleRate, kBufferMilliseconds));
    has_device_ = output_ != nullptr;
    if (!*has_device_) LogDebug("no sound device plays 16-bit mono at {0} Hz; the game is silent", Mixer::kSampleRate);
    return *has_device_;
}

}  // namespace vesk::shell
