#pragma once

#include "client/ui/framework/synced_list.h"
#include "client/ui/screen.h"
#include "engine/core/signal.h"
#include "shared/codes/territory_codes.h"
#include "shared/protocol/messages/land.h"

namespace vesk {

// clang-format off
/// The queue tabs beside the home's pages: own marches, those attacking the player, those attacking the faction.
VESK_ENUM(SLGFormationPageTab, uint8_t,
    出征 = 0,
    个人 = 1,
    帮派 = 2);
// clang-format on

/// One march of a queue. Its progress counts up once a second between the server's pushes.
struct FormationItemViewModel : Bindable {
    explicit FormationItemViewModel(const FormationHeaderInfo& info);

    ObjectId FormationId;
    int32_t TotalSecond = 0, PastSecond = 0;
    Property<FormationAction> FormationAction{this, "FormationAction"};
    Property<FormationStatus> FormationStatus{this, "FormationStatus"};
    Property<SLGResourceType> ResourceType{this, "ResourceType"};
    Property<std::string> Title{this, "Title"};
    Property<float> ProgressBar{this, "ProgressBar"};
    Property<std::string> RemainTime{this, "RemainTime"};
    /// The target's cell, as text.
    Property<std::string> Target{this, "Target"};
    /// Whether the order home can still be given: not on the way back.
    Property<bool> CanReturn{this, "CanReturn"};
    Command ClickCommand{this, "ClickCommand"}, SpeedCommand{this, "SpeedCommand"}, BackCommand{this, "BackCommand"};

    /// Shows the counters, then counts one second on for the next tick.
    void Advance();
    void Update(const FormationHeaderInfo& info);
};

/// The home's three march queues, each kept in step with the server by its own refresh, add, update and delete.
class FormationQueues final : public ScreenPart {
public:
    /// After a row took an update: for the march detail and the speed-up dialog, which follow their march.
    static inline constinit Signal<const FormationHeaderInfo&> OnFormationUpdated;
    /// After the server deleted a march from one of the queues: the speed-up dialog closes with its march.
    static inline constinit Signal<const ObjectId&> OnFormationRemoved;

    explicit FormationQueues(ScreenBase& screen);

    ObservableList<FormationItemViewModel> FormationList{this, "FormationList"};
    ObservableList<FormationItemViewModel> PersonalAttackedFormationList{this, "PersonalAttackedFormationList"};
    ObservableList<FormationItemViewModel> FactionAttackedFormationList{this, "FactionAttackedFormationList"};
    Property<int32_t> PersonalAttackedAmount{this, "PersonalAttackedAmount"};
    Property<int32_t> FactionAttackedAmount{this, "FactionAttackedAmount"};
    /// The queue tabs' titles, the attacked ones with their counts.
    Property<std::vector<std::string>> QueueTitles{this, "QueueTitles", {"出征", "个人", "帮派"}};

    /// A second has passed: every row of the three lists, own marches first.
    void Tick();

private:
    using Synced = SyncedList<FormationItemViewModel, FormationHeaderInfo>;

    Synced::Traits Traits();
    void Updated(const std::shared_ptr<FormationItemViewModel>& row, const FormationHeaderInfo* info);

    Synced own_, personal_, faction_;

    PushHandler refresh_{Screen(), [this](const push::SLG_队列_全量刷新& push) { Refresh(push); }};
    PushHandler own_add_{Screen(), [this](const push::SLG_出征队列_增加& push) { Added(own_, push); }};
    PushHandler own_update_{Screen(), [this](const push::SLG_出征队列_更新& push) {
                                Updated(own_.Update(RecordIn<FormationHeaderInfo>(push)), &push);
                            }};
    PushHandler own_delete_{Screen(), [this](const push::SLG_出征队列_删除& push) { Deleted(own_, push.FormationId); }};
    PushHandler personal_add_{Screen(), [this](const push::SLG_个人受攻击队列_增加& push) { Added(personal_, push); }};
    PushHandler personal_update_{Screen(), [this](const push::SLG_个人受攻击队列_更新& push) {
                                     Updated(personal_.Update(RecordIn<FormationHeaderInfo>(push)), &push);
                                 }};
    PushHandler personal_delete_{
        Screen(), [this](const push::SLG_个人受攻击队列_删除& push) { Deleted(personal_, push.FormationId); }};
    PushHandler faction_add_{Screen(), [this](const push::SLG_帮派受攻击队列_增加& push) {
                                 faction_.Add(RecordIn<FormationHeaderInfo>(push));
                                 Retitle();
                             }};
    PushHandler faction_update_{Screen(), [this](const push::SLG_帮派受攻击队列_更新& push) {
                                    const FormationHeaderInfo* info = RecordIn<FormationHeaderInfo>(push);
                                    Updated(faction_.Update(info), info);
                                }};
    PushHandler faction_delete_{
        Screen(), [this](const push::SLG_帮派受攻击队列_删除& push) { Deleted(faction_, push.FormationId); }};

    void Refresh(const push::SLG_队列_全量刷新& push);
    void Retitle();
    template <class Push>
    void Added(Synced& list, const Push& push);
    void Deleted(Synced& list, const ObjectId& id);
};

}  // namespace vesk
