// The list of activities, the activity score that joining them earns (each once a day) and its five rewards. An
// activity that opens at the level just reached is announced.

#include "shared/protocol/messages/activities.h"

#include <set>

#include "sandbox/feature.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/hero.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/stamina.h"
#include "sandbox/features/tasks.h"
#include "shared/meta/rows/activities.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/hud.h"

namespace vesk::sandbox {
namespace {

// The least score for rewards 1 to 5. Rewards are numbered from 1, so reward n is checked against
// kLimits[n - 1]: reward 3 needs 90.
constexpr uint8_t kLimits[] = {30, 60, 90, 120, 150};

struct ActivityScore {
    static constexpr auto kSavedAs = "activity_score";
    ActivityScore() = default;
    // A ready-made character has been busy today: the first reward taken, the second waiting.
    explicit ActivityScore(const Player& player)
        : score(player.level > 1 ? 75 : 0),
          claimed(player.level > 1 ? std::set<uint8_t>{1} : std::set<uint8_t>{}),
          active_days(player.level > 1 ? 12 : 1) {}
    // A fresh state carries today's number, so the assignment in ScoreOf also moves the day on and
    // the next call that day resets nothing.
    int64_t day = DayNumber();
    int32_t score = 0;
    std::set<uint8_t> claimed;
    std::set<uint8_t> joined;
    int16_t active_days = 1;

    static int64_t DayNumber() { return (DateTime::Today() - DateTime()) / 24h; }

    // The names listed here are the keys of the saved JSON. Reading throws if one is absent, so a
    // field added to this list makes older saves unreadable unless they are converted.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(ActivityScore, day, score, claimed, joined, active_days)
};

// The day turns over here, on the first access of a new day and not by a timer, so the functions
// below reach the state through this one. Days without an access add nothing: 12 active days last
// touched three days ago become 13.
ActivityScore& ScoreOf(Player& player) {
    ActivityScore& state = player.State<ActivityScore>();
    if (state.day != ActivityScore::DayNumber()) {
        // Taken before the assignment below, which wipes the whole state.
        const auto days = static_cast<int16_t>(state.active_days + 1);
        state = ActivityScore();
        state.active_days = days;
    }
    return state;
}

void SendList(Player& player) {
    const ActivityScore& state = ScoreOf(player);
    // The field is one byte wide: without the cap a score of 260 would arrive as 4.
    push::活动_列表 push{.Score = static_cast<uint8_t>(std::min(state.score, 255)),
                         .Claimed1 = state.claimed.contains(1),
                         .Claimed2 = state.claimed.contains(2),
                         .Claimed3 = state.claimed.contains(3),
                         .Claimed4 = state.claimed.contains(4),
                         .Claimed5 = state.claimed.contains(5),
                         .ActiveDays = state.active_days};
    for (const auto& activity : MetaTable<ActivityObject>::ItemList()) {
        if (!activity->Enable) continue;
        // An activity above the player's level is still listed, but as unavailable and with the
        // level it needs.
        const bool open = player.level >= activity->Level;
        push.Activities.push_back({.ActivityType = activity->Id,
                                   // A narrow row has no room for the cost beside an opening hour.
                                   .Tag1 = CostsStamina(activity->Name) && activity->OpenTime == "全天"
                                               ? Format("{0} 体力{1}", activity->OpenTime, kStaminaPerEntry)
                                               : activity->OpenTime,
                                   .Tag2 = state.joined.contains(activity->Id) ? "今日已参加" : activity->NumberLimit,
                                   .Available = open,
                                   .UnAvailableAlert = Format("{0}级开放", activity->Level),
                                   .Name = activity->Name,
                                   .Sprite = activity->Icon,
                                   .ShortDesc = activity->ShortDesc});
    }
    player.Push(push);
}

bool RewardWaits(Player& player);

void Join(Player& player, const ActivityObject& activity) {
    ActivityScore& state = ScoreOf(player);
    // The insert is both the test and the mark: a second join on the same day ends here, before
    // the score is touched.
    if (!state.joined.insert(activity.Id).second) return;
    state.score += activity.MaxScore;
    SendList(player);
    RefreshButtonDot<push::红点_活动按钮>(player);
}

void Claim(Player& player, const request::活动_领取活跃度奖励& request) {
    // This must come first, since the index is used to read kLimits below.
    Require(request.Index >= 1 && request.Index <= std::size(kLimits), "没有这份奖励");
    ActivityScore& state = ScoreOf(player);
    Require(state.score >= kLimits[request.Index - 1], "活跃度还不够");
    // Marks the reward as taken, so it has to follow the score check: a player with 75 who asks
    // for reward 3 is refused with nothing marked.
    Require(state.claimed.insert(request.Index).second, "这份奖励已经领过了");
    std::vector<IntIntItem> items;
    // The number of bags is the reward's own number: reward 4 gives four bags and one token. An
    // item that the table lacks is left out.
    if (const auto silver = MetaTable<PropObject>::ByName("大袋银币")) items.push_back({silver->Id, request.Index});
    if (request.Index >= 3) {
        if (const auto token = MetaTable<PropObject>::ByName("招募令")) items.push_back({token->Id, 1});
    }
    Reward(player, items);
    SendList(player);
}

void AnnounceOpened(Player& player) {
    push::提示_获得活动 push;
    for (const auto& activity : MetaTable<ActivityObject>::ItemList()) {
        // Equality keeps activities that opened at lower levels from being announced again.
        if (activity->Enable && activity->Level == player.level) push.Activities.push_back(activity->Id);
    }
    if (!push.Activities.empty()) player.Push(push);
}

bool RewardWaits(Player& player) {
    ActivityScore& state = ScoreOf(player);
    for (size_t index = 1; index <= std::size(kLimits); ++index) {
        // With a score of 75 and reward 1 claimed, reward 2 (60) makes this true; once that is
        // claimed too, reward 3 (90) is out of reach and the result is false.
        if (state.score >= kLimits[index - 1] && !state.claimed.contains(static_cast<uint8_t>(index))) return true;
    }
    return false;
}

const Feature activities([] {
    AddButtonDot<push::红点_活动按钮>(RewardWaits);
    OnRequest<request::活动_列表>(SendList);
    OnRequest(Claim);
    OnActivityJoined(Join);
    OnLevelUp(AnnounceOpened);
});

}  // namespace
}  // namespace vesk::sandbox
