// The sky tower: a floor at a time, each a battle against its keepers. The season's best three are the climbers who
// reached highest, residents and robots among them.

#include "shared/protocol/messages/tower.h"

#include <algorithm>

#include "sandbox/feature.h"
#include "sandbox/features/battle/live.h"
#include "sandbox/features/leaderboards.h"
#include "sandbox/features/stamina.h"
#include "shared/meta/rows/activities.h"

namespace vesk::sandbox {
namespace {

constexpr uint8_t kChallengeMenu = 110;
constexpr std::string_view kFloorPrefix = "通天塔第";
/// The keepers of the floors, one line-up after another.
constexpr const char* kKeepers[] = {"木人试招", "拦路山贼", "黄巾哨卡", "禁军操演", "黄巾大营", "大贤良师"};
constexpr int16_t kRewards[] = {174, 802, 17, 20};

struct Climb {
    static constexpr auto kSavedAs = "tower";
    /// The floor to fight next.
    int32_t floor = 1;
    int32_t rounds = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Climb, floor, rounds)
};

/// The highest floor that a character has passed: the one that the tower's board ranks too.
int32_t FloorOf(Player& climber) {
    return StandingOf(climber).tower_floor;
}

uint8_t DaysLeft() {
    const int64_t day = (DateTime::Today() - DateTime()) / 24h;
    return static_cast<uint8_t>(7 - day % 7);
}

void SendPage(Player& player) {
    const Climb& climb = player.State<Climb>();
    struct Climber {
        const Player* player;
        int32_t floor;
        int32_t rounds;
    };
    std::vector<Climber> climbers{{&player, climb.floor - 1, climb.rounds}};
    for (Player& other : Players()) {
        // A character that no client plays has fought about as many rounds as its level.
        const int32_t rounds = other.account_id > 0 ? other.State<Climb>().rounds : other.level;
        if (&other != &player) climbers.push_back({&other, FloorOf(other), rounds});
    }
    std::ranges::stable_sort(climbers, std::greater{}, &Climber::floor);

    push::通天塔_页面数据 push{.FloorIndex = static_cast<uint8_t>(std::clamp(climb.floor - 1, 0, 255)),
                               .RewardIds = {std::begin(kRewards), std::end(kRewards)},
                               .RemainDays = DaysLeft()};
    for (size_t index = 0; index < climbers.size(); ++index) {
        const Climber& climber = climbers[index];
        if (climber.floor <= 0) continue;
        if (index < 3) {
            push.TopThree.push_back({.Rank = static_cast<uint8_t>(index + 1),
                                     .Name = climber.player->name,
                                     .MaxFloor = static_cast<uint8_t>(std::min(climber.floor, 255)),
                                     .TotalRound = static_cast<uint8_t>(std::clamp(climber.rounds, 0, 255))});
        }
        if (climber.player == &player) push.OwnRank = static_cast<int16_t>(index + 1);
    }
    player.Push(push);
}

void ClimbFloor(Player& player, uint8_t activity, uint8_t code) {
    const auto tower = MetaTable<ActivityObject>::ByName("通天塔");
    if (!tower || activity != tower->Id || code != kChallengeMenu) return;
    // A menu's hook has no request to refuse, so the refusal is said here.
    try {
        SpendStamina(player);
    } catch (const Refusal& refusal) {
        return Toast(player, refusal.what());
    }
    const int32_t floor = player.State<Climb>().floor;
    Challenge challenge = ChallengeOf(LineUpNamed(kKeepers[(floor - 1) / 3 % std::size(kKeepers)]));
    challenge.description = std::string(kFloorPrefix) + std::to_string(floor) + "层";
    challenge.taunt = "此层由我把守！";
    challenge.experience = 50 * floor;
    StartBattle(player, std::move(challenge));
}

void JudgeFloor(Player& player, const Challenge& challenge, Outcome outcome) {
    if (!challenge.description.starts_with(kFloorPrefix)) return;
    Climb& climb = player.State<Climb>();
    if (outcome == Outcome::Won) {
        ++climb.floor;
        ++climb.rounds;
        StandingOf(player).tower_floor = static_cast<uint8_t>(std::clamp(climb.floor - 1, 0, 255));
        Toast(player, "登上第" + std::to_string(climb.floor) + "层");
    }
    SendPage(player);
}

const Feature tower([] {
    OnRequest<request::通天塔_页面数据>(SendPage);
    OnActivityMenu(ClimbFloor);
    OnBattleEnd(JudgeFloor);
    ChargesStamina("通天塔");
});

}  // namespace
}  // namespace vesk::sandbox
