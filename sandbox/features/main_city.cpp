// The main city of the upright game: the time spent away, which earns a reward up to a cap, and the story task that
// leads to the first dungeon.

#include <algorithm>

#include "sandbox/feature.h"
#include "shared/codes/item_codes.h"
#include "shared/protocol/messages/dungeons.h"
#include "shared/protocol/messages/tasks.h"

namespace vesk::sandbox {
namespace {

constexpr int32_t kCapSeconds = 8 * 3600;
/// A ready-made character has been away this long when it first comes.
constexpr int32_t kFirstAbsence = 3 * 3600 + 25 * 60;
constexpr int32_t kSilverPerMinute = 5;
constexpr uint8_t kStoryTask = 1;

struct Absence {
    static constexpr auto kSavedAs = "offline";
    /// Milliseconds since the start of the calendar when the reward was last collected; 0 before the first visit.
    int64_t collected = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Absence, collected)
};

int64_t NowMilliseconds() {
    return (DateTime::Now() - DateTime()).count();
}

int32_t SecondsAway(Player& player) {
    Absence& absence = player.State<Absence>();
    if (absence.collected == 0) absence.collected = NowMilliseconds() - int64_t{kFirstAbsence} * 1000;
    return static_cast<int32_t>(std::clamp<int64_t>((NowMilliseconds() - absence.collected) / 1000, 0, kCapSeconds));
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
    player.State<Absence>().collected = NowMilliseconds();
    Toast(player, "领取离线奖励：银币×" + std::to_string(silver));
    SendAbsence(player);
}

const Feature main_city([] {
    OnRequest<request::主城就绪>(Ready);
    OnRequest<request::福利_领取离线时长奖励>(Collect);
});

}  // namespace
}  // namespace vesk::sandbox
