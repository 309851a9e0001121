#pragma once

#include "shared/protocol/message_contract.h"

// The task bar, the progress bar of a task's timed action, and the opening story.

namespace vesk {
namespace push {

/// A row of the task bar, new or changed.
struct TaskBarAdd {
    VESK_MESSAGE(SubEventCode, TaskBarAdd);
    VESK_FIELD(1, uint8_t, Id);
    VESK_FIELD(2, uint8_t, Code);
    VESK_FIELD(3, std::string, Title);
    VESK_FIELD(4, std::string, Content);
    VESK_FIELD(5, bool, CanDrop);
    VESK_FIELD(6, std::string, ActivityName);  ///< by which the tutorial finds the row
};

struct TaskBarDelete {
    VESK_MESSAGE(SubEventCode, TaskBarDelete);
    VESK_FIELD(1, std::optional<int32_t>, Id);
};

struct 任务进度条_开始 {
    VESK_MESSAGE(SubEventCode, 任务进度条_开始);
    VESK_FIELD(1, std::optional<uint8_t>, Seconds);
    VESK_FIELD(2, std::optional<std::string>, TaskName);
};

/// The server has broken the action off.
struct 任务进度条_结束 {
    VESK_MESSAGE(SubEventCode, 任务进度条_结束);
};

}  // namespace push

namespace request {

/// A tap on a task's row, or on the activity that it names.
struct 活动_调用 {
    VESK_MESSAGE(OperationEventCode, 活动_调用);
    VESK_FIELD(1, uint8_t, Id);
};

struct 放弃任务 {
    VESK_MESSAGE(OperationEventCode, 放弃任务);
    VESK_FIELD(1, uint8_t, Id);
};

/// The progress bar ran to its end.
struct 任务进度条_完成 {
    VESK_MESSAGE(OperationEventCode, 任务进度条_完成);
};

/// The progress bar was broken off.
struct 任务进度条_终止 {
    VESK_MESSAGE(OperationEventCode, 任务进度条_终止);
};

struct 初始剧情播放完毕 {
    VESK_MESSAGE(OperationEventCode, 初始剧情播放完毕);
};

}  // namespace request
}  // namespace vesk
