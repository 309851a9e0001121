#pragma once

#include "client/battle/flow/battle_overlay.h"
#include "client/battle/input/instruction.h"
#include "client/ui/controls/operation_buttons.h"
#include "client/ui/screen.h"

namespace vesk {

/// The steps of giving a command. The overlay itself is in no node.
struct BattleGraph {
    static constexpr const char* kName = "战斗";
    static constexpr const char* kNoCommands = "无指令";
    static constexpr const char* kWaiting = "自动战斗";
    static constexpr const char* kCharacterCommands = "人物手动指令";
    static constexpr const char* kGeneralCommands = "武将手动指令";
    static constexpr const char* kAttackTarget = "选择人物攻击目标";
    static constexpr const char* kCharacterItems = "人物道具";
    static constexpr const char* kGeneralItems = "武将道具";
    static constexpr const char* kCharacterItemTarget = "选择人物道具目标";
    static constexpr const char* kGeneralItemTarget = "选择武将道具目标";
    static constexpr const char* kSummon = "人物召唤";
};

/// The battle's overlay: round, countdown and speed. It opens the command panels and sends the commands.
class 战斗界面 final : public BattleOverlay {
public:
    static inline Handle<战斗界面> Instance;

    Property<uint8_t> Speed{this, "Speed", 1};
    /// Faster than the game's own pace.
    Property<bool> SpedUp{this, "SpedUp"};
    /// "第3回合"; the first before the first round has begun.
    Property<std::string> RoundText{this, "RoundText", "第1回合"};
    /// The command that is being aimed.
    Property<std::string> ActionName{this, "ActionName"}, ActionDesc{this, "ActionDesc"};
    /// What is left of the command stage.
    Property<uint8_t> Second{this, "Second"};
    /// So little is left of it that the countdown turns red.
    Property<bool> Hurry{this, "Hurry"};
    Property<bool> IsWaitInput{this, "IsWaitInput"};
    /// The player's own battle, which takes commands; else one that is watched, or a replay.
    Property<bool> Live{this, "Live"};
    Property<bool> Replay{this, "Replay"};
    InputStageTypeCode InputStage = InputStageTypeCode::Ready;
    /// Pressed, but not yet sent. It outlasts rounds and battles.
    Handle<BattleInstruction> BI;

    Action 战斗加速{this, "战斗加速", &战斗界面::AskForNextSpeed};
    Action 退出观战{this, "退出观战", &战斗界面::AskToLeave};
    Action EndBattle{this, "EndBattle", [] { NetworkFactory::Send(request::DeleteBattle{}); }};
    Action CancelBI{this, "CancelBI", [this] { BI = nullptr; }};
    Button ContinuousCombat{this, "ContinuousCombat"};

    static void GoToNode(const std::string& node);
    /// Opens the panel of whoever is to be commanded, if anyone is.
    void ShowCommands() const;
    void ShowSelectTargetNode(const std::string& node, const std::string& action_name, const std::string& action_desc);
    void UpdateSpeed();

    void SetBI(BattleInstruction& instruction, BiOwner owner);
    void OnClickTarget(const CombatSeat& seat) override;
    void SendAction(BattleCommand command);

private:
    void OnCreated() override;
    void OnFirstActivated() override;

    void OnBattleStart(const BattleStartMessage&);
    void OnBattleEnd(const BattleEndMessage&);
    void OnRoundStageChanged(const BattleRoundStageEvent& event);
    void OnInputStageChanged(const BattleInputStageEvent& event);
    void OnReceiveVideo(const BattleVideoEvent&);
    void OnGameEvent(const std::string& event);
    void On战斗加速(const push::战斗加速& push);

    bool IsLive() const { return ClientBattleType == vesk::ClientBattleType::实时战斗; }
    Routine CountDown();
    void AskForNextSpeed();
    void AskToLeave();

    SubOperationSender continuous_combat_{ContinuousCombat, "竖版_连续战斗开关"};
    PushHandler speed_{this, &战斗界面::On战斗加速};
};

}  // namespace vesk
