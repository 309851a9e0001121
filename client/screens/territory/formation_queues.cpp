/*
 * Keeps three lists of marches in step with the server: the player's own, those against the player
 * and those against the faction. Pushes go to a synced list, whose traits match a record to its
 * row by id and build or update the row. Between pushes Tick advances the rows by a second.
 * Additions, deletions, full refreshes and ticks end by rebuilding the tab titles, while updates
 * and deletions are also raised as signals for other screens.
 */
#include "client/screens/territory/formation_queues.h"

#include "client/net/game_utils.h"

namespace vesk {

FormationItemViewModel::FormationItemViewModel(const FormationHeaderInfo& info)
    : FormationId(info.FormationId), TotalSecond(info.TotalSecond), PastSecond(info.PastSecond) {
    // Fills progress and time at once and leaves PastSecond one ahead for the next tick.
    Advance();
    Title = EnumName(info.FormationAction) + " " + EnumName(info.FormationStatus);
    FormationStatus = info.FormationStatus;
    FormationAction = info.FormationAction;
    ResourceType = info.ResourceType;
    Target = info.TargetVector.ToString();
    // Qualified, because the member of the same name hides the enum here.
    CanReturn = info.FormationStatus != vesk::FormationStatus::返回;
}

void FormationItemViewModel::Update(const FormationHeaderInfo& info) {
    TotalSecond = info.TotalSecond;
    PastSecond = info.PastSecond;
    FormationStatus = info.FormationStatus;
    Advance();
    // The action's name comes from the record; the row's action and target kind stay as first received.
    Title = EnumName(info.FormationAction) + " " + EnumName(info.FormationStatus);
    CanReturn = info.FormationStatus != vesk::FormationStatus::返回;
}

void FormationItemViewModel::Advance() {
    // Tested first, so a march with total 0 and past 0 counts as arrived, not as an error. What
    // reaches the error branch has a negative past time; it still counts up, so with a positive
    // total -2 becomes valid two ticks later.
    if (PastSecond >= TotalSecond) {
        ProgressBar = 1.0f;
        RemainTime = "已抵达";
    } else if (PastSecond < 0 || TotalSecond <= 0) {
        LogDebug("------- error,{0},{1}", TotalSecond, PastSecond);
        ProgressBar = 0.0f;
        RemainTime = "计算中";
    } else {
        // With 40 of 100 seconds past this gives 0.4, and 60 seconds remain; without the casts
        // integer division would give 0.
        ProgressBar = static_cast<float>(PastSecond) / static_cast<float>(TotalSecond);
        RemainTime = GameUtils::SecondFormat(TotalSecond - PastSecond);
    }
    // Stops at the maximum, since signed overflow is undefined.
    if (PastSecond < INT32_MAX) ++PastSecond;
}

FormationQueues::FormationQueues(ScreenBase& screen)
    : ScreenPart(screen),
      own_(FormationList, {}, Traits()),
      personal_(PersonalAttackedFormationList, {.tally = SyncedTally::Counter}, Traits(), &PersonalAttackedAmount),
      faction_(FactionAttackedFormationList, {.tally = SyncedTally::Counter}, Traits(), &FactionAttackedAmount) {}

FormationQueues::Synced::Traits FormationQueues::Traits() {
    return {.make =
                [](const FormationHeaderInfo& info) {
                    auto row = std::make_shared<FormationItemViewModel>(info);
                    // Captures a plain reference: the row owns this command, so a shared pointer
                    // held in it would keep the row alive forever.
                    row->ClickCommand = [&row = *row] {
                        LogDebug("你点击了出征队列:{0}", row.FormationId.ToString());
                        NetworkFactory::Send(request::SLG_队列详情{.FormationId = row.FormationId});
                    };
                    row->SpeedCommand = [&row = *row] {
                        NetworkFactory::Send(request::SLG_队列加速{.FormationId = row.FormationId});
                    };
                    row->BackCommand = [&row = *row] {
                        NetworkFactory::Send(
                            request::SLG_队列_点击菜单{.FormationId = row.FormationId, .Menu = SLGMenuType::返回});
                    };
                    return row;
                },
            .apply = [](FormationItemViewModel& row, const FormationHeaderInfo& info) { row.Update(info); },
            .row_key = [](const FormationItemViewModel& row) { return row.FormationId; },
            .record_key = [](const FormationHeaderInfo& info) { return info.FormationId; }};
}

void FormationQueues::Refresh(const push::SLG_队列_全量刷新& push) {
    // In the log -1 marks a list the push did not carry, and 0 an empty one.
    const auto count = [](const auto& list) { return list ? static_cast<int64_t>(list->size()) : -1; };
    LogDebug("SLG队列 全量刷新:{0},{1},{2}", count(push.Own), count(push.Personal), count(push.Faction));
    Synced::RefreshTogether({{&own_, &push.Own}, {&personal_, &push.Personal}, {&faction_, &push.Faction}});
    Retitle();
}

template <class Push>
void FormationQueues::Added(Synced& list, const Push& push) {
    LogDebug("增加出征队列:{0}", push.FormationId.ToString());
    list.Add(RecordIn<FormationHeaderInfo>(push));
    Retitle();
}

void FormationQueues::Deleted(Synced& list, const ObjectId& id) {
    list.Delete(id);
    Retitle();
    // Raised last, once the queue and the titles have been updated. The id comes from the push, so
    // it does not depend on the removed row.
    OnFormationRemoved.Raise(id);
}

void FormationQueues::Updated(const std::shared_ptr<FormationItemViewModel>& row, const FormationHeaderInfo* info) {
    if (row && info) OnFormationUpdated.Raise(*info);
}

void FormationQueues::Tick() {
    for (auto* list : {&FormationList, &PersonalAttackedFormationList, &FactionAttackedFormationList}) {
        for (const auto& row : list->Snapshot()) row->Advance();
    }
    Retitle();
}

void FormationQueues::Retitle() {
    const auto titled = [](const char* name, int32_t amount) {
        // A count of 2 reads 个人 2, while 0 leaves the bare name; the own queue shows its 0.
        return amount > 0 ? Format("{0} {1}", name, amount) : std::string(name);
    };
    QueueTitles =
        std::vector<std::string>{Format("出征 {0}", FormationList.size()), titled("个人", PersonalAttackedAmount),
                                 titled("帮派", FactionAttackedAmount)};
}

}  // namespace vesk
