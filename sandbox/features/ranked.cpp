// The ranked season: a ladder of challengers, residents and players alike, ranked by their points. A challenge is a
// real battle against the challenger's hero as it stands; a victory over one with more points takes their points.

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "foundation/text/parse.h"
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
/// A league entry's id is its holder's number above this, so that it never changes and needs no saving.
constexpr uint64_t kEntryIds = uint64_t{0x52414e4b} << 32;

int64_t DayNumber() {
    return (DateTime::Today() - DateTime()) / 24h;
}

/// A character's place in the season: its points, once it has entered, and the challenges left today.
struct Ranked {
    static constexpr auto kSavedAs = "ranked";
    bool entered = false;
    int16_t score = kStartingScore;
    int64_t day = 0;
    int16_t left = kChallengesADay;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Ranked, entered, score, day, left)
};

ObjectId EntryId(const Player& player) {
    return ObjectId::FromNumber(kEntryIds + static_cast<uint32_t>(player.number));
}

Ranked& RankedOf(Player& player) {
    Ranked& ranked = player.State<Ranked>();
    if (ranked.day != DayNumber()) {
        ranked.day = DayNumber();
        ranked.left = kChallengesADay;
    }
    return ranked;
}

/// Everyone in the season, by points, highest first; equal points keep the order in which their holders came.
std::vector<Player*> Season() {
    static bool seeded = false;
    if (!seeded) {
        seeded = true;
        const std::vector<Player*> residents = Residents();
        for (size_t i = 0; i < residents.size() && i < kSeededChallengers; ++i) {
            Ranked& ranked = RankedOf(*residents[i]);
            if (ranked.entered) continue;
            ranked.entered = true;
            ranked.score = static_cast<int16_t>(kStartingScore + 40 * (kSeededChallengers - i));
        }
    }
    std::vector<Player*> season;
    for (Player& each : Players()) {
        if (RankedOf(each).entered) season.push_back(&each);
    }
    std::ranges::stable_sort(season, std::greater{}, [](Player* each) { return RankedOf(*each).score; });
    return season;
}

/// The player's place, from 1; it enters the season at its first look.
int16_t RankOf(Player& player) {
    RankedOf(player).entered = true;
    const std::vector<Player*> season = Season();
    return static_cast<int16_t>(std::ranges::find(season, &player) - season.begin() + 1);
}

/// The challenger that each player is fighting, by player number.
std::map<int32_t, int32_t>& Pending() {
    static std::map<int32_t, int32_t> pending;
    return pending;
}

void SendPage(Player& player) {
    const int16_t own = RankOf(player);
    const Ranked& ranked = RankedOf(player);
    push::新联赛_挑战赛_参赛列表 push{.RemainCount = ranked.left, .MyRank = own, .MyScore = ranked.score};
    const std::vector<Player*> season = Season();
    for (size_t i = 0; i < season.size(); ++i) {
        Player& holder = *season[i];
        push.Challengers.push_back({.LeagueMemberId = EntryId(holder),
                                    .Score = RankedOf(holder).score,
                                    .ActorId = holder.Id(),
                                    .ActorName = holder.name,
                                    .Season = kSeason,
                                    .Rank = static_cast<int16_t>(i + 1),
                                    .FactionName = FactionNameOf(holder),
                                    .Level = holder.level});
    }
    player.Push(push);
}

void Challenge(Player& player, const request::新联赛_排位赛_挑战开始& request) {
    const std::vector<Player*> season = Season();
    const auto found = std::ranges::find(season, request.LeagueMemberId, [](Player* each) { return EntryId(*each); });
    Require(found != season.end(), "没有这位对手");
    Player& opponent = **found;
    Require(&opponent != &player, "不能挑战自己");
    Require(RankedOf(player).left > 0, "今日挑战次数已用完");
    RankOf(player);
    Pending()[player.number] = opponent.number;
    StartBattle(player, {.description = kBattlePrefix + opponent.name,
                         .enemies = {HeroFighter(opponent, BattleUnitId::B_F_3)},
                         .taunt = "请赐教！"});
}

int16_t Clamped(int32_t score) {
    return static_cast<int16_t>(std::clamp(score, 0, int32_t{INT16_MAX}));
}

/// A victory over one with more points takes their points, and so their place; over one with no more, it earns a
/// few. A defeat costs a few. The challenge is spent either way.
void Settle(Player& player, const sandbox::Challenge& challenge, Outcome outcome) {
    const auto pending = Pending().find(player.number);
    if (pending == Pending().end() || !challenge.description.starts_with(kBattlePrefix)) return;
    Player* opponent = FindPlayer(pending->second);
    Pending().erase(pending);
    Ranked& own = RankedOf(player);
    --own.left;
    if (!opponent) return;
    Ranked& theirs = RankedOf(*opponent);
    if (outcome != Outcome::Won) {
        own.score = Clamped(own.score - kLossScore);
    } else if (theirs.score > own.score) {
        std::swap(own.score, theirs.score);
    } else {
        own.score = Clamped(own.score + kWinScore);
        theirs.score = Clamped(theirs.score - kLossScore);
    }
}

// The personal league, which the activity menu drives: open, close or stop, and start matching. It is fought in the
// weekly hour that its activity row names; a match is made after a few seconds and scores at once.
constexpr uint8_t kOpened = 104, kClosed = 103, kStartMatching = 102;
constexpr int32_t kMatchScore = 15;
constexpr std::string_view kLeagueName = "个人联赛";

