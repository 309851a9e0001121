// Factions: founding, joining and leaving, posts, settings, donations, the event log and the faction war. A faction
// is kept by the character who founded it, and each member keeps their own place in it, so both outlast the run.

#include "shared/protocol/messages/factions.h"

#include <algorithm>

#include "foundation/text/rich_text.h"
#include "sandbox/feature.h"
#include "sandbox/features/currencies.h"
#include "sandbox/features/factions.h"
#include "sandbox/features/hero.h"
#include "sandbox/features/player_menu.h"
#include "sandbox/features/purse.h"
#include "shared/protocol/messages/hud.h"
#include "shared/protocol/messages/player_menu.h"

namespace vesk::sandbox {
namespace {

using enum FactionRoleType;

constexpr int64_t kSilverToFound = 20000;
constexpr int64_t kCrystalToFound = 100;
constexpr uint8_t kMostMembers = 30;
// Counted in characters, not bytes, as is the announcement's limit.
constexpr size_t kLongestName = 12;
constexpr size_t kLongestAnnouncement = 120;
constexpr size_t kMostLogEntries = 50;
// Points round down, so a gift of 499 silver earns none. Donate also uses this number as the
// silver that one crystal adds to the faction's money.
constexpr int64_t kSilverPerPoint = 500;
constexpr int64_t kPointsPerCrystal = 20;
constexpr int64_t kScorePerChallenge = 100;

// An application to a faction. The id names the application itself, while player is the
// applicant's number and at an ISO 8601 time.
struct Candidate {
    std::string id;
    int32_t player = 0;
    std::string at;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Candidate, id, player, at)
};

// A faction doesn't list its members: who belongs to it is read from the Membership of the
// players. Whatever ends a faction must therefore also clear the places that name it.
struct Faction {
    std::string id;
    int32_t number = 0;
    std::string name;
    std::string announcement;
    uint8_t level = 1;
    uint8_t max = kMostMembers;
    int32_t money = 0;
    int32_t contribution = 0;
    int32_t battle_score = 0;
    int32_t month_kills = 0;
    uint8_t nation = 0;
    /// Applicants join at once.
    bool auto_receive = false;
    std::vector<std::string> log;
    std::vector<Candidate> candidates;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Faction, id, number, name, announcement, level, max, money,
                                                contribution, battle_score, month_kills, nation, auto_receive, log,
                                                candidates)
};

/// The factions that a character founded and that still stand.
struct Founded {
    static constexpr auto kSavedAs = "factions_founded";
    // A faction stays in its founder's list even after the leadership passes to someone else, so
    // the leader's own list is not the place to look for it.
    std::vector<Faction> factions;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Founded, factions)
};

/// A character's place in a faction; an empty id for none.
struct Membership {
    static constexpr auto kSavedAs = "faction";
    std::string faction;
    FactionRoleType role{};
    std::string joined;
    int32_t contribution = 0;
    int64_t war_score = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Membership, faction, role, joined, contribution, war_score)
};

Membership& PlaceOf(Player& player) {
    return player.State<Membership>();
}

// Collects the factions afresh from the lists of their founders. The pointers lead into those
// vectors, so they hold only until a faction is added to or erased from the same list; don't keep
// them across such a change.
std::vector<Faction*> AllFactions() {
    std::vector<Faction*> all;
    for (Player& player : Players()) {
        for (Faction& faction : player.State<Founded>().factions) all.push_back(&faction);
    }
    return all;
}

Faction* FindFaction(const std::string& id) {
    // An empty id is how Membership says "none", so the search is skipped.
    if (id.empty()) return nullptr;
    for (Faction* faction : AllFactions()) {
        if (faction->id == id) return faction;
    }
    return nullptr;
}

Faction* FactionOf(Player& player) {
    return FindFaction(PlaceOf(player).faction);
}

// For requests that make sense only inside a faction: whoever has none is refused here, before
// anything is changed.
Faction& OwnFaction(Player& player) {
    return Need(FactionOf(player), "你还没有加入帮派");
}

