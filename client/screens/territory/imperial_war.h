#pragma once

#include <memory>

#include "client/screens/territory/attack_member.h"
#include "client/ui/framework/synced_list.h"
#include "client/ui/screen.h"
#include "engine/routines/routine.h"
#include "shared/codes/territory_codes.h"
#include "shared/protocol/messages/imperial_war.h"

namespace vesk {

// clang-format off
/// The war screen's tabs: the city and its holders, the battlefield, the reports, the player's own troops.
VESK_ENUM(KingBattlePageTab, uint8_t,
    长安 = 0,
    战场 = 1,
    战报 = 2,
    我的 = 3);

/// What the general picker was opened for.
VESK_ENUM(FreeAnimalPurpose, uint8_t,
    发起进攻 = 0,
    发起集结 = 1,
    加入集结 = 2);
// clang-format on

/// The war of the factions for the imperial city 长安: who holds it and for how long, the troops that defend, attack,
/// wait and march, the faction's rally, the battle reports and the player's own troops. The server decides all of
/// it; between its pushes the screen counts the troops' times down and the holders' time up.
class 视图_皇城争夺战 final : public BaseViewModel<视图_皇城争夺战> {
public:
    /// One troop: whose, how strong, how long until it arrives; it can be opened, recalled and hurried.
    struct MarchItemViewModel : Bindable {
        explicit MarchItemViewModel(const KingBattleMarchContract& record);

        Property<ObjectId> Id{this, "Id"};
        Property<std::string> LeaderName{this, "LeaderName"};
        Property<std::string> FactionName{this, "FactionName"};
        Property<int32_t> Second{this, "Second"};
        Property<int32_t> AnimalAmount{this, "AnimalAmount"};
        Property<KingBattleStatus> Status{this, "Status"};
        Property<bool> IsGroup{this, "IsGroup"};
        Property<int32_t> TotalPower{this, "TotalPower"};
        /// Written by the countdown only: empty until its first second.
        Property<std::string> TimeStr{this, "TimeStr"};
        /// "3名武将  战力 12000", for the card.
        Property<std::string> Detail{this, "Detail"};
        Command ClickCommand{this, "ClickCommand"}, BackCommand{this, "BackCommand"},
            SpeedCommand{this, "SpeedCommand"};

        void Setup(const KingBattleMarchContract& record);
        void Tick();
        void OnClickCommand();
        void OnClickBackCommand();
        void OnClickSpeedCommand();
    };

    using AttackMemberViewModel = vesk::AttackMemberViewModel;

    /// One faction by how long it has held the city.
    struct RankItemViewModel : Bindable {
        Property<std::string> FactionName{this, "FactionName"};
        Property<int32_t> Second{this, "Second"};
        Property<bool> Active{this, "Active"};
        Property<std::string> TimeStr{this, "TimeStr"};

        /// A running holding time counts on.
        void Tick();
    };

    /// One battle of the war; a tap plays it again.
    struct KingBattleLogViewModel : Bindable {
        explicit KingBattleLogViewModel(const KingBattleLogContract& record);

        Property<ObjectId> Id{this, "Id"};
        /// The order of the list, newest first.
        DateTime CreatedAt;
        Property<bool> RedWin{this, "RedWin"};
        Property<std::string> RedFactionName{this, "RedFactionName"}, BlueFactionName{this, "BlueFactionName"};
        Property<int32_t> RedAllAnimalAmount{this, "RedAllAnimalAmount"},
            BlueAllAnimalAmount{this, "BlueAllAnimalAmount"};
        Property<int32_t> RedLoseAnimalAmount{this, "RedLoseAnimalAmount"},
            BlueLoseAnimalAmount{this, "BlueLoseAnimalAmount"};
        Property<int32_t> RedAllPower{this, "RedAllPower"}, BlueAllPower{this, "BlueAllPower"};
        Property<int32_t> RedLosePower{this, "RedLosePower"}, BlueLosePower{this, "BlueLosePower"};
        /// The time, and each side's losses, as the report's card shows them.
        Property<std::string> TimeText{this, "TimeText"}, ResultText{this, "ResultText"}, RedText{this, "RedText"},
            BlueText{this, "BlueText"};
        Command ClickCommand{this, "ClickCommand"};

        void OnClick();
    };

    Property<KingBattlePageTab> PageTab{this, "PageTab"};
    Property<int32_t> PageIndex{this, "PageIndex"};
    Property<bool> 战场红点{this, "战场红点"};
    Property<bool> 战报红点{this, "战报红点"};
    Property<bool> 我的部队红点{this, "我的部队红点"};

