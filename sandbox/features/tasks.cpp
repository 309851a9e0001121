// The task bar's rows, which belong to the features that set the tasks, the progress bar, and task rewards.

#include "sandbox/features/tasks.h"

#include "sandbox/features/npcs.h"
#include "sandbox/features/world.h"
#include "shared/meta/random_draw.h"
#include "shared/meta/rows/activities.h"
#include "shared/protocol/messages/tasks.h"

namespace vesk::sandbox {
namespace {

// One per player, kept in the player's state. Rows are keyed by task id, so a second task with the
// same id takes the place of the first, and they are sent in ascending order of id.
struct TaskBar {
    std::map<uint8_t, Task> rows;
    /// False until the client's world has loaded.
    bool on_screen = false;
    // Empty while no bar is running. It is emptied when the bar ends, is stopped or is broken off,
    // so one bar's action runs once at most.
    Action progress_finished;
};

// Shared by all players and keyed by the activity's name in the table. OnActivityCalled fills it.
std::map<std::string, std::function<void(Player&)>> activities;

void SendRow(Player& player, const Task& task) {
    player.Push(push::TaskBarAdd{.Id = task.id,
                                 .Code = 0,
                                 .Title = task.title,
                                 .Content = task.content,
                                 .CanDrop = task.dropped != nullptr,
                                 .ActivityName = task.activity});
}

// Tries three answers in turn: the player's own row with this id, then the function that a feature
// has set for the activity, then the walk to the activity's NPC.
void Call(Player& player, const request::活动_调用& request) {
    const uint8_t id = request.Id;
    const std::map<uint8_t, Task>& rows = player.State<TaskBar>().rows;
    // A copy, since the action may replace its own row.
    if (rows.contains(id)) return Action(rows.at(id).tapped)();
    const ActivityObject& activity = Need(MetaTable<ActivityObject>::ById(id), "没有这项活动");
    // Joined once it has begun: an activity that refuses the entry, for want of stamina, earns nothing.
    if (activities.contains(activity.Name)) {
        // If this throws, the hook below is not raised.
        activities[activity.Name](player);
        return OnActivityJoined.Raise(player, activity);
    }
    OnActivityJoined.Raise(player, activity);
    CloseAll(player);
    LeadToNpc(player, Need(activity.Npc, "这项活动还没有开始"));
}

void Drop(Player& player, const request::放弃任务& request) {
    const uint8_t id = request.Id;
    const std::map<uint8_t, Task>& rows = player.State<TaskBar>().rows;
    Require(rows.contains(id) && rows.at(id).dropped, "这个任务不能放弃");
    // The dialog is answered later, when the row may have been replaced or removed, so the task is
    // captured by value. The copy also keeps `dropped` alive after RemoveTask has erased the row.
    Confirm(player, "放弃任务", Format("真的要放弃“{0}”吗？", rows.at(id).title), [&player, task = rows.at(id)] {
        RemoveTask(player, task.id);
        task.dropped();
    });
}

void FinishProgress(Player& player) {
    // The action is taken out before it runs. It can therefore start another bar without having
    // that bar's action wiped, and a second completion request finds nothing to run.
    if (const Action finished = std::exchange(player.State<TaskBar>().progress_finished, {})) finished();
}

void BreakOffProgress(Player& player) {
    // The client is told only if an action was pending, and that action is discarded without
    // running.
    if (std::exchange(player.State<TaskBar>().progress_finished, {})) player.Push(push::任务进度条_结束{});
}

const Feature tasks([] {
    OnRequest(Call);
    OnRequest(Drop);
    OnRequest<request::任务进度条_完成>(FinishProgress);
    OnRequest<request::任务进度条_终止>([](Player& player) { player.State<TaskBar>().progress_finished = {}; });
    OnMapEntered(BreakOffProgress);
    OnSceneReady([](Player& player) {
        player.State<TaskBar>().on_screen = true;
        for (const auto& [id, task] : player.State<TaskBar>().rows) SendRow(player, task);
    });
    // The rows stay. Until the scene is ready again, ShowTask only stores them, and then they are
    // all sent together.
    OnLeave([](Player& player) { player.State<TaskBar>().on_screen = false; });
});

}  // namespace

void ShowTask(Player& player, Task task) {
    // Sent before it is stored, since the next line moves the texts out of `task`.
    if (player.State<TaskBar>().on_screen) SendRow(player, task);
    player.State<TaskBar>().rows[task.id] = std::move(task);
}

void RemoveTask(Player& player, uint8_t id) {
    if (player.State<TaskBar>().rows.erase(id)) player.Push(push::TaskBarDelete{.Id = int32_t{id}});
}

void OnActivityCalled(const std::string& activity, std::function<void(Player&)> called) {
    if (!activities.emplace(activity, std::move(called)).second) throw std::logic_error("two features run " + activity);
}

void RunProgressBar(Player& player, uint8_t seconds, const std::string& name, Action finished) {
    // A bar that is still running loses its action to the new one.
    player.State<TaskBar>().progress_finished = std::move(finished);
    player.Push(push::任务进度条_开始{.Seconds = seconds, .TaskName = name});
}

void GiveTaskReward(Player& player, const std::string& group, int32_t step) {
    const auto reward = MetaTable<ActivityAwardObject>::First(
        [&](const ActivityAwardObject& row) { return row.GroupName == group && row.ProgressId == step; });
    if (!reward) return;
    const auto give = [&](const auto& item) {
        // Drawn once, so that the notice names the amount that was given.
        const int32_t amount = item.GetRandomAmount();
        GiveItem(player, item.Prop->Id, amount);
        GiftNotice(player, reward->Name, Format("{0} ×{1}", item.Prop->Name, amount));
    };
    std::ranges::for_each(reward->RandomMultiplePropList, give);
    if (const std::vector<WeightPropItem>& lots = reward->RandomSinglePropList; !lots.empty()) {
        // The lots' WeightEnd values are running totals and must ascend. With ends of 30, 80 and
        // 100, a draw of 30 gives the first lot and 31 the second. Drawing no higher than the last
        // end keeps the search from running past the list.
        give(*std::ranges::lower_bound(lots, DrawBetween(1, lots.back().WeightEnd), {}, &WeightPropItem::WeightEnd));
    }
    GiveExperience(player, reward->CharacterExp);
    GiftNotice(player, reward->Name, Format("经验 +{0}", reward->CharacterExp));
}

}  // namespace vesk::sandbox