/// Leader first, then by post, each post in the order of joining.
std::vector<Player*> MembersOf(const Faction& faction) {
    std::vector<Player*> members;
    // Players who are offline count as members too, which is why Relay asks who is online.
    for (Player& player : Players()) {
        if (PlaceOf(player).faction == faction.id) members.push_back(&player);
    }
    // A smaller role number is a higher post. Expel and SendMenu compare posts by the same
    // numbers, so a change in the enum's order would alter who may expel whom.
    std::ranges::stable_sort(members, {}, [](Player* member) { return ToNumber(PlaceOf(*member).role); });
    return members;
}

Player* LeaderOf(const Faction& faction) {
    for (Player* member : MembersOf(faction)) {
        if (PlaceOf(*member).role == 帮主) return member;
    }
    // Null when nobody holds the post; EntityOf then sends an empty id and name.
    return nullptr;
}

// Looks at the role alone and not at which faction it belongs to, so callers make sure of the
// faction first, by OwnFaction or by walking MembersOf.
bool Manages(Player& player) {
    return PlaceOf(player).role == 帮主 || PlaceOf(player).role == 副帮主;
}

void Log(Faction& faction, const std::string& entry) {
    // The newest entry goes to the front, so cutting the log to 50 below drops the oldest.
    faction.log.insert(faction.log.begin(), DateTime::Now().ToString("MM-dd HH:mm") + "　" + entry);
    if (faction.log.size() > kMostLogEntries) faction.log.resize(kMostLogEntries);
}

FactionEntity EntityOf(const Faction& faction) {
    const Player* leader = LeaderOf(faction);
    FactionEntity entity;
    entity.Id = ObjectId::Parse(faction.id).value_or(ObjectId{});
    entity.Number = faction.number;
    entity.LeaderId = leader ? leader->Id() : ObjectId{};
    entity.LeaderName = leader ? leader->name : "";
    entity.Name = faction.name;
    entity.Level = faction.level;
    entity.Announcement = faction.announcement;
    // Counted from the players at each call, so there is no stored total to keep in step when
    // someone joins or leaves.
    entity.JoinedAmount = static_cast<uint8_t>(MembersOf(faction).size());
    entity.MaxAmount = faction.max;
    entity.Contribution = faction.contribution;
    entity.Cost = faction.money;
    entity.MonthKilledAmount = faction.month_kills;
    entity.FactionBattleScore = faction.battle_score;
    entity.AutoReceive = faction.auto_receive;
    return entity;
}

// Gives the player a new place and withdraws their applications everywhere, so that no other
// faction can still accept someone who has joined this one. The faction must already be stored in
// a Founded list for FactionOf to find it afterwards.
void Enrol(Player& player, Faction& faction, FactionRoleType role) {
    PlaceOf(player) = {.faction = faction.id, .role = role, .joined = DateTime::Now().ToIso8601()};
    for (Faction* other : AllFactions()) {
        std::erase_if(other->candidates, [&](const Candidate& candidate) { return candidate.player == player.number; });
    }
}

// Seeds a few factions led by residents, so that a newcomer finds some to join.
void Seed() {
    // Runs once per process, on the first request that needs the factions to be there.
    static bool seeded = false;
    if (seeded) return;
    seeded = true;
    // Factions are saved with their founders, so those made in an earlier run may still stand. A
    // leader whose account_id is 0 shows that they do, and nothing is added twice.
    for (Faction* faction : AllFactions()) {
        if (LeaderOf(*faction) && LeaderOf(*faction)->account_id == 0) return;
    }
    struct Sample {
        const char* name;
        const char* announcement;
        uint8_t nation;
        bool auto_receive;
        int members;
    };
    static const Sample samples[] = {
        {"桃园结义", "同心协力，救困扶危。新人入帮即收，每晚八点帮战集合。", 2, true, 4},
        {"江东水师", "长江天险，非我莫属。帮主审核后入帮。", 3, false, 3},
        {"虎豹骑", "只收战力出众之人，来者请先切磋。", 1, false, 3},
    };
    std::vector<Player*> residents = Residents();
    // Moves on through the residents across the samples, so nobody is enrolled in two factions.
    // The three samples take 4 + 3 + 3 = 10 residents; with fewer, the later factions are smaller
    // or missing.
    size_t next = 0;
    for (const Sample& sample : samples) {
        if (next >= residents.size()) return;
        Player& leader = *residents[next++];
        Faction faction{.id = NewId().ToString(),
                        .number = 1000 + static_cast<int32_t>(AllFactions().size()) + 1,
                        .name = sample.name,
                        .announcement = sample.announcement,
                        .level = 3,
                        .money = 120000,
                        .contribution = 3600,
                        .battle_score = 500 * sample.members,
                        .month_kills = 40 * sample.members,
                        .nation = sample.nation,
                        .auto_receive = sample.auto_receive};
        Log(faction, leader.name + "创建了帮派");
        // The local faction is moved from here, so the steps below work on the stored one. The
        // reference stays good because this leader's list doesn't grow again in the loop.
        Faction& kept = leader.State<Founded>().factions.emplace_back(std::move(faction));
        Enrol(leader, kept, 帮主);
        PlaceOf(leader).war_score = 1200;
        for (int i = 1; i < sample.members && next < residents.size(); ++i) {
            Player& member = *residents[next++];
            // In a faction of four, the leader is followed by one 副帮主 (i = 1) and two 精英 (i = 2
            // and 3), with war scores of 960, 920 and 880.
            Enrol(member, kept, i == 1 ? 副帮主 : i < 4 ? 精英 : 成员);
            PlaceOf(member).war_score = 1000 - 40 * i;
        }
    }
}

