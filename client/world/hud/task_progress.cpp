/*
 * Runs a timed progress bar. A push starts the countdown routine, which feeds the bar and hides
 * the view at the end, and the finished hide then tells the server, by one flag, whether the task
 * was completed or broken off.
 */
#include "client/world/hud/task_progress.h"

namespace vesk {
namespace {

constexpr float kStepSeconds = 0.03f;

}  // namespace

void 视图_任务进度条::OnHideFinished() {
    LogDebug("{0}", finished_ ? "task finished" : "task terminated");
    if (finished_) {
        NetworkFactory::Send(request::任务进度条_完成{});
    } else {
        NetworkFactory::Send(request::任务进度条_终止{});
    }
}

void 视图_任务进度条::任务进度条_开始(const push::任务进度条_开始& push) {
    finished_ = false;
    StopAllRoutines();
    TaskProgress = 0;
    if (!push.Seconds) return LogError("任务进度条_开始 second error");
    if (!push.TaskName) return LogError("任务进度条_开始 taskName error");
    TaskName = *push.TaskName;
    View->Show(/*instant=*/true);
    StartRoutine(Run(*push.Seconds));
}

void 视图_任务进度条::任务进度条_结束() {
    OnTaskStop.Raise();
    View->Hide();
}

Routine 视图_任务进度条::Run(float total) {
    for (float remaining = total; remaining > 0;) {
        co_await Seconds(kStepSeconds);
        remaining -= kStepSeconds;
        TaskProgress = (total - remaining) / total;
    }
    // Set before the hide, because OnHideFinished reads it to choose the message.
    finished_ = true;
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