struct LeagueDay {
    static constexpr auto kSavedAs = "league_day";
    int64_t day = 0;
    uint8_t today = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LeagueDay, day, today)
};

LeagueDay& LeagueDayOf(Player& player) {
    LeagueDay& day = player.State<LeagueDay>();
    if (day.day != DayNumber()) day = {.day = DayNumber()};
    return day;
}

/// Who is waiting for a match. A wait ends with the visit.
std::set<int32_t>& Matching() {
    static std::set<int32_t> matching;
    return matching;
}

/// The hour of the league that is running, or else the next one.
struct Session {
    DateTime start, end;
    bool Running(DateTime now) const { return start <= now && now < end; }
};

/// From a weekly time such as "周六20:00-21:00"; none when the text says otherwise.
std::optional<Session> SessionOf(std::string_view open_time, DateTime now) {
    constexpr std::string_view kWeek = "周", kDays[] = {"日", "一", "二", "三", "四", "五", "六"};
    if (!open_time.starts_with(kWeek)) return std::nullopt;
    open_time.remove_prefix(kWeek.size());
    const auto day = std::ranges::find_if(kDays, [&](std::string_view name) { return open_time.starts_with(name); });
    if (day == std::end(kDays)) return std::nullopt;
    open_time.remove_prefix(day->size());
    // HH:MM-HH:MM
    if (open_time.size() != 11 || open_time[2] != ':' || open_time[5] != '-' || open_time[8] != ':')
        return std::nullopt;
    const auto from_hour = Parse<int>(open_time.substr(0, 2)), from_minute = Parse<int>(open_time.substr(3, 2));
    const auto to_hour = Parse<int>(open_time.substr(6, 2)), to_minute = Parse<int>(open_time.substr(9, 2));
    if (!from_hour || !from_minute || !to_hour || !to_minute) return std::nullopt;
    const auto from = std::chrono::hours(*from_hour) + std::chrono::minutes(*from_minute);
    const auto to = std::chrono::hours(*to_hour) + std::chrono::minutes(*to_minute);
    if (from >= to || to > 24h) return std::nullopt;
    const std::chrono::weekday weekday{static_cast<unsigned>(day - std::begin(kDays))};
    for (int ahead = 0; ahead <= 7; ++ahead) {
        const DateTime date = now.Date() + 24h * ahead;
        if (date.DayOfWeek() != weekday) continue;
        const Session session{date + from, date + to};
        if (now < session.end) return session;
    }
    return std::nullopt;
}

std::optional<ActivityObject> LeagueRow() {
    for (const auto& row : MetaTable<ActivityObject>::ItemList()) {
        if (row->Name == kLeagueName) return *row;
    }
    return std::nullopt;
}

/// The league's hour as the activity list shows it; a row without a weekly hour is open all day.
Session LeagueSession() {
    const DateTime now = DateTime::Now();
    const std::optional<ActivityObject> row = LeagueRow();
    if (const auto session = row ? SessionOf(row->OpenTime, now) : std::nullopt) return *session;
    return {now.Date(), now.Date() + 24h};
}

int16_t LeagueScoreOf(Player& player) {
    return static_cast<int16_t>(std::clamp(StandingOf(player).league_score, 0, 32767));
}

void SendLeague(Player& player) {
    std::vector<Player*> ranked;
    for (Player& each : Players()) {
        if (StandingOf(each).league_score > 0) ranked.push_back(&each);
    }
    std::ranges::stable_sort(ranked, std::greater{}, [](Player* each) { return StandingOf(*each).league_score; });
    const DateTime now = DateTime::Now();
    const Session session = LeagueSession();
    // What is left of the hour while it runs; before it, the screen says that it has not begun.
    const int64_t left = session.Running(now) ? (session.end - now) / 1s : 0;
    push::个人联赛_页面数据 push{.TodayAmount = LeagueDayOf(player).today,
                                 .RemainSeconds = static_cast<int16_t>(std::clamp<int64_t>(left, 0, INT16_MAX)),
                                 .EndDate = session.end,
                                 .Matching = Matching().contains(player.number),
                                 .Score = LeagueScoreOf(player)};
    for (size_t i = 0; i < ranked.size() && i < 255; ++i) {
        const auto rank = static_cast<uint8_t>(i + 1);
        if (ranked[i] == &player) push.Rank = rank;
        if (i < 20)
            push.Ranking.push_back({.Rank = rank, .PlayerName = ranked[i]->name, .Score = LeagueScoreOf(*ranked[i])});
    }
    player.Push(push);
}

void LeagueMenu(Player& player, uint8_t activity, uint8_t code) {
    const std::optional<ActivityObject> row = LeagueRow();
    if (!row || row->Id != activity) return;
    if (code == kStartMatching && !Matching().contains(player.number)) {
        // A hook can't refuse: it says so.
        if (!LeagueSession().Running(DateTime::Now())) {
            return Toast(player, Format("个人联赛{0}开赛，届时再来匹配", row->OpenTime));
        }
        Matching().insert(player.number);
        player.After(3s, [&player] {
            if (Matching().erase(player.number) == 0) return;
            ++LeagueDayOf(player).today;
            StandingOf(player).league_score += kMatchScore;
            Toast(player, Format("联赛对决获胜，积分+{0}", kMatchScore));
            SendLeague(player);
        });
    } else if (code == kClosed) {
        Matching().erase(player.number);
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
    OnLeave([](Player& player) { Matching().erase(player.number); });
});

}  // namespace
}  // namespace vesk::sandbox
