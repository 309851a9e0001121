#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/tasks.h"

namespace vesk {

/// The bar of a task's action that takes time. When it hides, the server hears whether it ran to its end.
class 视图_任务进度条 final : public BaseViewModel<视图_任务进度条> {
public:
    /// The server or the player has broken it off.
    static inline constinit Signal<> OnTaskStop;

    Property<std::string> TaskName{this, "TaskName"};
    /// Its last step may overshoot 1.
    Property<float> TaskProgress{this, "TaskProgress"};
    Action Cancel{this, "Cancel", &视图_任务进度条::任务进度条_结束};

private:
    void OnHideStart() override { StopAllRoutines(); }
    void OnHideFinished() override;
    void 任务进度条_开始(const push::任务进度条_开始& push);
    void 任务进度条_结束();
    Routine Run(float total);

    bool finished_ = false;

    PushHandler start_{this, &视图_任务进度条::任务进度条_开始};
    PushHandler end_{this, [this](const push::任务进度条_结束&) { 任务进度条_结束(); }};
};

}  // namespace vesk
