/*
 * Plays a battle round by round, changing the fighters of a Field in place and writing down
 * records for the client to show. PlayRound makes a new Round, which gathers an order for each
 * fighter, sorts them into turns, carries them out through Act and then wears off the buffs.
 * Winner is asked again before each turn, so a battle that is decided stops in the middle of a
 * round. The count of rounds goes up only after a round is played, and both the fighters' own
 * choices and the critical hits are derived from it.
 */
#include "sandbox/features/battle/field.h"

namespace vesk::sandbox {
namespace {

using Behaviour = BattleClientBehaviorTypeCode;
using Show = BattleShowTypeCode;
using Buff = BattleBuffType;

// With both sides still standing after this many rounds, Winner calls a draw.
constexpr int16_t kMostRounds = 30;
// Both the price of a skill and the least mana needed to try one.
constexpr int32_t kSkillMana = 60;
constexpr int kCriticalEvery = 5;
// The round in which a buff is given counts too: given in round 4, it is gone at the end of round
// 6.
constexpr uint8_t kBuffRounds = 3;
/// In tenths of a second.
constexpr uint8_t kBeat = 2, kPause = 6, kOpeningPause = 12;
/// As long as the client keeps a unit that leaves.
constexpr uint8_t kLeaving = 21;

/// How a skill works. Its row in the table of commands says at whom, and with which effect.
struct Technique {
    std::string_view name;
    // Of the attacker's Ap, for each blow. Support heals by the same measure.
    int32_t percent;
    // An upper limit for Attack and Blast. Support ignores it and reaches the whole side.
    size_t targets = 1;
    int blows = 1;
    std::optional<Buff> leaves = {};
};
// A line-up has five places in front and five behind, so this is enough for a full side.
constexpr size_t kWholeSide = 10;
constexpr Technique kPlainAttack{"", 100};
constexpr Technique kTechniques[] = {
    {"横扫千军", 100, 3},
    {"开山斩", 70, 1, 3, Buff::破防},
    {"烈火燎原", 80, kWholeSide, 1, Buff::灼烧},
    {"五雷轰顶", 240, 1, 1, Buff::眩晕},
    {"水淹七军", 70, kWholeSide, 1, Buff::减速},
    {"万箭齐发", 60, kWholeSide, 1, Buff::流血},
    {"甘霖普降", 90, kWholeSide},
    {"擂鼓助威", 0, kWholeSide, 1, Buff::加攻},
};

BattleCamp Opposite(BattleCamp camp) {
    return camp == BattleCamp::红方 ? BattleCamp::蓝方 : BattleCamp::红方;
}

/// What the owner does and how it stands afterwards, with what `more` adds.
ParameterTable RecordOf(Behaviour behaviour, const Fighter& owner, BattleBehaviour more = {}) {
    // Health, mana and buffs are read at this moment, so a record has to be written after the
    // change that it should show. Whatever `more` held in these fields is overwritten.
    more.BehaviorType = behaviour;
    more.OwnerId = owner.seat;
    more.Hp = owner.stats.Hp;
    more.Mp = owner.stats.Mp;
    more.Buffs = owner.Buffs();
    return MessageContract::Write(more);
}

/// Plays one round and writes down what a client should show of it.
class Round {
public:
    explicit Round(Field& field) : field_(field) {}

