/*
 * Puts local classes behind five service interfaces, so game code calls them as it would the real
 * services. Each class inherits both its interface and StandIn; both bases must stay public, since
 * StandInFor casts from the one to the other to reach Calls and Failing. Methods that only log are
 * written here, and those that answer or keep state are in the source file.
 */
#pragma once

#include "client/platform/stand_ins/stand_in.h"
#include "client/services/analytics.h"
#include "client/services/anti_addiction.h"
#include "client/services/app_store.h"
#include "client/services/community_feed.h"
#include "client/services/platform_sign_in.h"
#include "foundation/text/format.h"

// The stand-ins for the game platform's services.

namespace vesk {

/// Knows one user for each installation, who stays signed in between runs. A failing sign-in counts as cancelled.
class SignInStandIn final : public PlatformSignIn, public StandIn {
public:
    void Init(const std::string& client_id) override { Record("Init " + client_id); }
    void SignIn(std::function<void(const PlatformToken&)> done, Failure failed) override;
    bool HasUser() const override;
    void FetchProfile(std::function<void(const PlatformProfile&)> done, Failure failed) override;
    void SignOut() override;
};

/// Checks nobody, and says so.
class AntiAddictionStandIn final : public AntiAddiction, public StandIn {
public:
    // Handed to on_verdict by the next StartCheck that works; while Failing is set, on_error is
    // called instead.
    int32_t Verdict = kMayPlay;

    void Init(Options options) override;
    void StartCheck(bool platform_account, const std::string& user) override;
    void EnterGame() override { Record("EnterGame"); }
    void LeaveGame() override { Record("LeaveGame"); }
    void Logout() override { Record("Logout"); }

private:
    // Filled by Init and read by StartCheck, which answers through the callbacks in it.
    Options options_{};
};

// Only logs: no method uses the result of Record, so Failing changes nothing here.
class AnalyticsStandIn final : public Analytics, public StandIn {
public:
    void Start(const Options& options) override;
    void CollectAdvertiserId(bool collect) override;
    void SetUser(const std::string& user_id) override { Record("SetUser " + user_id); }
    void SetLevel(int32_t level) override;
};

// Raises two kinds of event, a notification count and an opened page. Publishing and closing raise
// none.
class CommunityFeedStandIn final : public CommunityFeed, public StandIn {
public:
    // Nothing in this class changes it, so opening the feed does not mark anything as read.
    int32_t Unread = 0;

    void Init(const std::string& client_id, Callback callback) override;
    void Open() override { Show("Open"); }
    void OpenIn(Orientation orientation) override { Show(Format("OpenIn {0}", static_cast<int32_t>(orientation))); }
    void OpenScene(const std::string& scene_id) override { Show("OpenScene " + scene_id); }
    /// Posts nothing: the player is told what would have been posted.
    bool Publish(Orientation orientation, const std::vector<std::filesystem::path>& images,
                 const std::string& text) override;
    void FetchNotificationCount() override;
    void Close() override { Record("Close"); }
    void CloseAfterAsking(const std::string& title, const std::string& content) override;

private:
    void Show(std::string call);
    // Queues the event for the callback from Init.
    void Raise(Event event, std::string message);

    Callback callback_;
};

// OpenReview reports its outcome through done, with false while failing, whereas UpdateGame gives
// the caller no result.
class AppStoreStandIn final : public AppStore, public StandIn {
public:
    void UpdateGame(std::string_view app_id, std::string_view fallback_url) override;
    void OpenReview(std::string_view app_id, std::function<void(bool opened)> done) override;
};

}  // namespace vesk
