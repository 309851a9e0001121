/*
 * Keeps the player's sound, effect and crowd choices in `Preferences` and passes the audio ones on
 * to the mixer. A click flips a property, the change reaches `OnPropertyChanged`, and that runs
 * the toggle action which sets the volume, so switches and sliders share one path. The service
 * buttons are independent of this and mostly send a request or call a platform service.
 */
#include "client/startup/system/settings.h"

#include "client/net/game_manager.h"
#include "client/services/platform_account.h"
#include "client/ui/controls/audio_manager.h"
#include "client/ui/notices/toast.h"
#include "engine/assets/assets.h"
#include "engine/platform/preferences.h"

namespace vesk {
namespace {

constexpr const char* kMusicKey = "MusicStatus";
constexpr const char* kSoundKey = "SoundStatus";
constexpr const char* kEffectKey = "EnableEffect";
constexpr const char* kCrowdKey = "MmoBarCount";

constexpr const char* ShareTitle = "群雄并起，邀你共闯三国";
constexpr const char* ShareDesc = "招名将，结兄弟，争天下。我在洛阳城等你。";
constexpr const char* kCannotShare = "未安装微信或者版本不支持";

// A key that was never saved reads as 1, so each switch starts on.
bool IsOn(const char* key) {
    return Preferences::GetInt(key, 1) == 1;
}

void Flip(Property<bool>& setting, const char* key) {
    setting = !setting;
    Preferences::SetInt(key, setting ? 1 : 0);
}

void SetLevel(SoundChannel channel, bool audible, float decibels) {
    if (!AudioManager::Instance) return;
    // Turns decibels into a linear gain: 0 dB gives 1, the middle music level of -12 dB gives
    // about 0.25, and an inaudible channel gets exactly 0.
    AudioManager::Instance->audioMixer.SetVolume(channel, audible ? std::pow(10.0f, decibels / 20) : 0);
}

Routine ReloadWorld() {
    co_await Assets::LoadScene(GameManager::Settings->GetLevel3Name());
    // The old world forgot the choice of character as it ended, and a reconnect needs it.
    GameManager::SelectedPlayerId = HeroIdentity::PlayerId;
}

}  // namespace

// The switches are read before the volumes are set, because both setters consult them. Listening
// comes last, so that these first assignments neither run the toggles nor write the crowd size
// back to the preferences.
void 视图_系统设置::OnStart() {
    StartRoutine(CountDown());
    EnableSound = IsOn(kSoundKey);
    EnableMusic = IsOn(kMusicKey);
    EnableEffect = IsOn(kEffectKey);
    SetMusicVolume(MusicBar);
    SetSoundVolume(SoundBar);
    MmoBar = Preferences::GetFloat(kCrowdKey, kLargestCrowd);
    PropertyChanged.Listen(this, &视图_系统设置::OnPropertyChanged);
}

void 视图_系统设置::OnShowStart() {
    AdminModel = GameManager::AdminModel();
    // The answer replaces `dt_`, which until then counts on from the device's own time; asking at
    // each showing also corrects what `CountDown` has drifted.
    NetworkFactory::Send(request::系统_服务器时间{});
}

Routine 视图_系统设置::CountDown() {
    for (;;) {
        co_await Seconds(1);
        dt_ += std::chrono::seconds(1);
        RemainString = dt_.ToString("yyyy年MM月dd日HH:mm:ss");
    }
}

void 视图_系统设置::OnClickMusic() {
    Flip(EnableMusic, kMusicKey);
}

void 视图_系统设置::OnClickSound() {
    Flip(EnableSound, kSoundKey);
}

void 视图_系统设置::OnClickEffect() {
    Flip(EnableEffect, kEffectKey);
}

void 视图_系统设置::OnPropertyChanged(std::string_view name) {
    if (name == "MusicBar" || name == "SoundBar" || name == "BrightnessBar") {
        LogDebug("{0} change to {1}", name, BoundText(FindMember(name)->Read()));
    }
    // Either the slider or the switch can change what is heard, so both lead to the same action,
    // which reads the two together.
    if (name == "MusicBar" || name == "EnableMusic") ToggleMusic.Execute();
    if (name == "SoundBar" || name == "EnableSound") ToggleSound.Execute();
    if (name == "MmoBar") Preferences::SetFloat(kCrowdKey, MmoBar);
}

void 视图_系统设置::SetMusicVolume(float level) const {
    // The bottom of the slider means silence: at -24 dB the gain would still be about 0.06, so the
    // comparison is strict and the lowest level mutes.
    SetLevel(SoundChannel::Music, EnableMusic && level > 最小音乐, level);
}

void 视图_系统设置::SetSoundVolume(float level) const {
    SetLevel(SoundChannel::Effects, EnableSound && level > 最小音效, level);
}

// Static, so it can't read the sliders; it works out the same midpoints, -12 dB for music and -9
// dB for effects, and takes the switches from the preferences.
void 视图_系统设置::ApplyStartingLevels() {
    constexpr float music = (最小音乐 + 最大音乐) / 2, sound = (最小音效 + 最大音效) / 2;
    SetLevel(SoundChannel::Music, IsOn(kMusicKey) && music > 最小音乐, music);
    SetLevel(SoundChannel::Effects, IsOn(kSoundKey) && sound > 最小音效, sound);
}

void 视图_系统设置::Unstick() {
    NetworkFactory::Send(request::系统_解决卡机{});
    // Run by `GameManager` and not by this screen, which goes with the world that is being
    // replaced.
    GameManager::Run(ReloadWorld());
}

void 视图_系统设置::ClearCache() {
    PlatformAccount::Get().Logout();
    Assets::ClearCache();
    视图_冒泡消息::ShowMessage("操作成功");
}

void 视图_系统设置::LeaveServer() {
    // Set before the request goes out: 视图_网络异常 reads this reason when the disconnect arrives, and
    // goes home only if it finds this value.
    GameManager::DisconnectReason = ClientDisconnectReason::主动退出;
    NetworkFactory::Send(request::强制离线{});
}

void 视图_系统设置::OpenReviews() {
    PlatformAccount::Get().LoadReview();
}

void 视图_系统设置::ShareInvitation() {
    LogDebug("---{0}", GameManager::UserId());
    const std::string url =
        Format("{0}/pages/site/partner-invite?code={1}", GameManager::Settings->InviteServer, GameManager::UserId());
    if (!WechatShare::Get().WeixinShare({url, ShareTitle, ShareDesc}, ShareScene::Friend)) {
        视图_冒泡消息::ShowMessage(kCannotShare);
    }
}

void 视图_系统设置::微信分享图片(const std::filesystem::path& path, ShareScene scene) {
    LogDebug("---微信分享图片");
    if (!WechatShare::Get().WeixinShareImage(path, scene)) 视图_冒泡消息::ShowMessage(kCannotShare);
}

void 视图_系统设置::PlayFeedback() {
    Platform::Get().sound.Play("音效", "受击");
    LogDebug("测试反馈 ok");
}

}  // namespace vesk