    // Can be called once per Round, since the records are moved out and the newcomers and blows
    // are not reset.
    List Play(const Orders& orders) {
        // Seats rather than pointers, because a summons or a recall changes the vector of fighters
        // and would leave pointers dangling.
        std::vector<std::pair<BattleUnitId, Order>> turns;
        for (const Fighter& fighter : field_.fighters) {
            // Choices are made before anyone acts, so a target may have fallen by the time its
            // turn comes. TargetsOf then finds another.
            turns.emplace_back(fighter.seat, orders.contains(fighter.seat) ? orders.at(fighter.seat) : Whim(fighter));
        }
        // Defenders go first, so that their guard is up before the blows fall, then the fastest.
        // Equal ones keep their order in the field. Speeds are those at the start: a slowing in
        // this round changes the order only in the next.
        std::ranges::stable_sort(turns, std::greater(), [&](const auto& turn) {
            return std::pair(turn.second.type == BattleInstructionType::防御, SpeedOf(*field_.At(turn.first)));
        });
        for (const auto& [seat, order] : turns) {
            // The seat may have been emptied or filled anew since the turns were drawn up, so it
            // is looked up again.
            Fighter* fighter = field_.At(seat);
            if (fighter && fighter->Stands() && !newcomers_.contains(seat) && !field_.Winner()) Act(*fighter, order);
        }
        // Comes before the last question for a winner, as burning or bleeding can decide the
        // battle.
        WearOffBuffs();
        // So that the last fall is seen.
        if (field_.Winner()) records_.push_back(MessageContract::Write(BattleBehaviour{.Delay = kPause}));
        return std::move(records_);
    }

private:
    static int32_t SpeedOf(const Fighter& fighter) {
        return fighter.stats.Sp / (fighter.buffs.contains(Buff::减速) ? 2 : 1);
    }

    /// Its moves in turn, at the enemies in turn.
    Order Whim(const Fighter& fighter) {
        // The seat's number is added so that neighbours don't all do the same. In round 0, seat 2
        // gets turn 3: with three moves that is the first one, and with two enemies the second of
        // them. A round later it is the second move, at the first enemy.
        const size_t turn = field_.rounds + ToNumber(fighter.seat.Order) + 1;
        const std::vector<Fighter*> enemies = Standing(Opposite(fighter.seat.Camp));
        // The default order is a plain attack without a target of choice.
        if (fighter.moves.empty() || enemies.empty()) return {};
        const Move& move = fighter.moves[turn % fighter.moves.size()];
        if (move->Category == "防御") return {.type = BattleInstructionType::防御};
        // Without the mana, the turn becomes a plain attack at the same enemy.
        const bool casts = move->Category == "技能" && fighter.stats.Mp >= kSkillMana;
        return {.type = casts ? BattleInstructionType::技能 : BattleInstructionType::普攻,
                .target = enemies[turn % enemies.size()]->seat,
                .skill = move};
    }

    /// With `first` in front, if it is among them.
    std::vector<Fighter*> Standing(BattleCamp camp, BattleUnitId first = {}) {
        std::vector<Fighter*> standing;
        for (Fighter& fighter : field_.fighters) {
            if (fighter.seat.Camp == camp && fighter.Stands()) standing.push_back(&fighter);
        }
        // If `first` has fallen or belongs to the other camp, the order stays as it was, and
        // whoever comes first in the field is struck instead.
        std::ranges::stable_partition(standing, [&](const Fighter* fighter) { return fighter->seat == first; });
        return standing;
    }

    void Write(Behaviour behaviour, const Fighter& owner, BattleBehaviour more = {}) {
        records_.push_back(RecordOf(behaviour, owner, std::move(more)));
    }
    void Say(const Fighter& fighter, const std::string& words, uint8_t pause = kBeat) {
        Write(Behaviour::静态动作, fighter, {.Message = words, .Delay = pause});
    }

