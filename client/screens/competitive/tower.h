#pragma once

#include "client/screens/competitive/ranking_row.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/activities.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/tower.h"

namespace vesk {

/// The sky tower: a page of ten floors about the player's own, the season's three best climbers beside their
/// rewards, and the rewards of the climb. The server owns floors, ranks and rewards.
class 视图_通天塔 final : public BaseViewModel<视图_通天塔> {
public:
    VESK_NESTED_ENUM(FloorStatusType, uint8_t, 未达到 = 0, 进行中 = 1, 已完成 = 2);

    struct FloorItemViewModel : Bindable {
        Property<int32_t> Floor{this, "Floor"};
        Property<FloorStatusType> Status{this, "Status"};
        /// The floor to climb now, and one still above it.
        Property<bool> Current{this, "Current"};
        Property<bool> Ahead{this, "Ahead"};
    };
    struct RankItemViewModel : RankingRow {
        Property<uint8_t> Rank{this, "Rank"};
        Property<uint8_t> MaxFloor{this, "MaxFloor"};
        Property<uint8_t> TotalRound{this, "TotalRound"};
        /// A climber holds this rank.
        Property<bool> Active{this, "Active"};
        Property<std::string> Award{this, "Award"};
    };
    struct PropItemViewModel : Bindable {
        explicit PropItemViewModel(MetaRow<PropObject> meta);
        MetaRow<PropObject> Meta;
        Property<std::string> Sprite{this, "Sprite"};
        Command ClickPropMeta{this, "ClickPropMeta"};
    };

    /// What the first three of the season win, rank 1 first.
    Property<std::vector<std::string>> 前三名奖励内容{
        this, "前三名奖励内容", {"元宝×500、称号", "元宝×300", "元宝×100"}};
    MetaRow<ActivityObject> meta;
    Property<int32_t> Floor{this, "Floor"};
    Property<std::string> Rank{this, "Rank"};
    Property<uint8_t> RemainDays{this, "RemainDays"};
    ObservableList<FloorItemViewModel> FloorItemList{this, "FloorItemList"};
    ObservableList<PropItemViewModel> PropItemList{this, "PropItemList"};
    ObservableList<RankItemViewModel> RankItemList{this, "RankItemList"};

    Action 开始挑战{this, "开始挑战", &视图_通天塔::Challenge};
    Action 查看通天塔排行{this, "查看通天塔排行", &视图_通天塔::ShowBoard};
    Action 领取通天塔奖励{this, "领取通天塔奖励", [] {}};

    /// A page starts every seven floors and shows ten.
    static int32_t FirstFloorOfPage(int32_t floor);

private:
    void OnStart() override;
    void OnShowStart() override { NetworkFactory::Send(request::通天塔_页面数据{}); }
    // A battle takes the whole window; the page comes back after it.
    void OnBattleStart(const BattleStartMessage& message) override {
        ScreenBase::OnBattleStart(message);
        View->Hide(/*instant=*/true);
    }
    void AfterBattle() override { View->Show(/*instant=*/true); }
    void On通天塔_页面数据(const push::通天塔_页面数据& push);
    void Challenge();
    void ShowBoard();

    PushHandler page_{this, &视图_通天塔::On通天塔_页面数据};
};

}  // namespace vesk