/// The first two classes are assassins, the next two mages.
RaceTypeCode RaceOf(const Player& player) {
    return player.class_id <= 2 ? RaceTypeCode::刺客 : RaceTypeCode::法师;
}

int16_t OfflineMinutes(const Player& player) {
    if (player.IsOnline()) return 0;
    const int64_t minutes = (DateTime::Now() - player.last_played) / std::chrono::minutes(1);
    // An offline player shows at least 1 minute, since 0 stands for online. Clamping before the
    // cast keeps a long absence at 32767 minutes, about 22 days, where a plain cast would wrap.
    return static_cast<int16_t>(std::clamp<int64_t>(minutes, 1, std::numeric_limits<int16_t>::max()));
}

void SendPanel(Player& player) {
    Faction* faction = FactionOf(player);
    // Without a faction the push goes out with its defaults, which replaces the panel of someone
    // who has just left or been expelled.
    push::帮派_内政面板 push;
    if (faction) {
        const Membership& place = PlaceOf(player);
        push.Faction = EntityOf(*faction);
        push.MyRole = place.role;
        // A joining time that can't be parsed shows as now.
        push.MyCreatedAt = DateTime::Parse(place.joined).value_or(DateTime::Now());
        push.MyContribution = place.contribution;
        player.Push(push);
        player.Push(push::帮派_事件记录{.Entries = faction->log});
        return;
    }
    player.Push(push);
}

void SendDetails(Player& player) {
    const Faction& faction = OwnFaction(player);
    player.Push(push::帮派_帮派详情{
        .Name = faction.name, .Announcement = faction.announcement, .MyRole = PlaceOf(player).role});
}

void SendMembers(Player& player) {
    const Faction& faction = OwnFaction(player);
    push::帮派_成员列表 push{.Nation = static_cast<FactionNationType>(faction.nation)};
    for (Player* member : MembersOf(faction)) {
        const Membership& place = PlaceOf(*member);
        // The level travels as a byte, so it is clamped first: 300 is sent as 255 and not as 44.
        push.Members.push_back({.Id = member->Id(),
                                .Role = place.role,
                                .TotalScore = place.contribution,
                                .PlayerName = member->name,
                                .Level = static_cast<uint8_t>(std::clamp(member->level, 0, 255)),
                                .Race = RaceOf(*member),
                                .OfflineMinutes = OfflineMinutes(*member),
                                .KingBattleScore = static_cast<int32_t>(std::min<int64_t>(place.war_score, INT32_MAX)),
                                .Power = StrengthOf(*member).power,
                                .NationPosition = place.role == 帮主 ? "太守" : "布衣",
                                .ServerName = "洛阳"});
    }
    player.Push(push);
    // The details follow the list each time, so a Relay also brings a changed name, announcement
    // or post.
    SendDetails(player);
}