    Property<std::string> FactionName{this, "FactionName"};
    Property<bool> ShowFactionName{this, "ShowFactionName"};

    Property<bool> 显示部队详情{this, "显示部队详情"};
    Property<std::string> 部队领导名{this, "部队领导名"};

    Property<bool> 显示我的武将{this, "显示我的武将"};
    Property<FreeAnimalPurpose> 可用武将目的{this, "可用武将目的"};
    Property<bool> SelectedAll{this, "SelectedAll"};
    Property<bool> 集结已创建{this, "集结已创建"};
    Property<std::string> 集结发起人{this, "集结发起人"};
    Property<int32_t> 集结剩余时间{this, "集结剩余时间"};
    Property<KingBattleStatus> 集结状态{this, "集结状态"};
    Property<std::string> 集结剩余时间描述{this, "集结剩余时间描述"};

    ObservableList<MarchItemViewModel> 防守中列表{this, "防守中列表"};
    ObservableList<MarchItemViewModel> 进攻中列表{this, "进攻中列表"};
    ObservableList<MarchItemViewModel> 等待中列表{this, "等待中列表"};
    ObservableList<MarchItemViewModel> 行军中列表{this, "行军中列表"};
    ObservableList<MarchItemViewModel> 我的部队{this, "我的部队"};
    ObservableList<AttackMemberViewModel> 部队武将列表{this, "部队武将列表"};
    ObservableList<MarchItemViewModel> 集结目的地{this, "集结目的地"};
    ObservableList<AttackMemberViewModel> AnimalList{this, "AnimalList"};
    ObservableList<RankItemViewModel> 帮派排行{this, "帮派排行"};
    ObservableList<KingBattleLogViewModel> 战报列表{this, "战报列表"};

    Action ClickPageTab{this, "ClickPageTab", [this](const std::string& name) { SelectPage(name); }};
    Action 关闭部队详情{this, "关闭部队详情", [this] { 显示部队详情 = false; }};
    Action 点击发起进攻按钮{this, "点击发起进攻按钮", [this] { OpenPicker(FreeAnimalPurpose::发起进攻); }};
    Action 点击加入集结按钮{this, "点击加入集结按钮", [this] { OpenPicker(FreeAnimalPurpose::加入集结); }};
    Action 全选我的武将{this, "全选我的武将", [this] { SelectAll(); }};
    Action 确认发起进攻{this, "确认发起进攻", [this] { Confirm(); }};
    Action 关闭我的武将{this, "关闭我的武将", [this] { 显示我的武将 = false; }};
    Action 点击发起集结按钮{this, "点击发起集结按钮", [] { NetworkFactory::Send(request::皇城争夺战_发起集结{}); }};
    Action 点击取消集结按钮{this, "点击取消集结按钮", [] { NetworkFactory::Send(request::皇城争夺战_取消集结{}); }};
    Action 点击加速集结按钮{this, "点击加速集结按钮", [] { NetworkFactory::Send(request::皇城争夺战_加速集结{}); }};

    /// One second of every countdown: the troops, the holders, the rally.
    void TickAll();

private:
    using Troops = SyncedList<MarchItemViewModel, KingBattleMarchContract>;

    /// One troop list and the four pushes that keep it in step with the server.
    template <class RefreshPush, class AddPush, class DeletePush, class UpdatePush>
    struct TroopFeed {
        TroopFeed(视图_皇城争夺战& screen, ObservableList<MarchItemViewModel>& rows, Property<bool>& dot)
            : list(rows, {.duplicate = SyncedDuplicate::Refresh}, TroopTraits()), dot(dot), screen(screen) {}

        Troops list;
        Property<bool>& dot;
        视图_皇城争夺战& screen;

        PushHandler refresh{&screen, [this](const RefreshPush& push) { list.Refresh(push.Marches); }};
        PushHandler add{&screen, [this](const AddPush& push) {
                            list.Add(RecordIn<KingBattleMarchContract>(push));
                            dot = true;  // also when the troop was listed
                        }};
        PushHandler remove{&screen, [this](const DeletePush& push) {
                               if (push.MarchId) list.Delete(*push.MarchId);
                           }};
        PushHandler update{&screen,
                           [this](const UpdatePush& push) { list.Update(RecordIn<KingBattleMarchContract>(push)); }};
    };

