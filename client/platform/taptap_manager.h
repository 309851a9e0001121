/*
 * Declares the component that the rest of the client can reach as a PlatformAccount. Login, bind
 * and review can each start in two ways, through that interface or through a server push, and both
 * ways end in the same method. The last fetched profile is static, so callbacks can store it
 * without an instance.
 */
#pragma once

#include "client/net/game_manager.h"
#include "client/services/platform_account.h"
#include "client/services/platform_sign_in.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

/// Ties the client to the game platform: its sign-in, the real-name check, analytics and the community feed. It lasts
/// for the whole run.
class TaptapManager final : public Component, public PlatformAccount {
public:
    static inline Handle<TaptapManager> Instance;
    static inline Static<std::optional<PlatformProfile>> TapProfile;

    // This reads the stored profile while IsSignedIn asks the platform itself, so between sign-in
    // and the profile's arrival the id is empty although a user may already be signed in.
    std::string Unionid() const override { return *TapProfile ? TapProfile->union_id : ""; }
    bool IsSignedIn() const override { return PlatformSignIn::Get().HasUser(); }
    void StartLoginAsync() override;
    void StartBindAsync(bool force) override;
    void 验证防沉迷() override;
    void Logout() override;
    void LoadReview() override;

    static void SyncProfile();
    /// Opens the feed directly on a scene's page.
    static void LoadTapSceneById(const std::string& scene_id);

private:
    static const LocalGameSettings& Build() { return GameManager::Instance->LocalSettings; }

    void OnCreated() override;
    void OnFirstActivated() override;
    static void StartAnalytics();
    // Static, so that the anti-addiction kit can be given it as a plain function.
    static void OnVerdict(int32_t verdict);
    void PostLogin(const PlatformToken& token);
    void TryPostBind(const PlatformToken& token, bool force);

    // The community feed.
    void StartFeed();
    Routine CountDown();
    void OnTap_打开动态(const push::Tap_打开动态&);
    void OnTap_打开场景入口(const push::Tap_打开场景入口& push);
    void OnTap_关闭动态(const push::Tap_关闭动态& push);

    PushHandler open_feed_{this, &TaptapManager::OnTap_打开动态};
    PushHandler open_scene_{this, &TaptapManager::OnTap_打开场景入口};
    PushHandler close_feed_{this, &TaptapManager::OnTap_关闭动态};
    void OnTap_打开评论(const push::Tap_打开评论&) { LoadReview(); }
    PushHandler review_{this, &TaptapManager::OnTap_打开评论};
    PushHandler sign_in_{this, [this](const push::Tap_登录&) { StartLoginAsync(); }};
    PushHandler bind_{this, [this](const push::Tap_绑定& push) { StartBindAsync(push.Force); }};
};

}  // namespace vesk