    void Act(Fighter& fighter, const Order& order) {
        using enum BattleInstructionType;
        // A stun costs one turn, however many rounds it had left. It comes before `carried_out`,
        // so an order lost this way doesn't run its action.
        if (fighter.buffs.erase(Buff::眩晕)) return Say(fighter, "动弹不得……");
        if (order.carried_out) order.carried_out();
        switch (order.type) {
            case 技能:
                return UseSkill(fighter, *order.skill, order.target);
            case 道具:
                return UseRemedy(fighter, order.remedy, order.target);
            case 召唤:
                return Summon(fighter, *order.summoned);
            case 召还:
                return Recall(fighter, order.recalled);
            case 防御:
                // One round is enough: it wears off at the end of this one, and the others strike
                // after the defenders.
                fighter.buffs[Buff::加防] = 1;
                return Write(Behaviour::静态动作, fighter, {.Delay = kBeat, .ShowType = Show::防御增加});
            case 逃跑:
                // From here on Winner names the other camp, so the remaining turns are skipped.
                field_.fled = fighter.seat.Camp;
                return Say(fighter, "留得青山在，撤！", kOpeningPause);
            default:
                return Attack(fighter, kPlainAttack, order.target);
        }
    }

    void UseSkill(Fighter& fighter, const BattleInstructionObject& skill, BattleUnitId target) {
        // A skill without a technique here, or without the mana, falls back to a plain attack and
        // costs nothing.
        const auto technique = std::ranges::find(kTechniques, skill.SkillName, &Technique::name);
        if (technique == std::end(kTechniques) || fighter.stats.Mp < kSkillMana) {
            Say(fighter, "法力不足");
            return Attack(fighter, kPlainAttack, target);
        }
        fighter.stats.Mp -= kSkillMana;
        Say(fighter, skill.SkillName + "！");
        // A skill that is neither for an area nor a spell is struck blow by blow. The others show
        // one common effect first, then help the own side or hit the enemy's.
        if (!skill.IsAOE && skill.Tag != "法术") return Attack(fighter, *technique, target);
        Write(Behaviour::群体特效, fighter, {.EffectId = ParseEnum<EffectTypeCode>(skill.Effect).value()});
        if (skill.IsGain) return Support(fighter, *technique);
        Blast(fighter, *technique, target);
    }

    std::vector<Fighter*> TargetsOf(const Fighter& fighter, const Technique& technique, BattleUnitId chosen) {
        std::vector<Fighter*> targets = Standing(Opposite(fighter.seat.Camp), chosen);
        // The limit matters: resizing beyond those who stand would add null pointers. With two
        // standing and ten allowed, two are left.
        targets.resize(std::min(targets.size(), technique.targets));
        return targets;
    }

    void Attack(Fighter& fighter, const Technique& technique, BattleUnitId chosen) {
        const bool plain = technique.name.empty();
        const bool from_afar = plain && fighter.ranged;
        for (Fighter* target : TargetsOf(fighter, technique, chosen)) {
            // A target that falls takes no further blows, and the rest of them are not passed on.
            for (int blow = 0; blow < technique.blows && target->Stands(); ++blow) {
                BattleBehaviour swing{.TargetId = target->seat};
                if (!plain) {
                    swing.AttackEffectBuList = ArrayList<BattleUnitId>{target->seat};
                    swing.AttackEffectIdList = ArrayList<EffectTypeId>{
                        technique.blows > 1 ? EffectTypeId::DivineJudgment : EffectTypeId::ExplosionStars};
                }
                Write(from_afar ? Behaviour::远程攻击 : Behaviour::近战攻击, fighter, swing);
                // Hit runs before the record is written, so the record shows the health that is
                // left.
                Write(Behaviour::被攻击动作, *target, Hit(fighter, *target, technique, target->stats.Df));
            }
        }
        // One who left its seat to strike goes back once, after the last target.
        if (!from_afar) Write(Behaviour::复位动作, fighter);
    }

    void Blast(Fighter& fighter, const Technique& technique, BattleUnitId chosen) {
        const std::vector<Fighter*> targets = TargetsOf(fighter, technique, chosen);
        for (Fighter* target : targets) {
            BattleBehaviour hit = Hit(fighter, *target, technique, target->stats.Mf);
            // Nobody waits for the others, so all reel at once.
            if (target != targets.back()) hit.Duration = 0;
            Write(Behaviour::被攻击动作, *target, hit);
        }
    }

