/*
 * Follows the battle's messages and turns them into what the overlay shows: the round, the
 * countdown, the speed and the open command panel. A button makes an instruction pending through
 * SetBI, a tapped unit goes to that instruction through OnClickTarget, and the finished command
 * comes back to SendAction, which sends it and clears what was pending. In auto mode an input
 * stage goes to the auto commands instead of opening a panel, and they end in the same SendAction.
 */
#include "client/battle/input/battle_screen.h"

#include "client/battle/flow/battle_manager.h"
#include "client/battle/input/auto_commands.h"
#include "client/net/siege_connection.h"
#include "client/ui/framework/navigation.h"
#include "engine/core/clock.h"

namespace vesk {
namespace {

constexpr uint8_t kTopSpeed = 3;
constexpr uint8_t kHurrySeconds = 10;

// Without an auto command view the battle counts as manual.
bool IsAuto() {
    return 视图_战斗_自动指令::Instance && 视图_战斗_自动指令::Instance->IsEnableAuto;
}

/// A command without a seat goes at the middle of the enemy's back row.
BattleUnitId TargetOf(const CombatSeat* seat) {
    // A seat knows its side only as the screen shows it, friend or enemy, while the server wants
    // the real camp. If the hero fights for 红方, a seat on the enemy's side becomes 蓝方 with the
    // same row and order.
    const BattleCamp own = BattleManager::HeroCamp;
    const BattleCamp other = own == BattleCamp::红方 ? BattleCamp::蓝方 : BattleCamp::红方;
    if (!seat) return {other, BattleRow::后排, BattleUnitOrder::Order3};
    return {seat->ScreenCamp == BattleScreenCamp::友方 ? own : other, seat->Row, seat->Order};
}

}  // namespace

void 战斗界面::OnCreated() {
    BattleOverlay::OnCreated();
    Instance = this;
    Messages::Listen(this, &战斗界面::OnBattleStart);
    Messages::Listen(this, &战斗界面::OnBattleEnd);
    Messages::Listen(this, &战斗界面::OnInputStageChanged);
    Messages::Listen(this, &战斗界面::OnRoundStageChanged);
    Messages::Listen(this, &战斗界面::OnReceiveVideo);
    GameEvents::Received.Listen(this, &战斗界面::OnGameEvent);
}

void 战斗界面::OnFirstActivated() {
    BindingHelper::AddSource("战斗界面", *this);
    // Escape leaves a battle that is watched or replayed. One's own is left only by giving up, which takes a tap.
    if (UiView* view = Object().Get<UiView>()) {
        view->Close = [this] {
            if (!Live) AskToLeave();
        };
    }
    // Round 0 still reads "第1回合".
    Round.Bind(this, [this](int16_t round) { RoundText = Format("第{0}回合", std::max<int16_t>(round, 1)); });
    // The limit itself counts: 11 seconds left is not yet a hurry, 10 is.
    Second.Bind(this, [this](uint8_t left) { Hurry = left <= kHurrySeconds; });
    Speed.Bind(this, [this](uint8_t speed) { SpedUp = speed > 1; });
    ClientBattleType.Bind(this, [this](vesk::ClientBattleType kind) {
        Live = kind == vesk::ClientBattleType::实时战斗;
        Replay = kind == vesk::ClientBattleType::战斗录像;
    });
}

void 战斗界面::OnGameEvent(const std::string& event) {
    UiView* view = Object().Get<UiView>();
    if (view && event == "战斗开始") view->Show();
    if (view && event == "战斗结束") view->Hide();
}

void 战斗界面::OnBattleStart(const BattleStartMessage&) {
    // Must come before UpdateSpeed, which leaves the clock alone while no battle is running.
    BattleStarted = true;
    UpdateSpeed();
    if (!IsLive()) GoToNode(BattleGraph::kNoCommands);
}

void 战斗界面::OnBattleEnd(const BattleEndMessage&) {
    // Only the clock goes back to normal. Speed keeps its value, and the start of the next battle
    // applies it again.
    Clock::SetTimeScale(1);
    BattleStarted = false;
    IsWaitInput = false;
    if (视图_战斗_自动指令::Instance) 视图_战斗_自动指令::Instance->StopAllRoutines();
    // Not on the game event, which comes a frame late and might close the next battle's first panel.
    if (UiGraph* graph = Graphs::Find(BattleGraph::kName)) graph->GoTo(BattleGraph::kNoCommands);
}

void 战斗界面::OnRoundStageChanged(const BattleRoundStageEvent& event) {
    LogDebug("--- OnRoundStageChanged {0}", event.Round);
    Round = event.Round;
    IsWaitInput = event.Stage == RoundStageTypeCode::指令;
    if (!IsWaitInput) return;
    // The countdown of an earlier command stage may still be running, and two of them would take
    // off two seconds at a time.
    StopAllRoutines();
    Second = event.Timer;
    StartRoutine(CountDown());
}

Routine 战斗界面::CountDown() {
    while (Second > 0 && BattleStarted) {
        co_await Seconds(1);
        // Second can change during the wait, so it is tested again: taking 1 from an unsigned 0
        // would wrap to 255.
        if (Second > 0) Second -= 1;
    }
}

void 战斗界面::OnInputStageChanged(const BattleInputStageEvent& event) {
    // Stored before anything else, because both the auto commands and ShowCommands read the stage
    // from here.
    InputStage = event.Stage;
    if (IsAuto()) return 视图_战斗_自动指令::Instance->EnableAuto.Execute();
    if (InputStage == InputStageTypeCode::Character) LogDebug("------- 输入状态更新 人物手动指令 {0}", InputStage);
    ShowCommands();
}

// The round's commands are over. One's own running battle moves to the waiting node, a watched or
// replayed one to the node without commands.
void 战斗界面::OnReceiveVideo(const BattleVideoEvent&) {
    IsWaitInput = false;
    GoToNode(IsLive() && BattleStarted ? BattleGraph::kWaiting : BattleGraph::kNoCommands);
}

void 战斗界面::GoToNode(const std::string& node) {
    GraphNodeLoader::LoadNodeNoReset(BattleGraph::kName, node);
}

// In the Ready stage neither line applies, and the graph stays at its present node.
void 战斗界面::ShowCommands() const {
    if (InputStage == InputStageTypeCode::Character) GoToNode(BattleGraph::kCharacterCommands);
    if (InputStage == InputStageTypeCode::Animal) GoToNode(BattleGraph::kGeneralCommands);
}

void 战斗界面::ShowSelectTargetNode(const std::string& node, const std::string& action_name,
                                    const std::string& action_desc) {
    GraphNodeLoader::LoadNode(BattleGraph::kName, node);
    ActionName = action_name;
    ActionDesc = action_desc;
}

void 战斗界面::UpdateSpeed() {
    // A speed of 0 or above 3 falls back to 1, so the clock never gets a scale outside 1 to 3.
    if (Speed < 1 || Speed > kTopSpeed) Speed = 1;
    // An answer that comes after the battle's end must not hurry the world.
    if (BattleStarted) Clock::SetTimeScale(Speed);
}

void 战斗界面::On战斗加速(const push::战斗加速& push) {
    Speed = push.Speed;
    UpdateSpeed();
}

/// The server is told the present speed, and answers with the next.
void 战斗界面::AskForNextSpeed() {
    // The request goes out on both connections, with no choice made here between them. Speed
    // itself changes only when the answer reaches On战斗加速.
    NetworkFactory::Send(request::战斗加速{.Speed = Speed});
    攻城战守护进程::Send(request::战斗加速{.Speed = Speed});
}

void 战斗界面::AskToLeave() {
    LogDebug("点击了退出观战");
    NetworkFactory::Send(request::战斗_退出观战{});
    攻城战守护进程::Send(request::战斗_退出观战{});
}

void 战斗界面::SetBI(BattleInstruction& instruction, BiOwner owner) {
    // Set before OnInit, because an instant instruction sends from inside OnInit and SendAction
    // then clears BI. In the other order the command would stay pending after it was sent.
    BI = instruction;
    instruction.BiOwner = owner;
    instruction.OnInit();
}

// Taps count only in one's own battle and only in manual mode. A pending instruction decides what
// the tap means; with none pending it is a plain attack.
void 战斗界面::OnClickTarget(const CombatSeat& seat) {
    if (!IsLive()) return;
    if (IsAuto()) return LogDebug("自动模式下禁止点击");
    if (BI) return BI->OnClickTarget(seat);
    BI_物理攻击::Strike(seat);
}

void 战斗界面::SendAction(BattleCommand command) {
    // The record is chosen by the current input stage, so a command given in the character's stage
    // never overwrites the general's.
    if (视图_战斗_自动指令::Instance) 视图_战斗_自动指令::Instance->SaveAction(command);
    NetworkFactory::Send(request::战斗_设置角色指令{.Type = command.type,
                                                    .Target = TargetOf(command.seat),
                                                    .SkillId = command.skill_id,
                                                    .PropId = command.prop_id,
                                                    .GeneralId = command.general_id});
    // From here a tap on a unit means a plain attack again, until another button is pressed.
    BI = nullptr;
    GoToNode(BattleGraph::kWaiting);
}

}  // namespace vesk
