#include "client/world/hud/task_progress.h"

namespace vesk {
namespace {

constexpr float kStepSeconds = 0.03f;

}  // namespace

void 视图_任务进度条::OnHideFinished() {
    LogDebug("{0}", finished_ ? "task finished" : "task terminated");
    NetworkFactory::SendOperationEvent(finished_ ? OperationEventCode::任务进度条_完成
                                                 : OperationEventCode::任务进度条_终止);
}

void 视图_任务进度条::任务进度条_开始(const EventData& push) {
    finished_ = false;
    StopAllRoutines();
    TaskProgress = 0;
    const auto seconds = push.Get<uint8_t>(1);
    if (!seconds) return LogError("任务进度条_开始 second error");
    const auto name = push.Get<std::string>(2);
    if (!name) return LogError("任务进度条_开始 taskName error");
    TaskName = *name;
    View->Show(/*instant=*/true);
    StartRoutine(Run(*seconds));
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
    finished_ = true;
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