    /// Deals the damage, and gives what the target's record should add.
    BattleBehaviour Hit(const Fighter& attacker, Fighter& target, const Technique& technique, int32_t defence) {
        // Blows are counted across both sides within a round, and the round shifts the count: in
        // round 0 the 5th and 10th are critical, in round 1 the 4th and 9th.
        const bool critical = (++blows_ + field_.rounds) % kCriticalEvery == 0;
        // The steps round down in this order. With Ap 200 at 100 percent, the attack buff makes
        // 250, a critical hit 375, a defence of 100 leaves 375 * 400 / 500 = 300, and a guard
        // halves that to 150.
        int32_t damage = attacker.stats.Ap * technique.percent / 100;
        if (attacker.buffs.contains(Buff::加攻)) damage += damage / 4;
        if (critical) damage += damage / 2;
        if (!target.buffs.contains(Buff::破防)) damage = damage * 400 / (400 + defence);
        if (target.buffs.contains(Buff::加防)) damage /= 2;
        // Set after the damage is reckoned, so a blow that breaks the defence is itself still
        // reduced, while the following ones are not. Set before Wound, which clears the buffs of
        // one who falls.
        if (technique.leaves) target.buffs[*technique.leaves] = kBuffRounds;
        Wound(target, damage);
        return {.ShowType = critical ? Show::暴击 : Show::普攻};
    }

    static void Wound(Fighter& fighter, int32_t damage) {
        // A blow takes at least 1, and health stops at 0.
        fighter.stats.Hp = std::max(fighter.stats.Hp - std::max(damage, 1), 0);
        // The fallen keep no buffs, so WearOffBuffs passes them by and one who is revived starts
        // without any.
        if (!fighter.Stands()) fighter.buffs.clear();
    }
    static void Restore(Fighter& fighter, int32_t health, int32_t mana = 0) {
        fighter.stats.Hp = std::min(fighter.stats.Hp + health, fighter.stats.HpMax);
        fighter.stats.Mp = std::min(fighter.stats.Mp + mana, fighter.stats.MpMax);
    }

    void Support(Fighter& fighter, const Technique& technique) {
        for (Fighter* ally : Standing(fighter.seat.Camp)) {
            // Depends on the caster's Ap: 90 percent of 200 gives 180 to each ally, the caster
            // included. At 0 percent only the buff is given.
            Restore(*ally, fighter.stats.Ap * technique.percent / 100);
            if (technique.leaves) ally->buffs[*technique.leaves] = kBuffRounds;
            Write(Behaviour::静态动作, *ally,
                  {.Delay = kBeat, .ShowType = technique.leaves ? Show::伤害增加 : Show::Nil});
        }
    }

    void UseRemedy(Fighter& fighter, const Remedy& remedy, BattleUnitId chosen) {
        Fighter* patient = field_.At(chosen);
        // The remedy goes to its user if the chosen seat is empty, is an enemy's, or holds a
        // fallen ally whom it can't revive.
        if (!patient || chosen.Camp != fighter.seat.Camp || !(patient->Stands() || remedy.revives)) patient = &fighter;
        Say(fighter, "使用" + remedy.name);
        // A reviving remedy gives a third of the patient's full health, 300 of 900, and its own
        // `health` isn't used.
        Restore(*patient, remedy.revives ? patient->stats.HpMax / 3 : remedy.health, remedy.mana);
        Write(Behaviour::静态动作, *patient, {.Delay = kPause});
    }

    /// It changes the list of fighters, so `summoner` is not to be used afterwards.
    void Summon(const Fighter& summoner, const Fighter& general) {
        Say(summoner, general.name + "何在！", kPause);
        // A seat holds one fighter, and At would go on finding the old one. `general` belongs to
        // the order, not to this list, so it remains valid.
        std::erase_if(field_.fighters, [&](const Fighter& fighter) { return fighter.seat == general.seat; });
        field_.fighters.push_back(general);
        newcomers_.insert(general.seat);
        // The snapshot is merged in because the client needs the newcomer's name, model and full
        // stats along with the entrance.
        records_.push_back(RecordOf(Behaviour::进场动作, general, {.Delay = kPause})
                               .Merge(MessageContract::Write(general.Snapshot())));
        Say(general, "来也！", kPause);
    }

