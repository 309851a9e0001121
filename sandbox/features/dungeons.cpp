// The dungeons of the upright game: each with its keepers at up to three difficulties. A victory opens the sweep of
// that difficulty, which gives the reward without the fight. A challenge and a sweep alike spend one of the day's
// entries that the activity table allows, and stamina.

#include "shared/protocol/messages/dungeons.h"

#include <map>
#include <set>

#include "foundation/text/parse.h"
#include "sandbox/feature.h"
#include "sandbox/features/battle/live.h"
#include "sandbox/features/stamina.h"
#include "shared/codes/item_codes.h"
#include "shared/meta/rows/activities.h"

namespace vesk::sandbox {
namespace {

using enum ActivityDifficultyType;

struct Dungeon {
    uint8_t type;
    const char* name;
    const char* content;
    const char* line_up;
    const char* tag;
    /// The hardest difficulty that it offers.
    ActivityDifficultyType hardest;
    int32_t silver;
};

/// The dungeon of the story task.
constexpr uint8_t kStoryDungeon = 1;
constexpr Dungeon kDungeons[] = {
    {1, "黄巾之乱", "黄巾渠帅聚众作乱，攻破其营寨，解洛阳之围。", "黄巾大营", "剧情", 困难, 800},
    {2, "神农百草园", "守园的精怪占了药圃，击退它们便可采药。", "木人阵", "药材", 地狱, 500},
    {4, "女娲补天", "补天石散落山中，山贼据守不放。", "拦路山贼", "宝石", 地狱, 600},
    {5, "三国古战场", "古战场上阴兵夜行，黄巾余部借机设卡。", "黄巾哨卡", "经验", 困难, 600},
    {6, "三国赤壁", "江上火起，禁军列阵以待。", "禁军操演", "银币", 地狱, 700},
    {7, "鏖战长坂坡", "虎牢战神横刀立马，挡住了去路。", "虎牢战神", "元宝", 地狱, 900},
};
constexpr std::string_view kPrefix = "副本：";

struct Clears {
    static constexpr auto kSavedAs = "dungeons";
    /// Type × 3 + difficulty, for each dungeon and difficulty won.
    std::set<int32_t> won;
    /// The entries spent today, by dungeon.
    int64_t day = 0;
    std::map<uint8_t, int32_t> spent;
    /// What the last challenge was, to judge its battle.
    uint8_t fighting = 0;
    uint8_t difficulty = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Clears, won, day, spent)
};

const Dungeon& DungeonOf(uint8_t type) {
    const auto found = std::ranges::find(kDungeons, type, &Dungeon::type);
    Require(found != std::end(kDungeons), "没有这个副本");
    return *found;
}

int32_t Key(uint8_t type, ActivityDifficultyType difficulty) {
    return type * 3 + static_cast<int32_t>(difficulty);
}

bool Offers(const Dungeon& dungeon, ActivityDifficultyType difficulty) {
    return static_cast<uint8_t>(difficulty) <= static_cast<uint8_t>(dungeon.hardest);
}

int32_t SilverOf(const Dungeon& dungeon, ActivityDifficultyType difficulty) {
    return dungeon.silver * (1 + static_cast<int32_t>(difficulty));
}

/// The entries a day that the activity table allows ("每日3次"); without a row or such a text, there is no limit.
std::optional<int32_t> DailyEntries(const Dungeon& dungeon) {
    const auto activity = MetaTable<ActivityObject>::ById(dungeon.type);
    if (dungeon.type == kStoryDungeon || !activity) return std::nullopt;
    std::string_view text = activity->NumberLimit;
    constexpr std::string_view kDaily = "每日", kTimes = "次";
    if (!text.starts_with(kDaily) || !text.ends_with(kTimes)) return std::nullopt;
    text.remove_prefix(kDaily.size());
    text.remove_suffix(kTimes.size());
    return Parse<int32_t>(text);
}

Clears& ClearsOf(Player& player) {
    Clears& clears = player.State<Clears>();
    const int64_t today = (DateTime::Today() - DateTime()) / 24h;
    if (clears.day != today) {
        clears.day = today;
        clears.spent.clear();
    }
    return clears;
}

bool Charges(const Dungeon& dungeon) {
    return dungeon.type != kStoryDungeon;
}

/// Spends one of today's entries and its stamina, or refuses when either is short.
void SpendEntry(Player& player, const Dungeon& dungeon) {
    const std::optional<int32_t> entries = DailyEntries(dungeon);
    Require(!entries || ClearsOf(player).spent[dungeon.type] < *entries, "今日次数已用完，明日再来");
    if (Charges(dungeon)) SpendStamina(player);
    ++ClearsOf(player).spent[dungeon.type];
}

std::string EntriesText(Player& player, const Dungeon& dungeon) {
    const std::optional<int32_t> entries = DailyEntries(dungeon);
    if (!entries) return "";
    return Format("今日剩余{0}/{1}次", std::max(*entries - ClearsOf(player).spent[dungeon.type], 0), *entries);
}

/// What each difficulty that the dungeon offers gives, and what an entry costs.
std::string RewardsText(const Dungeon& dungeon) {
    std::string text = Charges(dungeon) ? Format("每次挑战或扫荡消耗体力{0}点\n", kStaminaPerEntry) : "";
    text += "奖励：";
    for (const ActivityDifficultyType difficulty : {普通, 困难, 地狱}) {
        if (!Offers(dungeon, difficulty)) break;
        if (difficulty != 普通) text += "，";
        text += Format("{0}银币×{1}", EnumName(difficulty), SilverOf(dungeon, difficulty));
    }
    return text;
}

bool AvailableTo(const Player& player, const Dungeon& dungeon) {
    const auto activity = MetaTable<ActivityObject>::ById(dungeon.type);
    return !activity || player.level >= activity->Level;
}

void SendList(Player& player) {
    push::竖版_发送副本列表 push;
    for (const Dungeon& dungeon : kDungeons) {
        // The story's dungeon has no button of its own: the main city leads there.
        if (dungeon.type == kStoryDungeon) continue;
        const bool cleared = ClearsOf(player).won.contains(Key(dungeon.type, 普通));
        push.Dungeons.push_back({.ActivityType = dungeon.type,
                                 .Available = AvailableTo(player, dungeon),
                                 .Tag = cleared ? "可扫荡" : dungeon.tag,
                                 .Name = dungeon.name,
                                 .ShortDesc = dungeon.content});
    }
    player.Push(push);
}

void SendDetail(Player& player, const request::竖版_获取副本详情& request) {
    const Dungeon& dungeon = DungeonOf(request.ActivityType);
    const BattleUnitSetObject& line_up = LineUpNamed(dungeon.line_up);
    const std::set<int32_t>& won = ClearsOf(player).won;
    player.Push(push::竖版_发送副本详情{.Name = dungeon.name,
                                        .Content = std::string(dungeon.content) + "\n" + RewardsText(dungeon),
                                        .ModelId = static_cast<int16_t>(line_up.ModelMeta ? line_up.ModelMeta->Id : 0),
                                        .EnemyName = line_up.UnitName.empty() ? line_up.Name : line_up.UnitName,
                                        .ShowHard1 = Offers(dungeon, 困难),
                                        .ShowHard2 = Offers(dungeon, 地狱),
                                        .ShowFast = won.contains(Key(dungeon.type, 普通)),
                                        .Tag1 = EntriesText(player, dungeon),
                                        .Tag2 = dungeon.tag});
}

void Fight(Player& player, const request::竖版_开始挑战副本& request) {
    const Dungeon& dungeon = DungeonOf(request.ActivityType);
    Require(AvailableTo(player, dungeon), "等级不足，还不能挑战这个副本");
    Require(Offers(dungeon, request.HardType), "这个副本没有这个难度");
    SpendEntry(player, dungeon);
    Challenge challenge = ChallengeOf(LineUpNamed(dungeon.line_up));
    const int32_t factor = 1 + static_cast<int32_t>(request.HardType);
    for (Fighter& enemy : challenge.enemies) {
        enemy.stats.HpMax *= factor;
        enemy.stats.Hp *= factor;
    }
    challenge.description = std::string(kPrefix) + dungeon.name;
    challenge.silver = SilverOf(dungeon, request.HardType);
    Clears& clears = ClearsOf(player);
    clears.fighting = dungeon.type;
    clears.difficulty = static_cast<uint8_t>(request.HardType);
    StartBattle(player, std::move(challenge));
}

void Judge(Player& player, const Challenge& challenge, Outcome outcome) {
    if (!challenge.description.starts_with(kPrefix)) return;
    Clears& clears = ClearsOf(player);
    // A victory opens the sweep of its difficulty and of those below it.
    if (outcome == Outcome::Won) {
        for (uint8_t level = 0; level <= clears.difficulty; ++level) {
            clears.won.insert(Key(clears.fighting, static_cast<ActivityDifficultyType>(level)));
        }
    }
    SendDetail(player, {.ActivityType = clears.fighting});
}

void Sweep(Player& player, const request::活动_扫荡& request) {
    const Dungeon& dungeon = DungeonOf(request.ActivityType);
    Require(ClearsOf(player).won.contains(Key(dungeon.type, request.HardType)), "通关这个难度之后才能扫荡");
    SpendEntry(player, dungeon);
    const int32_t silver = SilverOf(dungeon, request.HardType);
    GiveItem(player, static_cast<int16_t>(PropType::银币), silver);
    Toast(player, std::string("扫荡完成：") + dungeon.name + "，获得银币×" + std::to_string(silver));
    SendDetail(player, {.ActivityType = dungeon.type});
}

const Feature dungeons([] {
    OnRequest<request::竖版_获取副本列表>(SendList);
    OnRequest(SendDetail);
    OnRequest(Fight);
    OnRequest(Sweep);
    OnBattleEnd(Judge);
    for (const Dungeon& dungeon : kDungeons) {
        if (Charges(dungeon)) ChargesStamina(dungeon.name);
    }
});

}  // namespace
}  // namespace vesk::sandbox
