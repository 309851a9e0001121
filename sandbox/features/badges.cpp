// The red dots: those that features light, and those of promotions, which stay until clicked that day.

#include "sandbox/features/badges.h"

#include "sandbox/feature.h"

namespace vesk::sandbox {
namespace {

struct Badges {
    std::set<RedTypeCode> lit;
    std::map<RedAlertType, DateTime> clicked_on;
};

void SendClickedToday(Player& player) {
    std::vector<RedAlertType> clicked;
    for (const auto& [promotion, day] : player.State<Badges>().clicked_on) {
        if (day == DateTime::Today()) clicked.push_back(promotion);
    }
    player.Push(SubEventCode::红点_今日已点击列表, {{1, clicked}});
}

const Feature badges([] {
    OnRequest(OperationEventCode::红点_点击红点, [](Player& player, RedAlertType promotion) {
        player.State<Badges>().clicked_on[promotion] = DateTime::Today();
        SendClickedToday(player);
    });
    OnSceneReady([](Player& player) {
        for (const RedTypeCode badge : player.State<Badges>().lit) player.Push(SubEventCode::红点_启用, {{1, badge}});
        SendClickedToday(player);
    });
});

}  // namespace

void SetBadge(Player& player, RedTypeCode badge, bool lit) {
    std::set<RedTypeCode>& all_lit = player.State<Badges>().lit;
    if (lit) all_lit.insert(badge);
    if (!lit) all_lit.erase(badge);
    player.Push(lit ? SubEventCode::红点_启用 : SubEventCode::红点_隐藏, {{1, badge}});
}

}  // namespace vesk::sandbox
