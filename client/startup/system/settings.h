#pragma once

#include "client/services/wechat_share.h"
#include "client/startup/system/tap_binder.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/screen.h"
#include "shared/model/value_types.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

/// The settings: sound, effects and the size of the crowd, the server's clock, and a row of service buttons.
class 视图_系统设置 final : public BaseViewModel<视图_系统设置> {
public:
    Property<bool> EnableMusic{this, "EnableMusic"};
    Property<bool> EnableSound{this, "EnableSound"};
    /// While it is off, battles leave out the effects of skills.
    Property<bool> EnableEffect{this, "EnableEffect"};
    Command ClickMusicCommand{this, "ClickMusicCommand", &视图_系统设置::OnClickMusic};
    Command ClickSoundCommand{this, "ClickSoundCommand", &视图_系统设置::OnClickSound};
    Command ClickEffectCommand{this, "ClickEffectCommand", &视图_系统设置::OnClickEffect};
    Action ToggleMusic{this, "ToggleMusic", [this] { SetMusicVolume(MusicBar); }};
    Action ToggleSound{this, "ToggleSound", [this] { SetSoundVolume(SoundBar); }};

    // Levels in decibels. Every run starts them in the middle.
    Property<float> MusicMin{this, "MusicMin", 最小音乐}, MusicMax{this, "MusicMax", 最大音乐};
    Property<float> MusicBar{this, "MusicBar", (最小音乐 + 最大音乐) / 2};
    Property<float> SoundMin{this, "SoundMin", 最小音效}, SoundMax{this, "SoundMax", 最大音效};
    Property<float> SoundBar{this, "SoundBar", (最小音效 + 最大音效) / 2};
    /// Nothing applies the brightness, so the layout doesn't offer it.
    Property<float> BrightnessMin{this, "BrightnessMin", 0}, BrightnessMax{this, "BrightnessMax", 1};
    Property<float> BrightnessBar{this, "BrightnessBar", 0.5f};
    /// How many other players the map shows.
    Property<float> MmoMin{this, "MmoMin", 0}, MmoMax{this, "MmoMax", kLargestCrowd};
    Property<float> MmoBar{this, "MmoBar", kLargestCrowd};

    /// The server's clock.
    Property<std::string> RemainString{this, "RemainString"};
    Property<bool> AdminModel{this, "AdminModel"};

    /// Has the server free the hero, and loads the world afresh.
    Action 解决卡机{this, "解决卡机", Unstick};
    Action 检查更新{this, "检查更新", [] { NetworkFactory::Send(request::渠道版客户端_检查更新{}); }};
    Action 清空缓存{this, "清空缓存", ClearCache};
    Action 测试断开{this, "测试断开", LeaveServer};
    Action 打开评论区{this, "打开评论区", OpenReviews};
    Action 微信分享网页{this, "微信分享网页", ShareInvitation};
    Action 测试反馈{this, "测试反馈", PlayFeedback};
    Action 测试充值{this, "测试充值", [] {}};
    Button 升级正式版{this, "升级正式版"};
    Button 绑定TapTap{this, "绑定TapTap"};
    TapBinder Binder{绑定TapTap, /*强制绑定=*/true};

    static void 微信分享图片(const std::filesystem::path& path, ShareScene scene);
    /// The levels that the screen starts with, given to the mixer before it exists, so that the launch and sign-in
    /// screens sound as the world will.
    static void ApplyStartingLevels();

private:
    static constexpr float 最小音乐 = -24, 最大音乐 = 0;
    static constexpr float 最小音效 = -18, 最大音效 = 0;
    static constexpr float kLargestCrowd = 20;

    void OnStart() override;
    void OnShowStart() override;
    void On系统_服务器时间(const push::系统_服务器时间& push) { dt_ = push.Time; }
    Routine CountDown();

    void OnClickMusic();
    void OnClickSound();
    void OnClickEffect();
    void OnPropertyChanged(std::string_view name);
    void SetMusicVolume(float level) const;
    void SetSoundVolume(float level) const;

    static void Unstick();
    static void ClearCache();
    static void LeaveServer();
    static void OpenReviews();
    static void ShareInvitation();
    static void PlayFeedback();

    DateTime dt_ = DateTime::Now();
    GraphNodeLoader upgrade_{升级正式版, "其他", "升级正式版"};
    PushHandler time_{this, &视图_系统设置::On系统_服务器时间};
    PushHandler forced_offline_{this, [](const push::强制离线&) {}};
};

}  // namespace vesk
