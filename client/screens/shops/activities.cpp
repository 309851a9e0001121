/*
 * Turns server pushes into rows and texts for the activity list, one activity's details and the
 * notice of opened activities. A list push rebuilds the rows, then the chest rewards, and last
 * lets the tutorial point at a row. Clicking a row sends its type to the server, while its details
 * come from the client's own table. The detail and notice screens are filled once loaded, from
 * data their callbacks hold.
 */
#include "client/screens/shops/activities.h"

#include "client/net/game_manager.h"
#include "client/ui/notices/toast.h"

namespace vesk {

void 视图_活动::OnStart() {
    Rewards.Show({});
    ActivityScore = 0;
    ActivityProgress = 0;
}

void 视图_活动::活动_列表(const push::活动_列表& push) {
    ActiveDayAmount = push.ActiveDays;
    ActivityScore = push.Score;
    // The float divisor keeps the fraction: a score of 75 gives 0.5, and 180 gives 1.2, as nothing
    // clamps it.
    ActivityProgress = static_cast<float>(push.Score) / 150.0f;
    ItemList.Rebuild([&] {
        for (const ActivityRow& table : push.Activities) {
            const auto row = ItemList.Emplace();
            // The command refers to the row it belongs to; a shared pointer held here would keep
            // the row alive through its own command.
            row->ClickCommand = [&row = *row] { OnClick(row); };
            row->ShowDetailCommand = [&row = *row] { ShowDetail(row); };
            row->Apply(table);
        }
    });
    Rewards.Show(ActivityChests::StatusesOf(
        push.Score, {push.Claimed1, push.Claimed2, push.Claimed3, push.Claimed4, push.Claimed5}));

    // Searched after the rebuild, so the tutorial gets a row of the new list; if no name matches,
    // it isn't called.
    const auto guided = ItemList.Find([](const ItemViewModel& row) { return *row.Name == *GuideManager::RelatedInfo; });
    if (guided && GuideManager::Instance) {
        GuideManager::Instance->On新手指引_Callback(ScrollRect, *ItemList.IndexOf(*guided), guided);
    }
}

// Unset optional fields leave the row's values alone, which suits a row just made; a reused one
// would keep its old tags.
void 视图_活动::ItemViewModel::Apply(const ActivityRow& table) {
    ActivityType = table.ActivityType;
    if (table.Tag1) Tag1 = *table.Tag1;
    if (table.Tag2) Tag2 = *table.Tag2;
    if (table.Available) Available = *table.Available;
    if (table.UnAvailableAlert) UnAvailableAlert = *table.UnAvailableAlert;
    Name = table.Name;
    Sprite = table.Sprite;
    ShortDesc = table.ShortDesc;
}

void 视图_活动::OnClick(const ItemViewModel& row) {
    NetworkFactory::Send(request::活动_调用{.Id = row.ActivityType});
}

void 视图_活动::ShowDetail(const ItemViewModel& row) {
    const auto activity = MetaTable<ActivityObject>::ById(row.ActivityType);
    if (!activity) return 视图_冒泡消息::ShowMessage("客户端版本过低,无法查看");
    LogDebug("你点击了活动 {0}", activity->Name);
    视图_活动详情::Show(activity);
}

void 视图_活动详情::Show(const MetaRow<ActivityObject>& activity) {
    if (!activity) return;
    GameManager::Run(WhenLoaded([activity](视图_活动详情& detail) {
        detail.View->Show(/*instant=*/true);
        detail.ItemName = activity->Name;
        detail.ItemDesc = activity->Desc;
        detail.Sprite = activity->Icon;
        detail.PropList = activity->RewardString;
        detail.Schedule = Format("{0}  {1}", activity->OpenTime, activity->NumberLimit);
    }));
}

Routine 视图_获得活动提示::ShowAsync(ParameterTable parameters) {
    return WhenLoaded(
        [parameters = std::move(parameters)](视图_获得活动提示& notice) { notice.提示_获得活动(parameters); });
}

void 视图_获得活动提示::提示_获得活动(const ParameterTable& parameters) {
    const auto push = MessageContract::Read<push::提示_获得活动>(parameters);
    ViewModelList.Rebuild([&] {
        for (const uint8_t id : push.Activities) {
            const auto activity = MetaTable<ActivityObject>::ById(id);
            // An id missing from the table is skipped, yet the notice still shows, even with no
            // rows.
            if (!activity) continue;
            const auto row = ViewModelList.Emplace();
            row->Meta = activity;
            row->Sprite = activity->Icon;
            row->ActivityName = activity->Name;
        }
    });
    View->Show();
}

}  // namespace vesk
