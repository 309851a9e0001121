/*
 * Fills the two report pop-ups from their pushes and ties them to the battle replay. A list push
 * goes to the list of its march kind, a tap on a row asks for that report, and the detail push
 * shows it. From the detail, a replay leaves for another node and returns when the battle ends,
 * while a tab goes back to the list.
 */
#include "client/screens/territory/report_screens.h"

#include "client/ui/framework/navigation.h"
#include "client/ui/framework/nodes.h"
#include "shared/protocol/messages/battle.h"

namespace vesk {

void 视图_SLG_战报列表::OnSLG_战报_列表(const push::SLG_战报_列表& push) {
    LogDebug("OnSLG_战报_列表");
    // Only the list of the push's own kind is rebuilt. A push of another kind leaves through the
    // default case and changes nothing.
    ObservableList<SLGBriefLogViewModel>* list = nullptr;
    switch (push.FormationAction) {
        case FormationAction::采集:
            list = &采集报告;
            break;
        case FormationAction::侦查:
            list = &侦查报告;
            break;
        case FormationAction::攻击:
            list = &战斗报告;
            break;
        default:
            return;
    }
    list->Rebuild([&] {
        for (const SLGFormationLogInfo& log : push.Logs) {
            const auto row = list->Emplace();
            row->Id = log.Id;
            row->Title = log.Title;
            row->Content = log.Content;
            row->Win = log.Win;
            row->CreatedAt = log.CreatedAt;
            row->ClickCommand = [&row = *row] { NetworkFactory::Send(request::SLG_战报_详情{.Id = row.Id}); };
        }
    });
}

void SLGBattleLogViewModel::Show(const SLGBattleLogItemInfo& side) {
    OwnerId = side.OwnerId;
    PlayerAmount = side.PlayerAmount;
    AnimalAmount = side.AnimalAmount;
    SoldierTotalAmount = side.SoldierTotalAmount;
    SoldierEliminateAmount = side.SoldierEliminateAmount;
    SoldierLoseAmount = side.SoldierLoseAmount;
    SoldierHurtAmount = side.SoldierHurtAmount;
    SoldierAliveAmount = side.SoldierAliveAmount;
    GetGrain = side.GetGrain;
    GetWood = side.GetWood;
    Lv = side.LandVector;
    OwnerName = side.OwnerName;
    FactionShortName = side.FactionShortName;
}

void 视图_SLG_战报详情::OnSLG_战报_详情(const push::SLG_战报_详情& push) {
    LogDebug("收到了战报详情");
    // Without the report itself nothing is touched, and the pop-up is not opened.
    if (!push.Log) return;
    battle_id_ = push.BattleId;
    HasBattle = !battle_id_.IsEmpty();
    // A side missing from the push is filled from a default one, so that the names and counts of
    // the previous report don't remain.
    Attacker->Show(push.Attacker.value_or(SLGBattleLogItemInfo{}));
    Defender->Show(push.Defender.value_or(SLGBattleLogItemInfo{}));
    Brief->Title = push.Log->Title;
    Brief->Lv = push.Log->LandVector;
    Brief->CreatedAt = push.Log->CreatedAt;
    Brief->Win = push.Log->Win;
    ShowNow();
}

void 视图_SLG_战报详情::Replay() {
    if (battle_id_.IsEmpty()) return;
    NetworkFactory::Send(request::战斗_战斗录像{.Id = battle_id_});
    GraphNodeLoader::LoadNode("攻城战", "default");
    replaying_ = true;
}

void 视图_SLG_战报详情::OnBattleEnd(const BattleEndMessage& message) {
    ScreenBase::OnBattleEnd(message);
    // The exchange clears the flag as it reads it, so one replay leads back once and the end of
    // another battle moves nothing.
    if (std::exchange(replaying_, false)) GraphNodeLoader::LoadNode(nodes::SLG);
}

void 视图_SLG_战报详情::ShowList(const std::string& tab) {
    // Select and not Choose: ShowTab sends the request, so choosing here would ask for the list
    // twice.
    Tab.Select(tab);
    HideNow();
    if (视图_SLG_战报列表::Instance) 视图_SLG_战报列表::Instance->ShowTab(tab);
}

}  // namespace vesk
