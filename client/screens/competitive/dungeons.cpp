/*
 * Runs two linked pages, a list of dungeon buttons and the detail of the one tapped. They share
 * the static SelectedVmId: a tap stores the dungeon's type there, loads the detail page and asks
 * for its contents, and the detail page reads it for its challenge and sweep requests. Names and
 * icons of the buttons come from the local tables, while tags, tints and details come from pushes.
 */
#include "client/screens/competitive/dungeons.h"

#include "client/ui/framework/navigation.h"
#include "shared/meta/rows/models.h"

namespace vesk {

ActivityItem::ActivityItem(uint8_t activity_id) : ActivityId(activity_id) {
    // An id without a table row still gives a working button, with blank texts.
    if (const auto meta = MetaTable<ActivityObject>::ById(activity_id)) {
        Name = meta->Name;
        Sprite = meta->Icon;
        ShortDesc = meta->Desc;
    }
    ClickCommand = [this] { OnClick(); };
}

void ActivityItem::OnClick() const {
    LogDebug("竖版_获取副本详情{0}", ActivityId);
    // Stored before the page loads, because the detail page turns back to the list if it is shown
    // while this is 0.
    竖版_副本列表::SelectedVmId = ActivityId;
    // The detail must listen before its answer comes.
    GraphNodeLoader::LoadNode(nodes::副本详情);
    NetworkFactory::Send(request::竖版_获取副本详情{.ActivityType = ActivityId});
}

void 竖版_副本列表::OnStart() {
    ActivityList.Rebuild([&] {
        // Buttons start bright; the list push dims the closed ones.
        for (const uint8_t id : kEntries) ActivityList.Emplace(id)->HeroImage = *EnableColor;
    });
    ActivityScore = 0;
    // The cast keeps the division from dropping the fraction. With the score at 0 the progress
    // starts at 0.
    ActivityProgress = static_cast<float>(*ActivityScore) / ActivityChests::Award5Limit;
}

void 竖版_副本列表::On竖版_发送副本列表(const push::竖版_发送副本列表& push) {
    for (const DungeonRow& dungeon : push.Dungeons) {
        const auto item =
            ActivityList.Find([&](const ActivityItem& entry) { return entry.ActivityId == dungeon.ActivityType; });
        // A dungeon without a button, such as type 3, is logged and skipped, and the rest are
        // still applied.
        if (!item) {
            LogError("未找到副本活动:{0}", dungeon.ActivityType);
            continue;
        }
        item->Tag = dungeon.Tag;
        item->HeroImage = dungeon.Available ? *EnableColor : *DisableColor;
    }
}

void 竖版_副本列表::UpdateAwardStatus(uint8_t score, const std::array<bool, 5>& received) {
    Rewards.Show(ActivityChests::StatusesOf(score, received));
}

void 竖版_副本详情::OnStart() {
    // The three flags follow HardType through this listener, so code that changes the difficulty
    // sets HardType alone.
    HardType.Listen(this, [this](ActivityDifficultyType type) {
        Hard0Selected = type == ActivityDifficultyType::普通;
        Hard1Selected = type == ActivityDifficultyType::困难;
        Hard2Selected = type == ActivityDifficultyType::地狱;
    });
    ClickCommand = [this] { 开始挑战(); };
    ClickFastCommand = [this] { 开始扫荡(); };
    ClickHard0 = [this] { HardType = ActivityDifficultyType::普通; };
    ClickHard1 = [this] { HardType = ActivityDifficultyType::困难; };
    ClickHard2 = [this] { HardType = ActivityDifficultyType::地狱; };
}

void 竖版_副本详情::OnShowStart() {
    if (竖版_副本列表::SelectedVmId != 0) {
        // A difficulty picked earlier does not carry over to the next showing.
        HardType = ActivityDifficultyType::普通;
        return;
    }
    LogError("你未选择任何副本，将返回副本列表页面");
    GraphNodeLoader::LoadNode(nodes::副本);
}

void 竖版_副本详情::开始挑战() {
    if (竖版_副本列表::SelectedVmId == 0) return;
    LogDebug("竖版_开始挑战副本");
    NetworkFactory::Send(request::竖版_开始挑战副本{.ActivityType = 竖版_副本列表::SelectedVmId, .HardType = HardType});
}

void 竖版_副本详情::开始扫荡() {
    if (竖版_副本列表::SelectedVmId == 0) return;
    LogDebug("竖版_开始扫荡");
    NetworkFactory::Send(request::活动_扫荡{.ActivityType = 竖版_副本列表::SelectedVmId, .HardType = HardType});
}

void 竖版_副本详情::On竖版_发送副本详情(const push::竖版_发送副本详情& push) {
    LogDebug("On竖版_发送副本详情");
    ActivityName = push.Name;
    Content = push.Content;
    EnemyName = push.EnemyName;
    ShowHard1 = push.ShowHard1;
    ShowHard2 = push.ShowHard2;
    ShowFast = push.ShowFast;
    Tag1 = push.Tag1;
    Tag2 = push.Tag2;
    if (const auto model = MetaTable<ModelObject>::ById(push.ModelId)) ModelName = model->Name;
}

}  // namespace vesk
