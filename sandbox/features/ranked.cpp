// The ranked season: a ladder of challengers, residents and players alike. A challenge is a real battle against the
// challenger's hero; a victory over one who stands higher takes their place.

#include <algorithm>
#include <map>

#include "sandbox/feature.h"
#include "sandbox/features/battle/fighters.h"
#include "sandbox/features/battle/live.h"
#include "sandbox/features/factions.h"
#include "sandbox/features/leaderboards.h"
#include "shared/meta/rows/activities.h"
#include "shared/protocol/messages/leagues.h"

namespace vesk::sandbox {
namespace {

constexpr int16_t kSeason = 3;
/// The residents who open the season.
constexpr size_t kSeededChallengers = 12;
constexpr int16_t kChallengesADay = 5;
constexpr int16_t kStartingScore = 1000;
constexpr int16_t kWinScore = 20;
constexpr int16_t kLossScore = 10;
constexpr auto kBattlePrefix = "排位赛 · ";

struct Entry {
    ObjectId id;
    int32_t player;
    int16_t score = kStartingScore;
};

/// Highest first. It lasts for the run.
std::vector<Entry>& Season() {
    static std::vector<Entry> season;
    if (season.empty()) {
        const std::vector<Player*> residents = Residents();
        for (size_t i = 0; i < residents.size() && i < kSeededChallengers; ++i) {
            season.push_back(
                {NewId(), residents[i]->number, static_cast<int16_t>(kStartingScore + 40 * (kSeededChallengers - i))});
        }
    }
    return season;
}

Entry& EntryOf(Player& player) {
    std::vector<Entry>& season = Season();
    const auto found = std::ranges::find(season, player.number, &Entry::player);
    if (found != season.end()) return *found;
    return season.emplace_back(Entry{NewId(), player.number});
}

int16_t RankOf(const Entry& entry) {
    const std::vector<Entry>& season = Season();
    return static_cast<int16_t>(&entry - season.data() + 1);
}

struct Tries {
    static constexpr auto kSavedAs = "ranked";
    int16_t left = kChallengesADay;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Tries, left)
};

/// The challenger that each player is fighting, by player number.
std::map<int32_t, ObjectId>& Pending() {
    static std::map<int32_t, ObjectId> pending;
    return pending;
}

void SendPage(Player& player) {
    const int16_t own = RankOf(EntryOf(player));
    push::新联赛_挑战赛_参赛列表 push{
        .RemainCount = player.State<Tries>().left, .MyRank = own, .MyScore = EntryOf(player).score};
    for (const Entry& entry : Season()) {
        Player* holder = FindPlayer(entry.player);
        if (!holder || holder == &player) continue;
        push.Challengers.push_back({.LeagueMemberId = entry.id,
                                    .Score = entry.score,
                                    .ActorId = holder->Id(),
                                    .ActorName = holder->name,
                                    .Season = kSeason,
                                    .Rank = RankOf(entry),
                                    .FactionName = FactionNameOf(*holder),
                                    .Level = holder->level});
    }
    player.Push(push);
}

void Challenge(Player& player, const request::新联赛_排位赛_挑战开始& request) {
    const std::vector<Entry>& season = Season();
    const auto found = std::ranges::find(season, request.LeagueMemberId, &Entry::id);
    Require(found != season.end(), "没有这位对手");
    Player& opponent = Need(FindPlayer(found->player), "没有这位对手");
    Require(&opponent != &player, "不能挑战自己");
    Require(player.State<Tries>().left > 0, "今日挑战次数已用完");
    EntryOf(player);
    Fighter enemy = HeroFighter(opponent, BattleUnitId::B_F_3);
    // A challenger fights at half strength: the season is a climb, not a wall.
    enemy.stats.Hp = enemy.stats.HpMax = std::max(1, enemy.stats.HpMax / 2);
    enemy.stats.Ap /= 2;
    Pending()[player.number] = request.LeagueMemberId;
    StartBattle(player, {.description = kBattlePrefix + opponent.name, .enemies = {enemy}, .taunt = "请赐教！"});
}

void Settle(Player& player, const sandbox::Challenge& challenge, Outcome outcome) {
    const auto pending = Pending().find(player.number);
    if (pending == Pending().end() || !challenge.description.starts_with(kBattlePrefix)) return;
    const ObjectId opponent_id = pending->second;
    Pending().erase(pending);
    --player.State<Tries>().left;

    std::vector<Entry>& season = Season();
    auto own = std::ranges::find(season, player.number, &Entry::player);
    auto opponent = std::ranges::find(season, opponent_id, &Entry::id);
    if (own == season.end() || opponent == season.end()) return;
    if (outcome == Outcome::Won) {
        own->score = static_cast<int16_t>(std::min(own->score + kWinScore, int{INT16_MAX}));
        opponent->score = static_cast<int16_t>(std::max(opponent->score - kLossScore, 0));
        if (opponent < own) std::iter_swap(own, opponent);
    } else {
        own->score = static_cast<int16_t>(std::max(own->score - kLossScore, 0));
    }
}

// The personal league, which the activity menu drives: open, close or stop, and start matching. A match is made
// after a few seconds and scores at once.
constexpr uint8_t kOpened = 104, kClosed = 103, kStartMatching = 102;
constexpr int16_t kLeagueSeconds = 3 * 3600;
constexpr int32_t kMatchScore = 15;

struct LeagueDay {
    uint8_t today = 0;
    bool matching = false;
};

LeagueDay& LeagueDayOf(Player& player) {
    static std::map<int32_t, LeagueDay> days;
    return days[player.number];
}

void SendLeague(Player& player) {
    std::vector<Player*> ranked;
    for (Player& each : Players()) {
        if (StandingOf(each).league_score > 0) ranked.push_back(&each);
    }
    std::ranges::stable_sort(ranked, std::greater{}, [](Player* each) { return StandingOf(*each).league_score; });
    const LeagueDay& day = LeagueDayOf(player);
    push::个人联赛_页面数据 push{.TodayAmount = day.today,
                                 .RemainSeconds = kLeagueSeconds,
                                 .EndDate = DateTime::Today() + 24h * 6 + 20h,
                                 .Matching = day.matching,
                                 .Score = static_cast<int16_t>(std::min(StandingOf(player).league_score, 32767))};
    for (size_t i = 0; i < ranked.size() && i < 255; ++i) {
        const auto rank = static_cast<uint8_t>(i + 1);
        if (ranked[i] == &player) push.Rank = rank;
        if (i < 20) {
            push.Ranking.push_back(
                {.Rank = rank,
                 .PlayerName = ranked[i]->name,
                 .Score = static_cast<int16_t>(std::min(StandingOf(*ranked[i]).league_score, 32767))});
        }
    }
    player.Push(push);
}

void LeagueMenu(Player& player, uint8_t activity, uint8_t code) {
    const auto row = MetaTable<ActivityObject>::ById(activity);
    if (!row || row->Name != "个人联赛") return;
    LeagueDay& day = LeagueDayOf(player);
    if (code == kStartMatching && !day.matching) {
        day.matching = true;
        player.After(3s, [&player] {
            LeagueDay& now = LeagueDayOf(player);
            if (!now.matching) return;
            now.matching = false;
            ++now.today;
            StandingOf(player).league_score += kMatchScore;
            Toast(player, Format("联赛对决获胜，积分+{0}", kMatchScore));
            SendLeague(player);
        });
    } else if (code == kClosed) {
        day.matching = false;
    } else if (code != kOpened && code != kStartMatching) {
        return;
    }
    SendLeague(player);
}

const Feature ranked([] {
    OnActivityMenu(LeagueMenu);
    OnRequest<request::新联赛_排位赛_打开面板>(SendPage);
    OnRequest<request::新联赛_排位赛_关闭面板>([](Player&) {});
    OnRequest(Challenge);
    OnBattleEnd(Settle);
});

}  // namespace
}  // namespace vesk::sandbox
