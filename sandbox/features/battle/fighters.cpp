/*
 * Turns the hero, the generals and the units of a line-up into Fighters, one common shape that a
 * battle can work on without knowing where they came from. GeneralsOf first picks and prepares the
 * player's own generals, and GeneralFighter then seats one of them, or one who belongs to nobody.
 * Stats are held by value, so what a battle does to a Fighter stays in that Fighter. Snapshot goes
 * the other way and gives what a client needs to draw one.
 */
#include "sandbox/features/battle/fighters.h"

#include "sandbox/features/generals.h"
#include "sandbox/features/hero.h"
#include "sandbox/features/world.h"

namespace vesk::sandbox {
namespace {

Move MoveNamed(std::string_view name) {
    return MetaTable<BattleInstructionObject>::ByName(name);
}

// Current and full values are both taken from the row, so a unit enters unhurt.
Fighter UnitFighter(const PveAiObject& unit, BattleUnitId seat) {
    Fighter fighter{.seat = seat,
                    .name = unit.Name,
                    .model_id = unit.Model->Id,
                    .stats = {unit.Hp, unit.Hp, unit.Mp, unit.Mp, unit.Ap, unit.Sp, unit.Defense, unit.Mf},
                    .star = unit.Star,
                    .base = BottomEffectType{AnimalObject::GetBottomEffect(unit.QualityTypeCode)}};
    for (const SkillLevel& skill : unit.Skills) {
        fighter.moves.push_back(skill.Instruction);
        // One skill for an area is enough to make the plain attack ranged too.
        fighter.ranged |= skill.Instruction->IsAOE;
    }
    return fighter;
}

}  // namespace

BuffSet Fighter::Buffs() const {
    BuffSet rounds;
    for (const auto& [buff, left] : buffs) rounds.emplace(static_cast<uint8_t>(buff), left);
    return rounds;
}

BattleClientUnitSnapshot Fighter::Snapshot() const {
    return {.Id = seat,
            .Name = name,
            .Title = title,
            .ModelTypeId = model_id,
            .Hp = stats.Hp,
            .HpMax = stats.HpMax,
            .Mp = stats.Mp,
            .MpMax = stats.MpMax,
            .Buffs = Buffs(),
            .Star = star,
            .Stage = stage,
            .BottomEffectType = base};
}

namespace {

CreatureAttribute WoundedAttributes(Player& player, const OwnedGeneral& general) {
    CreatureAttribute attributes = general.Attributes();
    Wound(player, general.id, attributes);
    return attributes;
}

}  // namespace

std::vector<General> GeneralsOf(Player& player) {
    std::vector<General> generals;
    // A copy, because the level is lowered below and the roster must keep the real one. The
    // attributes are taken after that: a general of level 50 with a hero of level 30 fights with
    // the strength of level 30.
    for (OwnedGeneral owned : RosterOf(player).generals) {
        const auto type = owned.Type();
        const auto model = owned.Model();
        // One whose type or model can't be found is left out, as there would be nothing to fight
        // with or to show.
        if (!type || !model) continue;
        // No general fights above the hero's level.
        owned.level = std::min(owned.level, player.level);
        generals.push_back({.id = owned.id,
                            .type = type,
                            .level = owned.level,
                            .star = owned.star,
                            .name = owned.Name(),
                            .model = model,
                            .stats = WoundedAttributes(player, owned),
                            .active = owned.active});
    }
    // Brings the active ones to the front and otherwise keeps the roster's order.
    std::ranges::stable_partition(generals, &General::active);
    return generals;
}

// Has no moves, so a hero without an order makes a plain attack.
Fighter HeroFighter(Player& player, BattleUnitId seat) {
    const MmoClientItem avatar = AvatarOf(player);
    return {.seat = seat,
            .name = avatar.Name,
            .title = avatar.Title,
            .model_id = avatar.ModelTypeId,
            .stats = AttributesOf(player),
            .stage = avatar.Stage};
}

Fighter GeneralFighter(const General& general, BattleUnitId seat) {
    const AnimalObject& type = *general.type;
    // Decides both how the plain attack is shown and which three moves are taken in turn.
    const bool casts = type.SpellType == SpellTypeCode::法术;
    CreatureAttribute stats = general.stats;
    // Full health is what tells, not current health, so an owned general who is badly wounded
    // keeps its own stats.
    if (stats.HpMax <= 0) {
        // One who is nobody's: the level alone makes it grow.
        const auto grown = [&](int32_t initial) { return initial * (16 + general.level) / 16; };
        // At level 40 an initial 200 becomes 200 * 56 / 16 = 700, and both defences are 10 + 160 =
        // 170. Multiplying first keeps the fraction that a division would drop.
        const int32_t health = grown(type.HpInit), mana = grown(type.MpInit), defence = 10 + 4 * general.level;
        stats = {health, health, mana, mana, grown(type.ApInit), grown(type.SpInit), defence, defence};
    }
    return {.seat = seat,
            .name = general.name,
            .model_id = general.model ? general.model->Id : 0,
            .stats = stats,
            .star = general.star,
            .base = BottomEffectType{AnimalObject::GetBottomEffect(type.Quality)},
            .ranged = casts,
            .moves = casts ? std::vector{MoveNamed("擂鼓助威"), MoveNamed("水淹七军"), MoveNamed("甘霖普降")}
                           : std::vector{MoveNamed("物理攻击"), MoveNamed("横扫千军"), MoveNamed("开山斩")}};
}

std::vector<Fighter> LineUpFighters(const BattleUnitSetObject& line_up, BattleCamp camp) {
    std::vector<Fighter> fighters;
    const auto seat_row = [&](BattleRow row, std::initializer_list<MetaRow<PveAiObject>> units) {
        for (uint8_t order = 1; const auto& unit : units) {
            // An empty place is skipped but still counted, so with only F1 missing, F2 keeps seat
            // 2.
            if (unit) fighters.push_back(UnitFighter(*unit, {camp, row, BattleUnitOrder{order}}));
            ++order;
        }
    };
    // The front row goes in first. Among equally fast fighters it therefore acts first, and it is
    // hit first when an attack has no valid target.
    seat_row(BattleRow::前排, {line_up.F1, line_up.F2, line_up.F3, line_up.F4, line_up.F5});
    seat_row(BattleRow::后排, {line_up.B1, line_up.B2, line_up.B3, line_up.B4, line_up.B5});
    return fighters;
}

const BattleUnitSetObject& LineUpNamed(const std::string& name) {
    return Need(MetaTable<BattleUnitSetObject>::ByName(name), "没有这支队伍");
}

}  // namespace vesk::sandbox
