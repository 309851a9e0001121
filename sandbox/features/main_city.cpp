// The main city of the upright game: the time spent away, which earns a reward up to a cap (its button's dot says
// that one waits), and the story task that leads to the first dungeon.

#include <algorithm>

#include "sandbox/feature.h"
#include "sandbox/features/badges.h"
#include "shared/codes/item_codes.h"
#include "shared/protocol/messages/dungeons.h"
#include "shared/protocol/messages/hud.h"
#include "shared/protocol/messages/tasks.h"

namespace vesk::sandbox {
namespace {

constexpr int32_t kCapSeconds = 8 * 3600;
constexpr int32_t kSilverPerMinute = 5;
constexpr uint8_t kStoryTask = 1;

/// The time that the character has spent away from the game since it last collected, counted from when it left (a
/// character that has never played, from its creation) to when it came back.
struct Absence {
    static constexpr auto kSavedAs = "offline";
    /// Milliseconds away that have not been collected yet.
    int64_t away = 0;
    /// Milliseconds since the start of the calendar up to which the time away has been counted; 0 for never.
    int64_t counted = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Absence, away, counted)
};

int64_t MillisecondsOf(DateTime time) {
    return (time - DateTime()).count();
}

/// On entering: the time since the last count was spent away.
void CountAbsence(Player& player) {
    Absence& absence = player.State<Absence>();
    const int64_t now = MillisecondsOf(DateTime::Now());
    const int64_t since = absence.counted != 0 ? absence.counted : MillisecondsOf(player.created);
    absence.away =
        std::clamp<int64_t>(absence.away + std::max<int64_t>(now - since, 0), 0, int64_t{kCapSeconds} * 1000);
    absence.counted = now;
}

int32_t SecondsAway(Player& player) {
    return static_cast<int32_t>(player.State<Absence>().away / 1000);
}

bool RewardWaits(Player& player) {
    return SecondsAway(player) >= 60;
}

void SendAbsence(Player& player) {
    player.Push(push::角色_离线时长{.Seconds = SecondsAway(player), .MaxSeconds = kCapSeconds});
}

void Ready(Player& player) {
    SendAbsence(player);
    player.Push(push::TaskBarAdd{.Id = kStoryTask,
                                 .Title = "剧情：黄巾之乱",
                                 .Content = "黄巾渠帅聚众作乱，洛阳告急。前往副本，攻破黄巾大营。",
                                 .ActivityName = "黄巾之乱"});
}

void Collect(Player& player) {
    const int32_t seconds = SecondsAway(player);
    Require(seconds >= 60, "离线时间不足一分钟，暂无奖励");
    const int32_t silver = seconds / 60 * kSilverPerMinute;
    GiveItem(player, static_cast<int16_t>(PropType::银币), silver);
    GiveExperience(player, seconds / 60);
    player.State<Absence>().away = 0;
    Toast(player, "领取离线奖励：银币×" + std::to_string(silver));
    SendAbsence(player);
}

const Feature main_city([] {
    OnEnter(CountAbsence);
    OnLeave([](Player& player) { player.State<Absence>().counted = MillisecondsOf(DateTime::Now()); });
    AddButtonDot<push::红点_主城按钮>(RewardWaits);
    OnRequest<request::主城就绪>(Ready);
    OnRequest<request::福利_领取离线时长奖励>(Collect);
});

}  // namespace
}  // namespace vesk::sandbox
