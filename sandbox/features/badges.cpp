// The red dots: those that features light, and those of promotions, which stay until clicked that day.

#include "sandbox/features/badges.h"

#include "sandbox/feature.h"
#include "shared/protocol/messages/badges.h"

namespace vesk::sandbox {
namespace {

// One dock button's dot: the push code that names it, how to send it, and the test of whether it
// is due.
struct ButtonDot {
    PushCode code;
    void (*light)(Player&);
    Waiting waiting;
};

// Built at the first call, so another source file can register a dot during static initialization,
// whichever of the two is initialized first.
std::vector<ButtonDot>& ButtonDots() {
    static std::vector<ButtonDot> dots;
    return dots;
}

// A badge stays in `lit` until SetBadge clears it. `clicked_on` keeps just the latest day per
// promotion.
struct Badges {
    std::set<RedTypeCode> lit;
    std::map<RedAlertType, DateTime> clicked_on;
};

void SendClickedToday(Player& player) {
    std::vector<RedAlertType> clicked;
    // A click from an earlier day stays in the map but no longer matches today, so that promotion
    // drops out of the list without any cleaning up.
    for (const auto& [promotion, day] : player.State<Badges>().clicked_on) {
        if (day == DateTime::Today()) clicked.push_back(promotion);
    }
    player.Push(push::红点_今日已点击列表{.Clicked = std::move(clicked)});
}

const Feature badges([] {
    OnRequest([](Player& player, const request::红点_点击红点& request) {
        player.State<Badges>().clicked_on[request.Promotion] = DateTime::Today();
        SendClickedToday(player);
    });
    OnSceneReady([](Player& player) {
        for (const RedTypeCode badge : player.State<Badges>().lit) player.Push(push::红点_启用{.Badge = badge});
        SendClickedToday(player);
        for (const ButtonDot& dot : ButtonDots()) {
            if (dot.waiting(player)) dot.light(player);
        }
    });
});

}  // namespace

void SetBadge(Player& player, RedTypeCode badge, bool lit) {
    std::set<RedTypeCode>& all_lit = player.State<Badges>().lit;
    if (lit) all_lit.insert(badge);
    if (!lit) all_lit.erase(badge);
    // The push goes out even if the badge was already in that state.
    if (lit) {
        player.Push(push::红点_启用{.Badge = badge});
    } else {
        player.Push(push::红点_隐藏{.Badge = badge});
    }
}

}  // namespace vesk::sandbox

namespace vesk::sandbox {

void AddButtonDot(PushCode dot, void (*light)(Player&), Waiting waiting) {
    ButtonDots().push_back({dot, light, std::move(waiting)});
}

void RefreshButtonDot(Player& player, PushCode dot) {
    for (const ButtonDot& each : ButtonDots()) {
        // This can only light a dot: when nothing waits, nothing is sent.
        if (each.code == dot && each.waiting(player)) each.light(player);
    }
}

}  // namespace vesk::sandbox