    void Recall(const Fighter& commander, BattleUnitId seat) {
        const Fighter* general = field_.At(seat);
        if (!general) return;
        Say(commander, commander.seat == seat ? "暂且退下。" : general->name + "，且退下歇息。");
        // Written while the general is still in the list, since the record reads its stats.
        // `general` is dangling after the erasure.
        Write(Behaviour::离场动作, *general, {.Delay = kLeaving});
        std::erase_if(field_.fighters, [&](const Fighter& fighter) { return fighter.seat == seat; });
    }

    void WearOffBuffs() {
        for (Fighter& fighter : field_.fighters) {
            // Asked anew for each fighter: if the last one of a side burns to death, the rest are
            // spared, so the two sides can't both fall here.
            if (fighter.buffs.empty() || field_.Winner()) continue;
            // Read before the countdown, so the last round of a burn still hurts. Burning and
            // bleeding together hurt only once.
            const bool suffers = fighter.buffs.contains(Buff::灼烧) || fighter.buffs.contains(Buff::流血);
            for (auto& [buff, rounds] : fighter.buffs) --rounds;
            std::erase_if(fighter.buffs, [](const auto& buff) { return buff.second == 0; });
            // 25 of 1000. Below 40 the division gives 0, which Wound raises to 1.
            if (suffers) Wound(fighter, fighter.stats.HpMax / 40);
            Write(fighter.Stands() ? Behaviour::静态动作 : Behaviour::被攻击动作, fighter);
        }
    }

    Field& field_;
    List records_;
    /// The seats of those summoned in this round, who don't inherit the turn of the one they replace.
    std::set<BattleUnitId> newcomers_;
    // Blows struck so far in this round, by both sides.
    int blows_ = 0;
};

}  // namespace

// Null for an empty seat. The pointer holds only until the list of fighters changes.
Fighter* Field::At(BattleUnitId seat) {
    const auto found = std::ranges::find(fighters, seat, &Fighter::seat);
    return found == fighters.end() ? nullptr : &*found;
}

List Field::Snapshots() const {
    return Rows(fighters, [](const Fighter& fighter) { return MessageContract::Write(fighter.Snapshot()); });
}

std::optional<BattleCamp> Field::Winner() const {
    // Defeat is looked for before the limit of rounds, so a victory in the last round still
    // counts. A side with no fighters at all has lost.
    for (const BattleCamp camp : {BattleCamp::红方, BattleCamp::蓝方}) {
        const auto stands_for_it = [&](const Fighter& each) { return each.seat.Camp == camp && each.Stands(); };
        if (fled == camp || std::ranges::none_of(fighters, stands_for_it)) return Opposite(camp);
    }
    return rounds < kMostRounds ? std::nullopt : std::optional(BattleCamp::平局);
}

List Field::Opening(const std::string& challenge) const {
    // The blue fighter with the most health speaks, or the red one if there are no blue ones, as
    // true sorts above false. There must be at least one fighter.
    const Fighter leader = std::ranges::max(fighters, {}, [](const Fighter& fighter) {
        return std::pair(fighter.seat.Camp == BattleCamp::蓝方, fighter.stats.HpMax);
    });
    return {RecordOf(Behaviour::静态动作, leader, {.Message = challenge, .Delay = kOpeningPause})};
}

List Field::PlayRound(const Orders& orders) {
    List records = Round(*this).Play(orders);
    // Raised only now, so that during the 30th round the count is 29 and the battle still goes on.
    // A caller that asks for the winner afterwards sees 30.
    ++rounds;
    return records;
}

}  // namespace vesk::sandbox
