// Rewarded adverts and the privileges that they earn. The server picks the slot and has the client show the advert
// once it is loaded; it credits the advert when the advert network calls back that the video was watched to its end,
// for the player id that the client gave the network, and not when the client says that it was closed. A privilege
// that an advert earned is then claimed from the list, a few times a day. Every third advert of a day finds a crystal,
// which doubles the next privilege claimed.

#include "shared/protocol/messages/adverts.h"

#include <map>
#include <set>

#include "foundation/text/parse.h"
#include "sandbox/core/server.h"
#include "sandbox/core/web.h"
#include "sandbox/feature.h"
#include "sandbox/features/inventory.h"
#include "shared/meta/rows/items.h"
#include "shared/meta/rows/payments.h"

namespace vesk::sandbox {
namespace {

struct Adverts {
    static constexpr auto kSavedAs = "adverts";
    int64_t day = 0;
    int32_t today = 0;
    int32_t total = 0;
    std::map<int32_t, int32_t> used;  ///< today, by privilege
    std::set<int32_t> earned;
    /// The multiplier of the crystal found, while it lasts; 0 for none.
    uint8_t crystal = 0;
    int32_t pending = 0;   ///< the privilege of the advert on its way
    int32_t offers = 0;    ///< counts the adverts offered, so that a late timer knows its own
    bool showing = false;  ///< the client was told to show it
    /// The network's ids of the watches credited, newest last, which it may call back with again; the oldest are
    /// let go.
    std::vector<std::string> watches;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Adverts, day, today, total, used, earned, crystal, watches)
};

/// The watches whose ids are kept, far more than a day's privileges can take.
constexpr size_t kKeptWatches = 100;
constexpr size_t kLongestWatch = 128;

constexpr uint8_t kCrystalMultiple = 2;
/// The adverts of a day that find a crystal: every third.
constexpr int32_t kAdvertsToACrystal = 3;
/// How long the network has, after the advert was closed, to say that it was watched through.
constexpr auto kCallbackPatience = 5s;

int64_t Today() {
    return (DateTime::Today() - DateTime()) / 24h;
}

Adverts& AdvertsOf(Player& player) {
    Adverts& state = player.State<Adverts>();
    if (state.day != Today()) {
        state.day = Today();
        state.today = 0;
        state.used.clear();
    }
    return state;
}

bool UsedUp(Adverts& state, const AdVipObject& privilege) {
    return state.used[privilege.Id] >= privilege.LimitAmount;
}

void SendPrivileges(Player& player) {
    Adverts& state = AdvertsOf(player);
    push::广告特权信息 push{.TodayAmount = state.today, .TotalAmount = state.total};
    for (const auto& privilege : MetaTable<AdVipObject>::ItemList()) {
        if (!privilege->Enable) continue;
        const auto status = state.earned.contains(privilege->Id) ? TotalPayItemStatus::可领取
                            : UsedUp(state, *privilege)          ? TotalPayItemStatus::已领取
                                                                 : TotalPayItemStatus::未达到;
        push.Privileges.push_back(
            {.Id = privilege->Id, .Name = privilege->Name, .Icon = privilege->Icon, .Status = status});
    }
    player.Push(push);
}

void OfferAdvert(Player& player, const AdVipObject& privilege) {
    Adverts& state = AdvertsOf(player);
    state.pending = privilege.Id;
    ++state.offers;
    state.showing = false;
    player.Push(push::福利_加载聚合广告{.UnitId = privilege.RequestAdId});
}

void Watch(Player& player) {
    Adverts& state = AdvertsOf(player);
    for (const auto& privilege : MetaTable<AdVipObject>::ItemList()) {
        if (privilege->Enable && !UsedUp(state, *privilege) && !state.earned.contains(privilege->Id)) {
            return OfferAdvert(player, *privilege);
        }
    }
    Toast(player, "今日的广告特权已用完");
}

void Click(Player& player, const request::福利_广告特权_点击& request) {
    const AdVipObject& privilege = Need(MetaTable<AdVipObject>::ById(request.Id), "没有这项特权");
    Adverts& state = AdvertsOf(player);
    if (!state.earned.erase(privilege.Id)) {
        Require(!UsedUp(state, privilege), "今日次数已用完");
        return OfferAdvert(player, privilege);
    }
    ++state.used[privilege.Id];
    const char* item = privilege.AwardType == "体力"   ? "体力药水"
                       : privilege.AwardType == "银币" ? "大袋银币"
                                                       : "招募令";
    // A crystal doubles this claim, and is used up by it.
    const int32_t amount = std::max<int32_t>(std::exchange(state.crystal, 0), 1);
    if (const auto prop = MetaTable<PropObject>::ByName(item)) Reward(player, {{prop->Id, amount}});
    if (amount > 1) player.Push(push::水晶枯竭{});
    SendPrivileges(player);
}

/// The network said that the player watched the advert that the client was told to show.
void Credit(Player& player) {
    Adverts& state = AdvertsOf(player);
    const auto privilege = MetaTable<AdVipObject>::ById(std::exchange(state.pending, 0));
    if (!privilege) return;
    state.earned.insert(privilege->Id);
    ++state.today;
    ++state.total;
    Toast(player, Format("获得特权：{0}", privilege->Name));
    if (state.today % kAdvertsToACrystal == 0 && state.crystal == 0) {
        state.crystal = kCrystalMultiple;
        player.Push(push::发现水晶{.Multiple = state.crystal});
    }
    SendPrivileges(player);
}

/// The network's reward callback. It answers whether the watch was taken; one that names no advert under way, or a
/// watch taken already, is not.
WebAnswer HearNetwork(const WebRequest& request) {
    const std::string& user = request.Field("user_id");
    const std::string& slot = request.Field("slot_id");
    const std::string& watch = request.Field("trans_id");
    const auto number = Parse<int32_t>(user);
    Player* player = number ? FindPlayer(*number) : nullptr;
    bool under_way = false;
    if (player && !watch.empty() && watch.size() <= kLongestWatch) {
        const Adverts& state = AdvertsOf(*player);
        const auto privilege = MetaTable<AdVipObject>::ById(state.pending);
        under_way = privilege && privilege->RequestAdId == slot && state.showing &&
                    std::ranges::find(state.watches, watch) == state.watches.end();
    }
    if (!under_way) return Json{{"isValid", false}};
    Adverts& state = AdvertsOf(*player);
    state.showing = false;
    state.watches.push_back(watch);
    if (state.watches.size() > kKeptWatches) state.watches.erase(state.watches.begin());
    // The game's connection is the main thread's: the credit goes there.
    After(0ms, [number = *number] {
        if (Player* found = FindPlayer(number)) Credit(*found);
    });
    return Json{{"isValid", true}};
}

/// Closing grants nothing: an advert closed early is forgotten once the network has had time to call back.
void Closed(Player& player, const request::福利_聚合广告关闭&) {
    const Adverts& state = AdvertsOf(player);
    if (!state.showing || state.pending == 0) return;
    player.After(kCallbackPatience, [&player, offer = state.offers] {
        Adverts& later = AdvertsOf(player);
        if (later.offers != offer || later.pending == 0) return;
        later.pending = 0;
        later.showing = false;
        Toast(player, "广告没有看完，没有获得特权");
    });
}

const Feature adverts([] {
    AddClientSetting("LocalGameSettings", "AdvertRewardCallback", addresses.web + "/advert/reward");
    OnGet("/advert/reward", HearNetwork);
    // The dock's privilege button shines while a crystal lasts.
    OnSceneReady([](Player& player) {
        if (const uint8_t crystal = AdvertsOf(player).crystal) player.Push(push::发现水晶{.Multiple = crystal});
    });
    OnRequest<request::福利_广告特权_打开>(SendPrivileges);
    OnRequest<request::福利_请求广告>(Watch);
    OnRequest(Click);
    OnRequest([](Player& player, const request::福利_聚合加载成功&) {
        AdvertsOf(player).showing = true;
        player.Push(push::福利_展示聚合广告{});
    });
    OnRequest([](Player& player, const request::福利_聚合加载失败& request) {
        AdvertsOf(player).pending = 0;
        Toast(player, Format("广告加载失败（{0}）", request.Code));
    });
    OnRequest(Closed);
    OnRequest<request::福利_观看广告进度>([](Player& player) {
        const Adverts& state = AdvertsOf(player);
        player.Push(push::福利_观看广告进度{.Price = 100, .FinishAmount = state.today, .MaxAmount = 10});
    });
    // An advert's reward is the privilege that the network's word earned, claimed from the list: the client's word
    // that one was watched earns nothing more, and the toast says where the reward is.
    OnRequest<request::福利_观看广告奖励>([](Player& player) {
        Toast(player,
              AdvertsOf(player).earned.empty() ? "没有待领取的广告奖励" : "广告的奖励是特权，请到广告特权中领取");
    });
});

}  // namespace
}  // namespace vesk::sandbox
