// Rerolling a general's random skills, in two groups, and the character's talents, in three plans. A reroll takes
// 九彩云龙珠 and gives the next skills of a fixed round, so that each tap shows a change.

#include "sandbox/core/session.h"
#include "sandbox/feature.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/inventory.h"
#include "shared/meta/rows/spells.h"
#include "shared/protocol/messages/skill_reroll.h"

namespace vesk::sandbox {
namespace {

constexpr auto kPearl = static_cast<int16_t>(PropType::九彩云龙珠);
constexpr size_t kPositions = 5, kFewest = 3;
/// The skills that a general's reroll and the character's give, in turn.
constexpr uint8_t kFirstSkill = 101, kSkills = 10, kFirstTalent = 11, kTalents = 8;

struct GeneralSkills {
    std::vector<ByteItem> second, pending;
    uint8_t active = 1;
};

struct Rerolls {
    std::map<ObjectId, GeneralSkills> generals;
    std::array<std::vector<ByteItem>, 3> plans{std::vector<ByteItem>{{11, 1}, {12, 1}, {13, 1}}, {}, {}};
    std::array<std::vector<ByteItem>, 3> pending_plans;
    PlayerSpellSolutionType active = PlayerSpellSolutionType::方案1, viewed = PlayerSpellSolutionType::方案1;
    int32_t turn = 0;
};

std::vector<ByteItem>& GroupOf(OwnedGeneral& general, GeneralSkills& skills) {
    return skills.active == 2 ? skills.second : general.random_spells;
}

void SendSkills(Player& player, OwnedGeneral& general) {
    GeneralSkills& skills = player.State<Rerolls>().generals[general.id];
    player.Push(push::武将_洗练技能_需求{.RandomSpells = GroupOf(general, skills),
                                         .UnsavedRandomSpells = skills.pending,
                                         .CurrentPropAmount = CountItems(player, kPearl),
                                         .TargetPropAmount = 1,
                                         .ActiveSpellId = skills.active});
}

/// The next skill of the round that `taken` lacks: from `first`, one of `count`.
ByteItem Next(Player& player, uint8_t first, uint8_t count, uint8_t level, const std::vector<ByteItem>& taken) {
    int32_t& turn = player.State<Rerolls>().turn;
    for (uint8_t tries = 0; tries < count; ++tries) {
        const auto id = static_cast<uint8_t>(first + turn++ % count);
        if (std::ranges::find(taken, id, &ByteItem::Id) == taken.end()) return {id, level};
    }
    return {first, level};
}

void Reroll(Player& player, const request::武将_洗练技能_洗练& request) {
    OwnedGeneral& general = GeneralOf(player, request.AnimalId);
    Require(request.Locks.size() == kPositions, "锁定的位置不对");
    const int32_t cost = request.Advanced ? 3 : request.Medium ? 2 : 1;
    Require(CountItems(player, kPearl) >= cost, "九彩云龙珠不足");
    TakeItems(player, kPearl, cost);
    GeneralSkills& skills = player.State<Rerolls>().generals[general.id];
    const std::vector<ByteItem>& current = GroupOf(general, skills);
    std::vector<ByteItem> result;
    std::vector<ByteItem> kept;
    for (size_t i = 0; i < current.size() && i < kPositions; ++i) {
        if (request.Locks[i]) kept.push_back(current[i]);
    }
    for (size_t i = 0; i < std::max(current.size(), kFewest); ++i) {
        const bool locked = i < current.size() && request.Locks[i];
        std::vector<ByteItem> taken = kept;
        taken.insert(taken.end(), result.begin(), result.end());
        result.push_back(locked ? current[i] : Next(player, kFirstSkill, kSkills, static_cast<uint8_t>(cost), taken));
    }
    skills.pending = result;
    SendSkills(player, general);
}

void Save(Player& player, const request::武将_洗练技能_保存新技能& request) {
    OwnedGeneral& general = GeneralOf(player, request.AnimalId);
    GeneralSkills& skills = player.State<Rerolls>().generals[general.id];
    Require(!skills.pending.empty(), "还没有洗练出新技能");
    GroupOf(general, skills) = std::exchange(skills.pending, {});
    SendSkills(player, general);
}

void SwitchGroup(Player& player, const request::武将_切换技能组& request) {
    Require(request.Group == 1 || request.Group == 2, "没有这一组技能");
    OwnedGeneral& general = ShownGeneral(player);
    player.State<Rerolls>().generals[general.id].active = request.Group;
    SendSkills(player, general);
}

void SendBooks(Player& player) {
    push::武将_技能_列出全部技能书 push;
    for (const Stack& stack : ItemsOf(player)) {
        if (stack.Meta().Kind() == PropKind::武将技能书)
            push.Books.push_back({.Id = stack.id, .Desc = stack.Meta().Desc});
    }
    player.Push(push);
}

/// The book teaches its skill to the group in force, in a free position or else in place of the last.
void UseBook(Player& player, const request::武将_技能_使用技能书& request) {
    OwnedGeneral& general = ShownGeneral(player);
    const Stack book = ItemOf(player, request.BookId);
    Require(book.Meta().Kind() == PropKind::武将技能书, "这不是技能书");
    const auto entry = MetaTable<AnimalSpellObject>::First([&](auto& row) { return row.PropName == book.Meta().Name; });
    const SpellObject& spell = Need(MetaTable<SpellObject>::ByName(entry ? entry->SpellName : ""), "这本书学不到技能");
    GeneralSkills& skills = player.State<Rerolls>().generals[general.id];
    std::vector<ByteItem>& group = GroupOf(general, skills);
    const auto id = static_cast<uint8_t>(spell.Id);
    Require(std::ranges::find(group, id, &ByteItem::Id) == group.end(), "已经学会了这个技能");
    if (group.size() < kPositions) {
        group.push_back({id, 1});
    } else {
        group.back() = {id, 1};
    }
    TakeItem(player, book.id);
    Toast(player, Format("{0}学会了「{1}」", general.Name(), spell.Name));
    SendSkills(player, general);
    SendBooks(player);
}

void SendPlan(Player& player, PlayerSpellSolutionType plan) {
    Rerolls& rerolls = player.State<Rerolls>();
    const size_t index = ToNumber(plan) - 1;
    Require(index < rerolls.plans.size(), "没有这个方案");
    rerolls.viewed = plan;
    player.Push(push::角色_天赋_获取{.RandomSpells = rerolls.plans[index],
                                     .UnsavedRandomSpells = rerolls.pending_plans[index],
                                     .CurrentPropAmount = CountItems(player, kPearl),
                                     .TargetPropAmount = 1,
                                     .SolutionType = plan,
                                     .ActiveSolution = rerolls.active});
}

void RerollPlan(Player& player, PlayerSpellSolutionType plan) {
    Require(CountItems(player, kPearl) >= 1, "九彩云龙珠不足");
    TakeItems(player, kPearl, 1);
    std::vector<ByteItem> result;
    for (size_t i = 0; i < kFewest; ++i) result.push_back(Next(player, kFirstTalent, kTalents, 1, result));
    player.State<Rerolls>().pending_plans[ToNumber(plan) - 1] = result;
    SendPlan(player, plan);
}

void SavePlan(Player& player, PlayerSpellSolutionType plan) {
    Rerolls& rerolls = player.State<Rerolls>();
    auto& pending = rerolls.pending_plans[ToNumber(plan) - 1];
    Require(!pending.empty(), "还没有洗练出新天赋");
    rerolls.plans[ToNumber(plan) - 1] = std::exchange(pending, {});
    SendPlan(player, plan);
}

const Feature spell_reroll([] {
    // For a test that stands in for the generals screen: the ids of the roster, in order.
    OnCommand("general-ids", [](Command& command) {
        const std::vector<Session*> sessions = command.Sessions();
        Require(!sessions.empty() && sessions.front()->player, "no one is playing");
        List ids;
        for (const OwnedGeneral& general : RosterOf(*sessions.front()->player).generals) ids.emplace_back(general.id);
        command.result = {{1, ids}};
    });
    OnRequest([](Player& player, const request::武将_洗练技能_需求& request) {
        SendSkills(player, GeneralOf(player, request.AnimalId));
    });
    OnRequest(Reroll);
    OnRequest(Save);
    OnRequest(SwitchGroup);
    OnRequest<request::武将_技能_列出全部技能书>(SendBooks);
    OnRequest(UseBook);

    OnRequest([](Player& player, const request::角色_天赋_获取& request) { SendPlan(player, request.Plan); });
    OnRequest([](Player& player, const request::角色_天赋_激活& request) {
        Require(ToNumber(request.Plan) >= 1 && ToNumber(request.Plan) <= 3, "没有这个方案");
        player.State<Rerolls>().active = request.Plan;
        Toast(player, Format("已启用{0}", request.Plan));
        SendPlan(player, player.State<Rerolls>().viewed);
    });
    using enum PlayerSpellSolutionType;
    OnRequest<request::角色_天赋_洗练>([](Player& player) { RerollPlan(player, 方案1); });
    OnRequest<request::角色_天赋_洗练2>([](Player& player) { RerollPlan(player, 方案2); });
    OnRequest<request::角色_天赋_洗练3>([](Player& player) { RerollPlan(player, 方案3); });
    OnRequest<request::角色_天赋_保存>([](Player& player) { SavePlan(player, 方案1); });
    OnRequest<request::角色_天赋_保存2>([](Player& player) { SavePlan(player, 方案2); });
    OnRequest<request::角色_天赋_保存3>([](Player& player) { SavePlan(player, 方案3); });
});

}  // namespace
}  // namespace vesk::sandbox