// Doesn't check the post: both callers ask Manages before they come here.
void SendCandidates(Player& player) {
    const Faction& faction = OwnFaction(player);
    push::帮派_申请列表 push;
    for (const Candidate& candidate : faction.candidates) {
        const Player* applicant = FindPlayer(candidate.player);
        // An application whose character can't be found stays stored but isn't shown.
        if (!applicant) continue;
        FactionCandidate& row = push.Candidates.emplace_back();
        row.Id = ObjectId::Parse(candidate.id).value_or(ObjectId{});
        row.OwnerId = applicant->Id();
        row.PlayerName = applicant->name;
        row.PlayerLevel = static_cast<uint8_t>(std::clamp(applicant->level, 0, 255));
        row.PlayerRace = RaceOf(*applicant);
        row.FactionId = ObjectId::Parse(faction.id).value_or(ObjectId{});
        row.CreatedAt = DateTime::Parse(candidate.at).value_or(DateTime::Now());
    }
    player.Push(push);
}

/// Tells every member who is online how the faction now stands.
void Relay(const Faction& faction) {
    for (Player* member : MembersOf(faction)) {
        if (!member->IsOnline()) continue;
        SendPanel(*member);
        SendMembers(*member);
    }
}

void SendList(Player& player) {
    Seed();
    push::帮派_帮派列表 push;
    for (const Faction* faction : AllFactions()) push.Factions.push_back(EntityOf(*faction));
    player.Push(push);
}

bool Full(const Faction& faction) {
    // With the usual max of 30, the thirtieth member still gets in and the next is turned away.
    return MembersOf(faction).size() >= faction.max;
}

/// An application, or joining at once where the faction takes all comers. Says whether anything happened.
bool Apply(Player& player, Faction& faction) {
    if (Full(faction)) return false;
    if (faction.auto_receive) {
        // Enrolled before the Relay below, so that the newcomer also receives the panel and the
        // member list.
        Enrol(player, faction, 成员);
        Log(faction, player.name + "加入了帮派");
        Toast(player, "你已加入帮派" + faction.name);
        Relay(faction);
        OpenNode(player, "帮派", "帮派内政");
        return true;
    }
    // One application per player and faction; a second returns false and doesn't alert the
    // managers again.
    if (std::ranges::any_of(faction.candidates, [&](const Candidate& c) { return c.player == player.number; })) {
        return false;
    }
    faction.candidates.push_back(
        {.id = NewId().ToString(), .player = player.number, .at = DateTime::Now().ToIso8601()});
    for (Player* member : MembersOf(faction)) {
        if (Manages(*member)) member->Push(push::Alert_帮派成员申请列表{});
    }
    return true;
}

void ApplyTo(Player& player, const request::帮派_申请入帮& request) {
    Require(!FactionOf(player), "你已经有帮派了");
    Faction& faction = Need(FindFaction(request.FactionId.ToString()), "这个帮派已经不在了");
    // Tested here although Apply tests it too: with fullness ruled out, a false from Apply can
    // only mean an earlier application, which is what the next refusal says.
    Require(!Full(faction), "这个帮派已经满员");
    const bool auto_receive = faction.auto_receive;
    Require(Apply(player, faction), "你已经申请过这个帮派");
    // Where the faction takes all comers, Apply has already told the player that they joined.
    if (!auto_receive) Toast(player, "已向" + faction.name + "提出申请");
}

void ApplyToAll(Player& player) {
    Require(!FactionOf(player), "你已经有帮派了");
    Seed();
    int applied = 0;
    for (Faction* faction : AllFactions()) {
        if (FactionOf(player)) break;
        // Factions that take all comers are passed over, so this files applications and doesn't
        // pick a faction for the player. With just the three seeded ones standing and none full, a
        // newcomer applies to two. Full factions and repeated applications aren't counted.
        if (!faction->auto_receive && Apply(player, *faction)) ++applied;
    }
    if (!FactionOf(player))
        Toast(player, applied > 0 ? Format("已向{0}个帮派提出申请", applied) : "没有可以申请的帮派");
}

