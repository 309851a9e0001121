/*
 * Runs the battles that a player commands, as a loop driven by the client's reports. StartBattle
 * stores the battle in the player's Campaign and shows its opening; once the client has played
 * that, BeginRound either finishes the battle or opens a command stage. TakeCommand gathers
 * orders, and when none is missing, or time is up, Resolve plays the round and sends its video,
 * whose end leads back to BeginRound. Battle::input is the gate between the two halves: while it
 * is Ready commands are dropped, and otherwise reports of a played video are.
 */
#include "sandbox/features/battle/live.h"

#include "sandbox/features/battle/medicines.h"
#include "sandbox/features/encounters.h"
#include "sandbox/features/hero.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/world.h"
#include "shared/meta/rows/characters.h"

namespace vesk::sandbox {
namespace {

using Input = InputStageTypeCode;

constexpr BattleUnitId kHeroSeat = BattleUnitId::R_B_3, kGeneralSeat = BattleUnitId::R_F_3;
constexpr uint8_t kCommandSeconds = 60;
/// Between two battles of a streak: long enough to read the spoils.
constexpr auto kBreather = 2s;

/// By line-up.
const std::map<std::string, std::string> kTaunts = {
    {"禁军操演", "列阵，请赐教！"},   {"木人试招", "咔哒。"},           {"木人阵", "咔哒，咔哒。"},
    {"拦路山贼", "敬酒不吃吃罚酒！"}, {"黄巾哨卡", "有人闯卡，放箭！"}, {"黄巾大营", "黄天当立！"},
    {"大贤良师", "雷公助我！"},       {"虎牢战神", "谁敢挡我！"},
};

struct Battle {
    Challenge challenge;
    Field field;
    Recording recording;
    /// Every general who has taken the field, the latest last.
    std::vector<ObjectId> fielded;
    /// Ready while the client plays a round.
    Input input = Input::Ready;
    // By seat. A seat without an entry has still to be asked; Resolve empties the map for the next
    // round.
    Orders orders = {};
    /// Of the enemies who had fallen when the last round began.
    size_t enemies_fallen = 0;
};

struct Campaign {
    std::optional<Battle> battle;
    std::optional<Recording> last;
    bool continuous = false;
    /// Counts the command stages, so that a time-out knows whether it is still the current one's.
    unsigned turn = 0;
    /// A client that has come back is shown its battle once it has both its map and its screens.
    bool map_shown = false, client_ready = false;
};

Battle* BattleOf(Player& player) {
    std::optional<Battle>& battle = player.State<Campaign>().battle;
    return battle ? &*battle : nullptr;
}

void Reward(Player& player, const Challenge& challenge) {
    GiveExperience(player, challenge.experience);
    GiveItem(player, static_cast<int16_t>(PropType::银币), challenge.silver);
}

/// The spoils are told in the middle of the window, where the player looks; in a streak, whose next battle starts by
/// itself, a toast tells them without stopping it. A notice that the battle's end opened, such as a task's reward,
/// would replace theirs before it could be read: they join it instead.
void TellSpoils(Player& player, const Challenge& challenge, bool streak, const GiftNotices& before) {
    if (streak) return Toast(player, Format("战斗胜利！经验 +{0}，银币 +{1}", challenge.experience, challenge.silver));
    const GiftNotices now = SentGiftNotices(player);
    // The earlier count was taken after the reward and ahead of OnBattleEnd, so a difference means
    // that a handler of that hook opened a notice. The line then reads, say, "战斗胜利：经验 +150" under
    // that notice's title.
    const bool joined = now.sent != before.sent;
    const std::string title = joined ? now.title : "战斗胜利", prefix = joined ? "战斗胜利：" : "";
    // A contest pays in its own coin (rank, score): no line for what it doesn't give.
    if (challenge.experience != 0) GiftNotice(player, title, Format("{0}经验 +{1}", prefix, challenge.experience));
    if (challenge.silver != 0) GiftNotice(player, title, Format("{0}银币 +{1}", prefix, challenge.silver));
}

// Needs a battle in progress, which both callers make sure of. The battle leaves the state before
// anything else happens, so handlers of OnBattleEnd find none and may start the next.
void Finish(Player& player) {
    Campaign& campaign = player.State<Campaign>();
    Battle battle = *std::exchange(campaign.battle, {});
    // A battle given up before its first round has no records, and the previous recording stays
    // the last.
    if (!battle.recording.records.empty()) campaign.last = std::move(battle.recording);
    player.Push(push::BattleEnd{});

    // A hero who fell is carried off and wakes up whole.
    const Fighter& hero = *battle.field.At(kHeroSeat);
    Vitals& vitals = player.State<Vitals>();
    // Kept as what is missing, not as what is left: 320 of 500 HP gives 180 wounds.
    vitals.wounds = hero.Stands() ? hero.stats.HpMax - hero.stats.Hp : 0;
    vitals.mana_spent = hero.Stands() ? hero.stats.MpMax - hero.stats.Mp : 0;
    SendVitals(player);
    // So is the general.
    if (const Fighter* general = battle.field.At(kGeneralSeat); general && !battle.fielded.empty()) {
        const bool stands = general->Stands();
        CreatureAttribute left = general->stats;
        if (!stands) left.Hp = left.HpMax, left.Mp = left.MpMax;
        // Stored under the id of the general fielded last. When the seat is empty, the stored
        // vitals stay as they were.
        player.State<GeneralVitals>() = {.general = battle.fielded.back().ToString(),
                                         .wounds = left.HpMax - left.Hp,
                                         .mana_spent = left.MpMax - left.Mp};
        SendGeneralVitals(player, left);
    }

    const bool won = battle.field.Winner() == BattleCamp::红方;
    const bool streak = campaign.continuous && battle.challenge.repeatable;
    if (won) {
        Reward(player, battle.challenge);
    } else {
        Toast(player, battle.field.fled ? "你退出了战斗" : "胜败乃兵家常事，整顿之后再来吧");
    }
    LeaveBattle(player);
    const GiftNotices before = SentGiftNotices(player);
    OnBattleEnd.Raise(player, battle.challenge, won ? Outcome::Won : battle.field.fled ? Outcome::Fled : Outcome::Lost);
    if (won) TellSpoils(player, battle.challenge, streak, before);
    if (!won || !streak) return;
    // The challenge is copied because the battle ends with this call. During the pause the player
    // may have entered another battle, and StartBattle would refuse this one.
    player.After(kBreather, [&player, again = battle.challenge] {
        if (!player.State<Look>().in_battle) StartBattle(player, again);
    });
}

void SetInput(Player& player, Battle& battle, Input input) {
    battle.input = input;
    player.Push(push::InputStage{.Stage = input});
}

void Resolve(Player& player, Battle& battle) {
    // Voids the time-out of the stage that ends here. Ready then shuts out commands until the
    // client has played the video.
    ++player.State<Campaign>().turn;
    SetInput(player, battle, Input::Ready);
    PushRoundStage(player, battle.field.rounds + 1, RoundStageTypeCode::正片);
    // Out of time, a general attacks like the hero, instead of choosing a skill.
    battle.orders.try_emplace(kGeneralSeat);
    // The exchange leaves no orders behind, so the next round asks again. The client gets just
    // what was played, while the recording also puts an opening before its first round.
    const List records = battle.recording.PlayRound(battle.field, std::exchange(battle.orders, {}));
    player.Push(push::BattleVideo{.Video = records});
}

/// Asks for the next command that is missing, or plays the round.
void AskForOrder(Player& player, Battle& battle) {
    // One question at a time, the hero first; TakeCommand comes back here for the next. Fallen
    // fighters and empty seats are passed over: if the hero has fallen and the general stands,
    // only the general is asked, and if neither stands the round is played at once.
    for (const auto& [seat, input] : {std::pair(kHeroSeat, Input::Character), {kGeneralSeat, Input::Animal}}) {
        const Fighter* fighter = battle.field.At(seat);
        if (fighter && fighter->Stands() && !battle.orders.contains(seat)) return SetInput(player, battle, input);
    }
    Resolve(player, battle);
}

/// When one of them has fallen, the first enemy who stands calls the others on.
void Rally(Player& player, Battle& battle) {
    const auto is_enemy = [](const Fighter& fighter) { return fighter.seat.Camp == BattleCamp::蓝方; };
    const auto fallen = static_cast<size_t>(std::ranges::count_if(
        battle.field.fighters, [&](const Fighter& fighter) { return is_enemy(fighter) && !fighter.Stands(); }));
    // The count is replaced even when nobody shouts. Going from 2 fallen to 3 brings a shout; if
    // one gets up again, 3 to 2 is silent and the next fall counts anew.
    if (fallen <= std::exchange(battle.enemies_fallen, fallen)) return;
    const auto caller = std::ranges::find_if(
        battle.field.fighters, [&](const Fighter& fighter) { return is_enemy(fighter) && fighter.Stands(); });
    if (caller != battle.field.fighters.end()) {
        player.Push(push::Mmo_战斗喊话{.Id = caller->seat, .Message = "弟兄们，顶住！"});
    }
}

void BeginRound(Player& player) {
    Battle* battle = BattleOf(player);
    // The hook also fires for players who only watch, and a repeated report during the command
    // stage must not start its clock again.
    if (!battle || battle->input != Input::Ready) return;
    // Checked here and not in Resolve, so that the client has played the last round before the
    // battle ends.
    if (battle->field.Winner()) return Finish(player);
    Rally(player, *battle);
    player.Push(push::BattleUnits{.Snapshots = battle->field.Snapshots()});
    PushRoundStage(player, battle->field.rounds + 1, RoundStageTypeCode::指令, kCommandSeconds);
    // Set before AskForOrder, which may resolve at once. If this stage is turn 7, Resolve makes it
    // 8, and the timer, which holds 7, does nothing.
    player.After(std::chrono::seconds(kCommandSeconds), [&player, turn = ++player.State<Campaign>().turn] {
        if (turn == player.State<Campaign>().turn && BattleOf(player)) Resolve(player, *BattleOf(player));
    });
    AskForOrder(player, *battle);
}

// Serves a new battle and one resumed after a reconnection. Orders given before the break are
// dropped, while the field goes on from the rounds it has played.
void ShowBattle(Player& player, Battle& battle, const std::string& words) {
    battle.input = Input::Ready;
    battle.orders.clear();
    EnterBattle(player);
    player.Push(push::BattleStart{.Camp = BattleCamp::红方,
                                  .BattleUnits = battle.field.Snapshots(),
                                  .Video = battle.field.Opening(words),
                                  .SupportContinuousCombat = battle.challenge.repeatable,
                                  .EnableContinuousCombat = player.State<Campaign>().continuous,
                                  .Desc = battle.challenge.description});
    PushRoundStage(player, battle.field.rounds + 1, RoundStageTypeCode::片头);
}

// The two signals may come in either order, and the one that completes the pair shows the battle.
// A repeated signal returns early, and in_battle keeps a battle that is already on from being
// shown twice.
void NoteReturn(Player& player, bool Campaign::* step) {
    Campaign& campaign = player.State<Campaign>();
    if (std::exchange(campaign.*step, true) || !campaign.map_shown || !campaign.client_ready) return;
    if (campaign.battle && !player.State<Look>().in_battle) ShowBattle(player, *campaign.battle, "胜负未分，再来！");
}

// A general takes the field once per battle: one that has fallen or been recalled is 已出战 and can't
// be summoned again. Only the latest to be fielded can be 出战中.
AnimalBattleStatus StatusOf(Battle& battle, const General& general) {
    using enum AnimalBattleStatus;
    if (std::ranges::count(battle.fielded, general.id) == 0) return 可出战;
    const Fighter* present = battle.field.At(kGeneralSeat);
    return general.id == battle.fielded.back() && present && present->Stands() ? 出战中 : 已出战;
}

void SendGenerals(Player& player) {
    Battle& battle = Need(BattleOf(player), "你不在战斗中");
    response::LoadBattleAnimals response;
    for (const General& general : GeneralsOf(player)) {
        const AnimalBattleStatus status = StatusOf(battle, general);
        response.Generals.push_back({.Id = general.id,
                                     .AnimalId = general.type->Id,
                                     .NickName = general.type->AnimalName,
                                     .Level = general.level,
                                     .Active = status == AnimalBattleStatus::出战中,
                                     .Status = status});
    }
    player.Respond(response);
}

// Searches the class's own two skills, so an id from another class gives null. The skill's name
// leads to its battle instruction.
Move SkillOf(Player& player, uint8_t id) {
    const auto character = MetaTable<CharacterObject>::ById(player.class_id);
    for (const auto& skill : {character->Skill1, character->Skill2}) {
        if (skill->Id == id) return MetaTable<BattleInstructionObject>::ByName(skill->Name);
    }
    return nullptr;
}

/// A command that can't be followed becomes an attack. To ask again would have auto mode repeat it for ever.
void TakeCommand(Player& player, BattleInstructionType type, BattleUnitId target, uint8_t skill_id, int16_t item_id,
                 ObjectId general_id) {
    using enum BattleInstructionType;
    Battle* battle = BattleOf(player);
    // A command that arrives after the time-out has resolved the round ends here.
    if (!battle || battle->input == Input::Ready) return;
    Order order{.type = type, .target = target, .recalled = kGeneralSeat};
    const auto attack_instead = [&](const std::string& reason) {
        Toast(player, reason + "，改为攻击");
        order.type = 普攻;
    };
    if (type == 技能) {
        order.skill = SkillOf(player, skill_id);
        if (!order.skill) attack_instead("还没有学会这个技能");
    } else if (type == 道具) {
        // If the hero has already been promised the last one, the count is 1 against 1 in the bag,
        // so RemedyOf gives none and the general attacks. With two in the bag both orders stand.
        const auto promised =
            std::ranges::count(battle->orders, item_id, [](const auto& given) { return given.second.remedy.item_id; });
        if (const auto remedy = RemedyOf(player, item_id, static_cast<int32_t>(promised))) {
            order.remedy = *remedy;
            // The item leaves the bag when the order is carried out, not when it is given. If none
            // is left by then, the amount taken is 0.
            order.carried_out = [&player, item_id] {
                TakeItems(player, item_id, std::min(CountItems(player, item_id), 1));
            };
        } else {
            attack_instead("道具已经用完");
        }
    } else if (type == 召唤) {
        const std::vector<General> generals = GeneralsOf(player);
        const auto general = std::ranges::find(generals, general_id, &General::id);
        if (general != generals.end() && StatusOf(*battle, *general) == AnimalBattleStatus::可出战) {
            order.summoned = GeneralFighter(*general, kGeneralSeat);
            // Until this runs the general stays 可出战, so a summons that isn't carried out uses
            // nobody up.
            order.carried_out = [battle, general_id] { battle->fielded.push_back(general_id); };
        } else {
            attack_instead("没有可召唤的武将");
        }
    } else if (type == 召还 && !battle->field.At(kGeneralSeat)) {
        attack_instead("场上没有武将");
    }
    battle->orders[battle->input == Input::Character ? kHeroSeat : kGeneralSeat] = std::move(order);
    // Flight doesn't wait for the other: when the hero flees, the general isn't asked, and Resolve
    // gives it a default order.
    if (type == 逃跑) return Resolve(player, *battle);
    AskForOrder(player, *battle);
}

void GiveUp(Player& player) {
    Need(BattleOf(player), "你不在战斗中").field.fled = BattleCamp::红方;
    Finish(player);
}

void SwitchContinuous(Player& player) {
    bool& continuous = player.State<Campaign>().continuous;
    continuous = !continuous;
    player.Push(push::竖版_连续战斗开关{.EnableContinuousCombat = continuous});
}

const Feature live([] {
    OnRequest([](Player& player, const request::战斗_设置角色指令& command) {
        TakeCommand(player, command.Type, command.Target, command.SkillId, command.PropId, command.GeneralId);
    });
    OnRequest<request::LoadBattleAnimals>(SendGenerals);
    OnRequest<request::DeleteBattle>(GiveUp);
    OnRequest<request::竖版_连续战斗开关>(SwitchContinuous);
    OnVideoDone(BeginRound);
    OnSceneReady([](Player& player) {
        Campaign& campaign = player.State<Campaign>();
        campaign.map_shown = campaign.client_ready = false;
        // Voids a running time-out, so that no round is resolved while the client loads. The
        // battle waits for NoteReturn to show it again.
        ++campaign.turn;
    });
    OnMapEntered([](Player& player) { NoteReturn(player, &Campaign::map_shown); });
    OnClientReady([](Player& player) { NoteReturn(player, &Campaign::client_ready); });
});

}  // namespace

// Allies and repeatable keep their defaults. An Exp of 150 is worth 150 experience and 300 silver.
Challenge ChallengeOf(const BattleUnitSetObject& line_up) {
    return {.description = line_up.Name,
            .enemies = LineUpFighters(line_up, BattleCamp::蓝方),
            .taunt = kTaunts.contains(line_up.Name) ? kTaunts.at(line_up.Name) : Challenge().taunt,
            .experience = line_up.Exp,
            .silver = 2 * line_up.Exp};
}

void StartBattle(Player& player, Challenge challenge) {
    // The first test also covers a battle that is merely watched, the second one that its
    // returning client hasn't been shown yet.
    Require(!player.State<Look>().in_battle && !BattleOf(player), "你正在战斗中");
    const std::vector<General> generals = GeneralsOf(player);
    // Only the first general is looked at, so an active one has to head the list.
    const bool fields_general = !generals.empty() && generals.front().active;
    Field field{{HeroFighter(player, kHeroSeat)}};
    std::vector<ObjectId> fielded;
    if (fields_general) {
        field.fighters.insert(field.fighters.begin(), GeneralFighter(generals.front(), kGeneralSeat));
        fielded.push_back(generals.front().id);
    }
    std::ranges::copy(challenge.enemies, std::back_inserter(field.fighters));
    std::ranges::copy(challenge.allies, std::back_inserter(field.fighters));
    // Built while the challenge still has its description, since the next statement moves it away.
    Recording recording{Format("{0} 对 {1}", player.name, challenge.description)};
    Battle& battle = player.State<Campaign>().battle.emplace(
        Battle{std::move(challenge), std::move(field), std::move(recording), std::move(fielded)});
    ShowBattle(player, battle, battle.challenge.taunt);
}

const Recording* LastBattleOf(Player& player) {
    const std::optional<Recording>& last = player.State<Campaign>().last;
    return last ? &*last : nullptr;
}

}  // namespace vesk::sandbox
