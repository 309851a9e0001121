// Unreached: no scene of the game holds the older command panel of a battle. It stays unused, beside the live code, and
// is no pattern for new code (docs/architecture.md).
#include "client/battle/input/older_panel.h"

#include "client/battle/input/timers.h"
#include "client/ui/notices/toast.h"

namespace vesk {
namespace {

// The last amount as well as the count: the list is filled with 1 to 10.
constexpr int32_t kPlaceholderSkills = 10;

// A graph handle that was never set is skipped, so the panel's state still changes without its
// graphs.
void GoTo(UiGraph* graph, std::string_view node) {
    if (graph) graph->GoTo(node);
}

void StopTimer() {
    if (BattleTimer::Instance) BattleTimer::Instance->StopTimer();
}

}  // namespace

void BattleViewModel::OnCreated() {
    Singleton::OnCreated();
    Messages::Listen(this, &BattleViewModel::OnRoundStage);
    Messages::Listen(this, &BattleViewModel::OnInputStage);
    Messages::Listen(this, &BattleViewModel::OnVideo);
}

// Round changes only at a command stage, which also starts the timer with the event's time. Any
// other stage stops the timer and leaves the round number as it was.
void BattleViewModel::OnRoundStage(const BattleRoundStageEvent& event) {
    if (event.Stage == vesk::RoundStageTypeCode::指令) {
        Round = event.Round;
        if (BattleTimer::Instance) BattleTimer::Instance->StartTimer(event.Timer);
    } else {
        StopTimer();
    }
    RoundStageTypeCode = event.Stage;
}

void BattleViewModel::OnInputStage(const BattleInputStageEvent& event) {
    LogDebug("... input stage = {0}", event.Stage);
    if (event.Stage == vesk::InputStageTypeCode::Ready) {
        StopTimer();
    } else {
        GoTo(GraphController, "战斗指令");
    }
    // From here TakesInput follows the new stage: taps are taken in every stage but Ready.
    InputStageTypeCode = event.Stage;
    GoTo(Graph, "Hide Dock");
}

void BattleViewModel::OnVideo(const BattleVideoEvent&) {
    CloseInput();
    GameEvents::Send("Show Dock");
}

// Setting the stage to Ready here, without waiting for the server, makes TakesInput false. After
// one command, further taps are refused until the next input stage event. ActionType keeps its
// value, while FunctionId is cleared.
void BattleViewModel::CloseInput() {
    GoTo(GraphController, "idle");
    InputStageTypeCode = vesk::InputStageTypeCode::Ready;
    FunctionId = nullptr;
}

void BattleViewModel::OnClickTargetUnit(BattleUnitId target) {
    if (!TakesInput()) return 视图_冒泡消息::ShowMessage("禁止操作{0}", target);
    LogDebug("{0} 对 {1} {2} ,functionId = {3}", InputStageTypeCode, target, ActionType, FunctionId);
    // An invalid target and a null FunctionId are sent as absent fields.
    NetworkFactory::Send(
        request::SetBattleAction{.ActionType = ActionType,
                                 .Target = target.IsValid() ? std::optional(target) : std::nullopt,
                                 .FunctionId = FunctionId.IsNull() ? std::nullopt : std::optional(FunctionId)});
    // Comes last, because it clears the FunctionId that the log line and the request read.
    CloseInput();
}

void BattleViewModel::EchoAction(const std::string& name) {
    if (TakesInput()) 视图_冒泡消息::ShowMessage("你点击了({0})", name);
}

void BattleAnimalSkill::OnFirstActivated() {
    BindingHelper::AddSource(ClassName(), *this);
    for (int32_t amount = 1; amount <= kPlaceholderSkills; ++amount) ViewModelList.Emplace()->Amount = amount;
}

}  // namespace vesk
