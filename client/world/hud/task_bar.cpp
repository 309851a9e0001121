/*
 * Keeps the task rows in step with the server's pushes and remembers which task the hero is being
 * led to. A push and a tap on a row both end in Select, which marks the row and brings it to the
 * top. A tap on a row starts the tracking and one on the ground ends it, while a routine begun in
 * OnStart repeats the request for one long task as long as it is tracked.
 */
#include "client/world/hud/task_bar.h"

#include "client/ui/framework/battle_state.h"
#include "client/ui/notices/toast.h"
#include "shared/protocol/messages/world.h"

namespace vesk {
namespace {

/// 长坂坡, a long run of fights, each of which would need a tap of its own.
constexpr uint8_t kAssistedTask = 14;
constexpr float kAssistSeconds = 5;

}  // namespace

void 视图_任务栏::处理新手指引() {
    const auto row = ItemList.Find([](const auto& each) { return each.ActivityName == *GuideManager::RelatedInfo; });
    if (!row || !GuideManager::Instance) return;
    View->Show();  // the player may have folded it away
    GuideManager::Instance->On新手指引_Callback(ScrollRect, *ItemList.IndexOf(*row), row);
}

void 视图_任务栏::OnStart() {
    Messages::Listen<TaskBarGuideMessage>(this, [this](const auto&) { 处理新手指引(); });
    StartRoutine(Assist());
}

void 视图_任务栏::OnTaskBarAdd(const push::TaskBarAdd& push) {
    const uint8_t id = push.Id;
    auto row = Find(id);
    if (!row) {
        row = ItemList.Emplace();
        row->Id = id;
        row->CanDrop = push.CanDrop;
        row->ActivityName = push.ActivityName;
        row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
        row->DropCommand = [id] { NetworkFactory::Send(request::放弃任务{.Id = id}); };
    }
    // A known id keeps its row, name and commands; just its words are renewed, and it still moves
    // to the top.
    row->Title = push.Title;
    row->Content = push.Content;
    Select(*row);
}

void 视图_任务栏::OnTaskBarDelete(const push::TaskBarDelete& push) {
    // A push without an id removes nothing. TrackingId is not touched, even when the tracked row
    // goes.
    if (const auto row = push.Id ? Find(*push.Id) : nullptr) ItemList.Remove(*row);
}

void 视图_任务栏::OnClickItem(ItemViewModel& row) {
    TrackingId = row.Id;
    NetworkFactory::Send(request::活动_调用{.Id = row.Id});
    Select(row);
}

void 视图_任务栏::OnClickGround() {
    if (BattleState::IsBattleActive) return;
    // Reads and clears the id in one step, so further taps on the ground send nothing until a row
    // is tapped again.
    if (std::exchange(*TrackingId, 0) > 0) NetworkFactory::Send(request::停止跟踪{});
}

std::shared_ptr<视图_任务栏::ItemViewModel> 视图_任务栏::Find(int32_t id) const {
    return ItemList.Find([id](const ItemViewModel& row) { return row.Id == id; });
}

void 视图_任务栏::Select(ItemViewModel& row) {
    for (const auto& each : ItemList) each->Selected = each.get() == &row;
    // The time has to be set before the sort, which puts the row first because of it.
    row.Time = DateTime::Now();
    ItemList.Sort([](const ItemViewModel& a, const ItemViewModel& b) { return a.Time > b.Time; });
    StartRoutine(ScrollToTop());
}

void 视图_任务栏::SetFolded(bool folded) {
    ShowRight = !folded;
    ShowLeft = folded;
}

Routine 视图_任务栏::ScrollToTop() {
    co_await EndOfFrame();
    ScrollRect.ScrollTo(1);
}

Routine 视图_任务栏::Assist() {
    for (;;) {
        co_await Seconds(kAssistSeconds);
        // Checked after the wait, so a battle or another task begun meanwhile skips this round
        // without ending the loop.
        if (BattleState::IsBattleActive || *TrackingId != kAssistedTask) continue;
        视图_冒泡消息::ShowMessage("长坂坡自动点击辅助中");
        NetworkFactory::Send(request::活动_调用{.Id = kAssistedTask});
    }
}

}  // namespace vesk
