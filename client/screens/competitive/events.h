#pragma once

#include "client/screens/competitive/ranking_row.h"
#include "client/ui/screen.h"
#include "shared/codes/codes.h"
#include "shared/protocol/messages/events.h"

namespace vesk {

/// The duel king: stage by stage, the player's generals with their results, each battle to be seen again.
class 视图_我是单挑王 final : public BaseViewModel<视图_我是单挑王> {
public:
    struct ItemViewModel : Bindable {
        Property<std::string> Sprite{this, "Sprite"};
        Property<std::string> Name{this, "Name"};
        Property<bool> Win{this, "Win"};
        Property<bool> HasVideo{this, "HasVideo"};
        Property<ObjectId> BattleVideoId{this, "BattleVideoId"};
        /// The result as the row shows it.
        Property<std::string> Result{this, "Result"};
        Command ClickCommand{this, "ClickCommand"};
    };

    Property<AnimalBattleStage> Stage{this, "Stage"};
    /// The stage as a tab of the layout.
    Property<int32_t> PageIndex{this, "PageIndex"};
    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};

    Action ClickPageTab{this, "ClickPageTab", &视图_我是单挑王::OnClickPageTab};

    void OnClickPageTab(const std::string& stage);

private:
    void OnShowStart() override;
    // A replay takes the window: the page steps aside, keeping its place, and comes back after it.
    void OnBattleStart(const BattleStartMessage& message) override;
    void AfterBattle() override { View->Show(); }
    void On我是单挑王_查看我的武将(const push::我是单挑王_查看我的武将& push);
    static void 查看录像(const ItemViewModel& row);

    PushHandler generals_{this, &视图_我是单挑王::On我是单挑王_查看我的武将};
};

/// The lords melee: the player's score and rank, the recent battles of both sides, the ranking, and six slots in
/// which to save a configuration.
class 视图_诸侯混战 final : public BaseViewModel<视图_诸侯混战> {
public:
    struct RecordItemViewModel : Bindable {
        ObjectId BattleId;
        Property<std::string> BluePlayerName{this, "BluePlayerName"};
        Property<bool> BlueWin{this, "BlueWin"};
        Property<std::string> RedPlayerName{this, "RedPlayerName"};
        Property<bool> RedWin{this, "RedWin"};
        Command ClickCommand{this, "ClickCommand"};
    };
    struct RankItemViewModel : RankingRow {
        Property<int32_t> Score{this, "Score"};
        Property<int32_t> Rank{this, "Rank"};
    };

    Property<int32_t> Score{this, "Score"};
    Property<int32_t> Rank{this, "Rank"};
    Property<std::string> ModelName{this, "ModelName"};
    ObservableList<RecordItemViewModel> RecordList{this, "RecordList"};
    ObservableList<RankItemViewModel> RankList{this, "RankList"};

    Action 保存配置1{this, "保存配置1", [] { Save(1); }};
    Action 保存配置2{this, "保存配置2", [] { Save(2); }};
    Action 保存配置3{this, "保存配置3", [] { Save(3); }};
    Action 保存配置4{this, "保存配置4", [] { Save(4); }};
    Action 保存配置5{this, "保存配置5", [] { Save(5); }};
    Action 保存配置6{this, "保存配置6", [] { Save(6); }};

private:
    void OnShowStart() override;
    void OnBattleStart(const BattleStartMessage& message) override;
    void AfterBattle() override { View->Show(); }
    void On诸侯混战_面板信息(const push::诸侯混战_面板信息& push);
    static void Save(uint8_t slot) { NetworkFactory::Send(request::诸侯混战_保存配置{.Slot = slot}); }
    static void OnClickBattleRecord(const RecordItemViewModel& row);

    PushHandler panel_{this, &视图_诸侯混战::On诸侯混战_面板信息};
};

}  // namespace vesk