size_t Characters(const std::string& text) {
    // Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "帮派"
    // takes six bytes and counts as 2, so the limits are the same for Chinese and Latin text.
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

// Settle passes its own faction as except, so that saving the settings under an unchanged name
// isn't refused.
bool NameTaken(const std::string& name, const Faction* except = nullptr) {
    return std::ranges::any_of(AllFactions(), [&](const Faction* f) { return f != except && f->name == name; });
}

// Runs before the price is shown and again once it is accepted, because the player may have joined
// a faction, or someone taken the name, while the question was open.
void CheckFounding(Player& player, const std::string& name) {
    Require(!FactionOf(player), "你已经有帮派了");
    Require(!name.empty(), "请输入帮派名称");
    Require(Characters(name) <= kLongestName, Format("帮派名称最多{0}个字", kLongestName));
    Require(!NameTaken(name), "这个名字已经有人用了");
}

void FoundAfterPaying(Player& player, const std::string& name, bool silver);

/// The price is said first, and taken only once the player agrees; the name is checked again then.
void Found(Player& player, const request::帮派_创建帮派& request) {
    const std::string name(Trim(request.Name));
    CheckFounding(player, name);
    // Despite its name, UseGold selects the price in silver; otherwise crystals are charged.
    const bool silver = request.UseGold;
    const std::string price = silver ? Format("{0}银币", kSilverToFound) : Format("{0}水晶", kCrystalToFound);
    // The answer comes later, so the name and the choice of currency are captured by value and
    // don't depend on the request still being there.
    Confirm(player, "创建帮派", Format("创建帮派「{0}」需要花费{1}，确定创建吗？", Literal(name), price),
            [&player, name, silver] { FoundAfterPaying(player, name, silver); });
}

void FoundAfterPaying(Player& player, const std::string& name, bool silver) {
    CheckFounding(player, name);
    // Payment comes before the faction is made: PayIn refuses a purse that is short, and then
    // nothing has been founded.
    if (silver) {
        PayIn(player, CurrencyTypeCode::银币, kSilverToFound);
    } else {
        PayIn(player, CurrencyTypeCode::水晶, kCrystalToFound);
    }
    Seed();
    Faction faction{.id = NewId().ToString(),
                    .number = 1000 + static_cast<int32_t>(AllFactions().size()) + 1,
                    .name = name,
                    .announcement = "欢迎各路英雄加入" + name + "！",
                    // The faction sides with its founder's country.
                    .nation = static_cast<uint8_t>(CountryOf(player))};
    Log(faction, player.name + "创建了帮派");
    // Stored before Enrol and SendPanel, which look factions up through the Founded lists. The
    // list may already hold an earlier faction whose leadership the player gave away.
    Faction& kept = player.State<Founded>().factions.emplace_back(std::move(faction));
    Enrol(player, kept, 帮主);
    Toast(player, "帮派" + name + "创建成功");
    SendPanel(player);
    OpenNode(player, "帮派", "帮派内政");
}

void Settle(Player& player, const request::帮派_帮派设置& request) {
    Faction& faction = OwnFaction(player);
    Require(Manages(player), "只有帮主和副帮主可以修改帮派设置");
    // What is left empty stays as it was.
    const std::string name(Trim(request.Name));
    if (!name.empty()) {
        Require(Characters(name) <= kLongestName, Format("帮派名称最多{0}个字", kLongestName));
        Require(!NameTaken(name, &faction), "这个名字已经有人用了");
    }
    // The last of the checks. They all come before the first change, so a refused request doesn't
    // save half of the settings.
    Require(Characters(request.Announcement) <= kLongestAnnouncement, Format("公告最多{0}个字", kLongestAnnouncement));
    if (!name.empty() && name != faction.name) {
        Log(faction, player.name + "将帮派改名为" + name);
        faction.name = name;
    }
    if (!request.Announcement.empty() && request.Announcement != faction.announcement) {
        faction.announcement = request.Announcement;
        Log(faction, player.name + "更新了帮派公告");
    }
    Toast(player, "帮派设置已保存");
    Relay(faction);
}

void Donate(Player& player, const request::帮派_捐献资金& request) {
    Faction& faction = OwnFaction(player);
    Require(request.Gold >= 0 && request.Crystal >= 0, "捐献的数目不对");
    Require(request.Gold > 0 || request.Crystal > 0, "请输入要捐献的银币或水晶");
    // Both balances are checked before either is charged; otherwise a player short of crystals
    // would lose the silver and then be refused.
    Require(BalanceOf(player, PurseItemOf(CurrencyTypeCode::银币)) >= request.Gold, "银币不足");
    Require(BalanceOf(player, PurseItemOf(CurrencyTypeCode::水晶)) >= request.Crystal, "水晶不足");
    PayIn(player, CurrencyTypeCode::银币, request.Gold);
    PayIn(player, CurrencyTypeCode::水晶, request.Crystal);
    // Giving 1200 silver and 3 crystals earns 1200 / 500 = 2 points for the silver and 3 × 20 = 60
    // for the crystals, 62 in all. The faction's money grows by 1200 + 3 × 500 = 2700.
    const int64_t points = request.Gold / kSilverPerPoint + int64_t{request.Crystal} * kPointsPerCrystal;
    const auto add = [](int32_t& total, int64_t amount) {
        // The sum is made in 64 bits and capped before it is narrowed, so a full total stays at
        // INT32_MAX and doesn't turn negative.
        total = static_cast<int32_t>(std::min<int64_t>(total + amount, INT32_MAX));
    };
    add(PlaceOf(player).contribution, points);
    add(faction.contribution, points);
    add(faction.money, request.Gold + int64_t{request.Crystal} * kSilverPerPoint);
    std::vector<std::string> given;
    if (request.Gold > 0) given.push_back(Format("{0}银币", request.Gold));
    if (request.Crystal > 0) given.push_back(Format("{0}水晶", request.Crystal));
    Log(faction, player.name + "捐献了" + Join(given, "、"));
    Toast(player, Format("捐献成功，帮派贡献+{0}", points));
    Relay(faction);
}

void Leave(Player& player) {
    Faction& faction = OwnFaction(player);
    // Copied because disbanding destroys the faction before the message that names it.
    const std::string name = faction.name;
    if (PlaceOf(player).role == 帮主) {
        // A leader can go only as the last member, and that disbands the faction. This keeps
        // members from being left without a leader or with a place in a faction that is gone.
        Require(MembersOf(faction).size() == 1, "请先把帮主之位交给他人");
        PlaceOf(player) = {};
        // A copy, since faction refers into one of the lists being erased from below.
        const std::string id = faction.id;
        // The faction may be stored with a founder other than the present leader, so the search
        // goes through the lists of all the players. Its open applications go with it.
        for (Player& each : Players()) {
            std::erase_if(each.State<Founded>().factions, [&](const Faction& f) { return f.id == id; });
        }
        Toast(player, "帮派" + name + "已解散");
        SendPanel(player);
        return;
    }
    PlaceOf(player) = {};
    Log(faction, player.name + "离开了帮派");
    Toast(player, "你已离开帮派" + name);
    // The leaver gets the empty panel here, as the Relay below reaches only those who remain.
    SendPanel(player);
    Relay(faction);
}

void Review(Player& player, const request::帮派_帮主同意入帮& request) {
    Faction& faction = OwnFaction(player);
    Require(Manages(player), "只有帮主和副帮主可以审核申请");
    const std::string id = request.CandidateId.ToString();
    // Searches this faction's own applications, so the id of one made elsewhere is refused, as is
    // one that another manager has already answered.
    const auto found = std::ranges::find(faction.candidates, id, &Candidate::id);
    Require(found != faction.candidates.end(), "这份申请已经处理过了");
    // Looked up before the erase, after which found may no longer be used.
    Player* applicant = FindPlayer(found->player);
    faction.candidates.erase(found);
    if (!applicant || FactionOf(*applicant)) {
        Toast(player, "对方已经加入了别的帮派");
    } else if (request.Accept) {
        Require(!Full(faction), "帮派已经满员");
        Enrol(*applicant, faction, 成员);
        Log(faction, player.name + "同意" + applicant->name + "加入帮派");
        Toast(*applicant, "你已加入帮派" + faction.name);
        Toast(player, applicant->name + "加入了帮派");
        Relay(faction);
    } else {
        Toast(*applicant, "帮派" + faction.name + "拒绝了你的申请");
    }
    SendCandidates(player);
}

Player& MemberFor(Player& player, const ObjectId& id, const Faction& faction) {
    Player& member = Need(FindPlayer(id), "没有这个人");
    Require(PlaceOf(member).faction == faction.id, "对方不是本帮成员");
    // Matters most to Appoint: a leader who named themself 成员 would leave the faction without a
    // leader.
    Require(&member != &player, "不能对自己这样做");
    return member;
}

void Appoint(Player& player, const ObjectId& id, FactionRoleType role) {
    Faction& faction = OwnFaction(player);
    Require(PlaceOf(player).role == 帮主, "只有帮主可以任免职位");
    Player& member = MemberFor(player, id, faction);
    if (role == 帮主) {
        // Handing over the leadership steps the old leader down in the same request, so the
        // faction keeps exactly one. The faction itself stays in its founder's list.
        PlaceOf(player).role = 副帮主;
        Log(faction, player.name + "将帮主之位交给了" + member.name);
    } else {
        Log(faction, Format("{0}被任命为{1}", member.name, EnumName(role)));
    }
    PlaceOf(member).role = role;
    Toast(member, Format("你在帮派中的职位变为{0}", EnumName(role)));
    Relay(faction);
}

void Expel(Player& player, const request::帮派_踢出成员& request) {
    Faction& faction = OwnFaction(player);
    Require(Manages(player), "只有帮主和副帮主可以踢出成员");
    Player& member = MemberFor(player, request.MemberId, faction);
    // A larger number is a lower post. Equal posts are refused as well, so one 副帮主 can't expel
    // another.
    Require(ToNumber(PlaceOf(member).role) > ToNumber(PlaceOf(player).role), "不能踢出职位比你高的成员");
    PlaceOf(member) = {};
    Log(faction, player.name + "将" + member.name + "踢出了帮派");
    Toast(member, "你被踢出了帮派" + faction.name);
    SendPanel(member);
    Relay(faction);
}

void SendMenu(Player& player, const request::帮派_成员详情& request) {
    OwnFaction(player);  // a member's menu is for the faction's own
    Player& member = Need(FindPlayer(request.MemberId), "没有这个人");
    using enum OperationMenuCode;
    std::vector<OperationMenuCode> actions;
    // The player's own card carries no actions.
    if (&member != &player) {
        actions.push_back(添加好友);
        const FactionRoleType mine = PlaceOf(player).role;
        const FactionRoleType theirs = PlaceOf(member).role;
        if (mine == 帮主) {
            // The post that the member already holds is left out. A leader looking at a 精英 is
            // offered 设为副帮主 and 设为帮派成员, then 设为帮主 below.
            for (const auto& [role, code] : {std::pair{副帮主, 设为副帮主}, {精英, 设为精英}, {成员, 设为帮派成员}}) {
                if (theirs != role) actions.push_back(code);
            }
            actions.push_back(设为帮主);
        }
        // The same comparison as in Expel, so the entry isn't shown where the rank would get it
        // refused.
        if (Manages(player) && ToNumber(theirs) > ToNumber(mine)) actions.push_back(踢出帮派);
    }
    player.Push(push::帮派_成员详情{CardOf(player, member, actions)});
}

/// The war ends each evening at nine.
int32_t SecondsToWarEnd() {
    const DateTime now = DateTime::Now();
    DateTime end = DateTime::Today() + std::chrono::hours(21);
    // At 20:30 there are 1800 seconds left. At 21:00 exactly the next evening's end already
    // counts, giving 86400 and not 0.
    if (end <= now) end += std::chrono::hours(24);
    return static_cast<int32_t>((end - now) / std::chrono::seconds(1));
}

void SendWar(Player& player) {
    Seed();
    push::帮派_推送帮战排名 push{.MyScore = PlaceOf(player).war_score, .LeftSeconds = SecondsToWarEnd()};
    std::vector<Faction*> factions = AllFactions();
    // Ranks below are positions in this order, so factions with equal scores get successive ranks;
    // the stable sort keeps them in the order of AllFactions.
    std::ranges::stable_sort(factions, std::greater{}, &Faction::battle_score);
    for (const Faction* faction : factions) {
        push.Factions.push_back({.Rank = static_cast<uint8_t>(push.Factions.size() + 1),
                                 .FactionName = faction->name,
                                 .MemberAmount = static_cast<uint8_t>(MembersOf(*faction).size()),
                                 .TotalScore = faction->battle_score});
    }
    std::vector<Player*> fighters;
    for (Player& each : Players()) {
        if (FactionOf(each) && PlaceOf(each).war_score > 0) fighters.push_back(&each);
    }
    std::ranges::stable_sort(fighters, std::greater{}, [](Player* each) { return PlaceOf(*each).war_score; });
    // Only the first 50 fighters are listed. The player's own score travels separately in MyScore,
    // so it is shown even to those who miss the list.
    if (fighters.size() > 50) fighters.resize(50);
    for (Player* each : fighters) {
        push.Members.push_back({.Rank = static_cast<uint8_t>(push.Members.size() + 1),
                                .PlayerName = each->name,
                                .Role = PlaceOf(*each).role,
                                .TotalScore = PlaceOf(*each).war_score});
    }
    player.Push(push);
}

void Challenge(Player& player) {
    Faction& faction = OwnFaction(player);
    // The player's score and the faction's rise by the same 100, but the faction's is capped at
    // INT32_MAX. They drift apart when a member leaves, since the personal score goes with the
    // membership.
    PlaceOf(player).war_score += kScorePerChallenge;
    faction.battle_score =
        static_cast<int32_t>(std::min<int64_t>(faction.battle_score + kScorePerChallenge, INT32_MAX));
    Toast(player, Format("挑战成功，帮战积分+{0}", kScorePerChallenge));
    // The new ranking goes to the challenger alone; others see it when they next ask for it.
    SendWar(player);
}

const Feature factions([] {
    OnSceneReady(SendPanel);
    OnRequest<request::帮派_帮派列表>(SendList);
    OnRequest(ApplyTo);
    OnRequest<request::帮派_一键申请>(ApplyToAll);
    OnRequest(Found);
    OnRequest<request::帮派_帮派详情>(SendDetails);
    OnRequest(Settle);
    OnRequest(Donate);
    OnRequest<request::帮派_内政面板>(SendPanel);
    OnRequest<request::帮派_退出帮派>(Leave);
    OnRequest<request::帮派_成员列表>(SendMembers);
    OnRequest(SendMenu);
    OnRequest<request::帮派_申请列表>([](Player& player) {
        OwnFaction(player);
        Require(Manages(player), "只有帮主和副帮主可以审核申请");
        SendCandidates(player);
    });
    OnRequest(Review);
    OnRequest(Expel);
    OnRequest([](Player& player, const request::帮派_设为帮主& r) { Appoint(player, r.MemberId, 帮主); });
    OnRequest([](Player& player, const request::帮派_设为副帮主& r) { Appoint(player, r.MemberId, 副帮主); });
    OnRequest([](Player& player, const request::帮派_设为精英& r) { Appoint(player, r.MemberId, 精英); });
    OnRequest([](Player& player, const request::帮派_设为帮派成员& r) { Appoint(player, r.MemberId, 成员); });
    OnRequest<request::帮派_打开帮战界面>(SendWar);
    // Closing the screen changes nothing here, and the empty handler just takes the request.
    OnRequest<request::帮派_关闭帮战界面>([](Player&) {});
    OnRequest<request::帮派_帮战挑战>(Challenge);

    // Puts a character into one of the residents' factions, for a test that needs faction mates.
    OnCommand("join-faction", [](Player& player, const std::string& name) {
        // Lets the command find the residents' factions even if no faction screen has been opened
        // in this run.
        Seed();
        const auto factions = AllFactions();
        const auto found = std::ranges::find(factions, name, &Faction::name);
        Require(found != factions.end(), "没有这个帮派");
        // Enrols directly, without an application, a log entry or a Relay. A character who already
        // has a faction is left there, with no refusal.
        if (!FactionOf(player)) Enrol(player, **found, 成员);
    });
});

}  // namespace

std::string FactionNameOf(Player& player) {
    const Faction* faction = FactionOf(player);
    return faction ? faction->name : "";
}

// In the order of AllFactions, not by score. It doesn't call Seed, so the residents' factions
// appear only once they have been made.
std::vector<FactionStanding> FactionStandings() {
    std::vector<FactionStanding> standings;
    for (const Faction* faction : AllFactions()) standings.push_back({faction->name, faction->battle_score});
    return standings;
}

}  // namespace vesk::sandbox
