// Rewarded adverts and the privileges that they earn. The server picks the slot, has the client show the advert once
// it is loaded, and credits it when the client reports that the advert it showed was closed. A privilege that an
// advert earned is then claimed from the list, a few times a day.

#include "shared/protocol/messages/adverts.h"

#include <map>
#include <set>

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
    int32_t pending = 0;  ///< the privilege of the advert on its way
    bool showing = false;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Adverts, day, today, total, used, earned)
};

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
    if (const auto prop = MetaTable<PropObject>::ByName(item)) Reward(player, {{prop->Id, 1}});
    SendPrivileges(player);
}

void Closed(Player& player, const request::福利_聚合广告关闭&) {
    Adverts& state = AdvertsOf(player);
    // Only an advert that the client was told to show counts.
    if (!std::exchange(state.showing, false) || state.pending == 0) return;
    const auto privilege = MetaTable<AdVipObject>::ById(std::exchange(state.pending, 0));
    if (!privilege) return;
    state.earned.insert(privilege->Id);
    ++state.today;
    ++state.total;
    Toast(player, Format("获得特权：{0}", privilege->Name));
    SendPrivileges(player);
}

const Feature adverts([] {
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
    OnRequest<request::福利_观看广告奖励>([](Player& player) { Toast(player, "观看广告的奖励已发放"); });
});

}  // namespace
}  // namespace vesk::sandbox
