// The activities on the platform's community pages, and the players' chat group.

#include "sandbox/core/accounts.h"
#include "sandbox/core/server.h"
#include "sandbox/core/web.h"
#include "sandbox/feature.h"
#include "shared/protocol/messages/system.h"

namespace vesk::sandbox {
namespace {

struct Activity {
    int32_t id;
    std::string title;
    std::string picture;
    int32_t likes;
};

const Activity kActivities[] = {{1, "晒出你的最强阵容", "招募令", 1286},
                                {2, "煮酒论英雄：谁是第一谋士", "羽扇", 934},
                                {3, "洛阳风物摄影会", "藏宝图", 517},
                                {4, "写给新人的一封信", "文书", 208}};

struct Joined {
    std::set<int32_t> activities;
};

void ListActivities(Player& player) {
    push::活动_Tap_List list;
    for (const Activity& activity : kActivities) {
        const int32_t likes = activity.likes + player.State<Joined>().activities.contains(activity.id);
        list.Activities.push_back(
            {.Id = activity.id, .Title = activity.title, .Sprite = activity.picture, .LikeAmount = likes});
    }
    player.Push(list);
}

/// A client sends no platform identity unless it is signed in to the platform, but a bound account has one too.
bool HasPlatformAccount(const Player& player, const std::string& union_id) {
    const Account* account = FindAccount(player.account_id);
    return !union_id.empty() || (account && account->identities.contains("taptap"));
}

void Join(Player& player, const request::活动_Tap_调用& request) {
    const int32_t id = request.Id;
    const Activity* activity = std::ranges::find(kActivities, id, &Activity::id);
    Require(activity != std::end(kActivities), "这个活动已经结束");
    if (!HasPlatformAccount(player, request.Unionid)) {
        // The account has no identity on the platform yet: the client binds one.
        player.Push(push::Tap_绑定{.Force = false});
        throw Refusal("请先登录或绑定TapTap，再参加社区活动");
    }
    // A bound account whose client is not signed in to the platform signs in, for the activity's page.
    if (request.Unionid.empty()) player.Push(push::Tap_登录{});
    Require(player.State<Joined>().activities.insert(id).second, "你已经参加过这个活动了");
    Toast(player, Format("已参加「{0}」", activity->title));
    ListActivities(player);
    // The activity's own page in the feed.
    player.Push(push::Tap_打开场景入口{.Scene = Format("activity-{0}", id)});
}

/// A post published in the feed is thanked for, and the feed closes once the player has read it.
void HeardFromFeed(Player& player, const request::TapMomentCallback& request) {
    constexpr int32_t kPublished = 10000;
    if (request.Event != kPublished) return;
    player.Push(push::Tap_关闭动态{.Title = "发布成功", .Content = "感谢分享！动态审核通过后，社区的玩家都能看到。"});
}

const Feature community([] {
    OnGet("/news",
          [](const WebRequest&) { return WebAnswer::Text("官方网站：最新公告、版本说明与玩家活动，都在这里。"); });
    OnRequest<request::活动_Tap_List>(ListActivities);
    OnRequest(Join);
    OnRequest(HeardFromFeed);
    AddNpcMenuEntry("荀主簿", "看看官方公告",
                    [](Player& player) { player.Push(push::打开浏览器{.Url = addresses.web + "/news"}); });
    AddNpcMenuEntry("荀主簿", "逛逛周边小店",
                    [](Player& player) { player.Push(push::打开淘宝{.Url = addresses.web + "/shop"}); });
    OnGet("/shop", [](const WebRequest&) { return WebAnswer::Text("周边小店：本服演示，暂无商品。"); });
    // The client forgets why it was last disconnected, now that it is back in.
    OnClientReady([](Player& player) { player.Push(push::重置断开原因{}); });
    OnRequest<request::活动_Tap_游戏打分>([](Player& player) { player.Push(push::Tap_打开评论{}); });
    OnRequest<request::活动_Tap_打开动态>([](Player& player) { player.Push(push::Tap_打开动态{}); });
    OnRequest<request::福利_微信分享成功>([](Player& player) { Toast(player, "感谢分享"); });
    OnRequest<request::申请加入QQ群>([](Player& player) { player.Push(push::打开QQ群{.Key = "sandbox"}); });
});

}  // namespace
}  // namespace vesk::sandbox
