// TaptapManager's part in the platform's community: the feed, its badge on the dock, and the review page.

#include "client/platform/taptap_manager.h"
#include "client/services/app_store.h"
#include "client/services/community_feed.h"
#include "client/world/hud/dock.h"

namespace vesk {
namespace {

constexpr float kFirstPollSeconds = 5;
constexpr float kPollSeconds = 60;

// The count stays text, and only exactly "0" hides the dot; the old number is then left in place.
// Without a dock the count is dropped until a later poll.
void ShowUnread(const std::string& count) {
    if (!视图_Dock::Instance) return;
    视图_Dock::Instance->内嵌动态红点 = count != "0";
    if (count != "0") 视图_Dock::Instance->内嵌动态数量 = count;
}

void OnFeedEvent(int32_t event, const std::string& message) {
    LogDebug("{0}---{1}", event, message);
    switch (event) {
        case CommunityFeed::kNotificationCount:
            return ShowUnread(message);
        // These events go on to the game server, while the count above stays in the client.
        case CommunityFeed::kPublished:
        case CommunityFeed::kOpened:
        case CommunityFeed::kClosed:
        case CommunityFeed::kSceneEntered:
            return NetworkFactory::Send(request::TapMomentCallback{.Event = event, .Message = message});
    }
}

}  // namespace

void TaptapManager::StartFeed() {
    // Init comes first because it registers the callback through which the polled counts arrive.
    CommunityFeed::Get().Init(Build().TapClientId, OnFeedEvent);
    StartRoutine(CountDown());
}

// Without a profile the dock shows "1" after the first wait, and the feed is not asked. The
// profile is read anew each round, so polling begins within 60 seconds of one appearing.
Routine TaptapManager::CountDown() {
    co_await Seconds(kFirstPollSeconds);
    *TapProfile ? CommunityFeed::Get().FetchNotificationCount() : ShowUnread("1");
    while (true) {
        if (*TapProfile) CommunityFeed::Get().FetchNotificationCount();
        co_await Seconds(kPollSeconds);
    }
}

void TaptapManager::OnTap_打开动态(const push::Tap_打开动态&) {
    CommunityFeed::Get().Open();
    if (!视图_Dock::Instance) return;
    // Cleared at once, without waiting for a new count; the next poll may set it again.
    视图_Dock::Instance->内嵌动态红点 = false;
    视图_Dock::Instance->内嵌动态数量 = "0";
}

void TaptapManager::OnTap_打开场景入口(const push::Tap_打开场景入口& push) {
    LoadTapSceneById(push.Scene);
}

void TaptapManager::LoadTapSceneById(const std::string& scene_id) {
    CommunityFeed::Get().OpenScene(scene_id);
}

void TaptapManager::OnTap_关闭动态(const push::Tap_关闭动态& push) {
    // The question needs both texts; if either is empty, the feed closes without asking.
    if (push.Title.empty() || push.Content.empty()) return CommunityFeed::Get().Close();
    CommunityFeed::Get().CloseAfterAsking(push.Title, push.Content);
}

void TaptapManager::LoadReview() {
    AppStore::Get().OpenReview(Build().TapAppId, [](bool opened) {
        if (opened) LogDebug("打开游戏评论区成功");
    });
}

}  // namespace vesk