    static Troops::Traits TroopTraits();
    static std::shared_ptr<MarchItemViewModel> MakeTroop(const KingBattleMarchContract& record);
    /// A general of a troop or of the picker; none where its type is not in the static table.
    static std::shared_ptr<AttackMemberViewModel> MakeGeneral(const KingBattleAnimalContract& record);
    static void FillGenerals(ObservableList<AttackMemberViewModel>& list,
                             const std::vector<KingBattleAnimalContract>& records);

    void OnStart() override;
    void OnShowStart() override;
    void OnHideStart() override;
    /// A battle, such as a report's replay, is watched without the war over it.
    void OnBattleStart(const BattleStartMessage& message) override;
    void AfterBattle() override;
    Routine TimeCountDown();

    void SelectPage(const std::string& name);
    void OpenPicker(FreeAnimalPurpose purpose);
    static void OnClickSelectCommand(AttackMemberViewModel& row);
    void SelectAll();
    void Confirm();
    void 更新集结时间();

    void On皇城争夺战_刷新长安(const push::皇城争夺战_刷新长安& push);
    void On皇城争夺战_战报列表(const push::皇城争夺战_战报列表& push);
    void On皇城争夺战_添加战报(const push::皇城争夺战_添加战报& push);
    void On皇城争夺战_队伍详情(const push::皇城争夺战_队伍详情& push);
    void On皇城争夺战_可用武将列表(const push::皇城争夺战_可用武将列表& push);
    void On皇城争夺战_帮派集结_全量刷新(const push::皇城争夺战_帮派集结_全量刷新& push);
    void On皇城争夺战_帮派集结_取消集结(const push::皇城争夺战_帮派集结_取消集结& push);
    void AddRallyTroop(const KingBattleMarchContract& record);
    void RemoveRallyTroop(const std::optional<ObjectId>& id);

    TroopFeed<push::皇城争夺战_防守列表_全量刷新, push::皇城争夺战_防守列表_添加, push::皇城争夺战_防守列表_删除,
              push::皇城争夺战_防守列表_更新>
        defending_{*this, 防守中列表, 战场红点};
    TroopFeed<push::皇城争夺战_进攻_进攻中_全量刷新, push::皇城争夺战_进攻_进攻中_添加,
              push::皇城争夺战_进攻_进攻中_删除, push::皇城争夺战_进攻_进攻中_更新>
        attacking_{*this, 进攻中列表, 战场红点};
    TroopFeed<push::皇城争夺战_进攻_等待中_全量刷新, push::皇城争夺战_进攻_等待中_添加,
              push::皇城争夺战_进攻_等待中_删除, push::皇城争夺战_进攻_等待中_更新>
        waiting_{*this, 等待中列表, 战场红点};
    TroopFeed<push::皇城争夺战_进攻_行军中_全量刷新, push::皇城争夺战_进攻_行军中_添加,
              push::皇城争夺战_进攻_行军中_删除, push::皇城争夺战_进攻_行军中_更新>
        marching_{*this, 行军中列表, 战场红点};
    TroopFeed<push::皇城争夺战_我的部队_全量刷新, push::皇城争夺战_我的部队_添加, push::皇城争夺战_我的部队_删除,
              push::皇城争夺战_我的部队_更新>
        mine_{*this, 我的部队, 我的部队红点};

    PushHandler city_{this, &视图_皇城争夺战::On皇城争夺战_刷新长安};
    PushHandler logs_{this, &视图_皇城争夺战::On皇城争夺战_战报列表};
    PushHandler log_added_{this, &视图_皇城争夺战::On皇城争夺战_添加战报};
    PushHandler troop_detail_{this, &视图_皇城争夺战::On皇城争夺战_队伍详情};
    PushHandler free_generals_{this, &视图_皇城争夺战::On皇城争夺战_可用武将列表};
    PushHandler rally_{this, &视图_皇城争夺战::On皇城争夺战_帮派集结_全量刷新};
    PushHandler rally_cancelled_{this, &视图_皇城争夺战::On皇城争夺战_帮派集结_取消集结};
    PushHandler rally_marching_added_{this,
                                      [this](const push::皇城争夺战_集结行军队列_添加& push) { AddRallyTroop(push); }};
    PushHandler rally_marching_removed_{
        this, [this](const push::皇城争夺战_集结行军队列_删除& push) { RemoveRallyTroop(push.MarchId); }};
    PushHandler rally_arrived_added_{this,
                                     [this](const push::皇城争夺战_集结目的地_添加& push) { AddRallyTroop(push); }};
    PushHandler rally_arrived_removed_{
        this, [this](const push::皇城争夺战_集结目的地_删除& push) { RemoveRallyTroop(push.MarchId); }};
};

}  // namespace vesk
