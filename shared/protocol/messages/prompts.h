#pragma once

#include <utility>

#include "shared/codes/activity_codes.h"
#include "shared/model/activities.h"
#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"

// The screens that a server opens and closes: toasts, alerts, confirmations, gift notices, stories, quizzes, NPC menus
// and the amount of an item to use.

namespace vesk {

/// A line of a story.
struct StoryLineRow {
    VESK_RECORD(StoryLineRow);
    VESK_FIELD(1, std::string, Content);
    VESK_FIELD(2, bool, IsSelf);  ///< spoken by the hero
};

namespace push {

/// A toast.
struct OpenMessagePop {
    VESK_MESSAGE(EventCode, OpenMessagePop);
    VESK_FIELD(1, std::string, Text);
};

struct OpenAlertPanelEvent {
    VESK_MESSAGE(EventCode, OpenAlertPanelEvent);
    VESK_FIELD(1, std::string, Text);
    VESK_FIELD(2, std::string, Title);
    VESK_FIELD(3, bool, ShowQQ);  ///< offers to copy the chat group's number
};

/// A question, answered by `request::ConfirmOperation`.
struct OpenConfirmPanelEvent {
    VESK_MESSAGE(EventCode, OpenConfirmPanelEvent);
    VESK_FIELD(1, std::string, Text);
    VESK_FIELD(2, std::string, Title);
};

/// A line of what the player has just received; lines under one title gather in one notice.
struct 礼物提示框 {
    VESK_MESSAGE(SubEventCode, 礼物提示框);
    VESK_FIELD(1, std::string, Title);
    VESK_FIELD(2, std::string, Line);
};

struct OpenUiNode {
    VESK_MESSAGE(EventCode, OpenUiNode);
    VESK_FIELD(1, std::string, Graph);
    VESK_FIELD(2, std::string, Node);
};

struct Ui_打开视图 {
    VESK_MESSAGE(SubEventCode, Ui_打开视图);
    VESK_FIELD(1, std::string, Category);
    VESK_FIELD(2, std::string, Name);
};

struct 界面_关闭全部 {
    VESK_MESSAGE(SubEventCode, 界面_关闭全部);
};

/// A story, answered by `request::任务对话_完成` when it has been read.
struct 任务对话_展示 {
    VESK_MESSAGE(SubEventCode, 任务对话_展示);
    VESK_FIELD(1, uint8_t, ActivityTypeId);
    VESK_FIELD(2, int16_t, ModelId);  ///< the speaker's portrait
    VESK_FIELD(3, std::string, NpcName);
    VESK_FIELD(4, std::vector<StoryLineRow>, Lines);
    VESK_FIELD(5, uint8_t, Code);  ///< echoed in the answer
};

/// A question with up to four answers, under the keys of their `QuestionFlag`.
struct 答题任务 {
    VESK_MESSAGE(SubEventCode, 答题任务);
    VESK_FIELD(1, uint8_t, ActivityTypeId);
    VESK_FIELD(2, int16_t, ModelId);
    VESK_FIELD(3, std::string, NpcName);
    VESK_FIELD(4, std::string, Question);
    VESK_FIELD(101, std::optional<std::string>, A);
    VESK_FIELD(102, std::optional<std::string>, B);
    VESK_FIELD(103, std::optional<std::string>, C);
    VESK_FIELD(104, std::optional<std::string>, D);

    /// The answer under `flag`, if the question has it.
    const std::optional<std::string>& Answer(QuestionFlag flag) const {
        static const std::optional<std::string> kNone;
        switch (flag) {
            case QuestionFlag::A:
                return A;
            case QuestionFlag::B:
                return B;
            case QuestionFlag::C:
                return C;
            case QuestionFlag::D:
                return D;
        }
        return kNone;
    }
    std::optional<std::string>& Answer(QuestionFlag flag) {
        return const_cast<std::optional<std::string>&>(std::as_const(*this).Answer(flag));
    }
};

/// What an NPC offers; an entry is answered by `request::点击菜单`.
struct OpenNpcMenu {
    VESK_MESSAGE(EventCode, OpenNpcMenu);
    VESK_FIELD(1, int16_t, ModelId);
    VESK_FIELD(2, std::string, NpcName);
    VESK_FIELD(3, std::string, Content);
    VESK_FIELD(10, std::vector<NpcMenuItem>, Entries);
};

/// Asks how many of an item to use; answered by `request::道具_菜单调用` with the entry "使用多个".
struct 道具_输入使用数量 {
    VESK_MESSAGE(SubEventCode, 道具_输入使用数量);
    VESK_FIELD(1, ObjectId, PropId);
    VESK_FIELD(2, std::optional<ObjectId>, AnimalId);  ///< the general that it is for, if any
    VESK_FIELD(3, int16_t, PropTypeId);
    VESK_FIELD(4, int32_t, Amount);  ///< how many the player has
};

}  // namespace push

namespace request {

/// The answer to `push::OpenConfirmPanelEvent`.
struct ConfirmOperation {
    VESK_MESSAGE(OperationCode, ConfirmOperation);
    VESK_FIELD(1, bool, Accepted);
};

struct 任务对话_完成 {
    VESK_MESSAGE(OperationEventCode, 任务对话_完成);
    VESK_FIELD(1, uint8_t, ActivityTypeId);
    VESK_FIELD(2, uint8_t, Code);
};

struct 答题任务_选择答案 {
    VESK_MESSAGE(OperationEventCode, 答题任务_选择答案);
    VESK_FIELD(1, uint8_t, ActivityTypeId);
    VESK_FIELD(2, QuestionFlag, Answer);
};

/// An entry of an NPC's or an activity's menu.
struct 点击菜单 {
    VESK_MESSAGE(OperationEventCode, 点击菜单);
    VESK_FIELD(1, uint8_t, ActivityTypeId);
    VESK_FIELD(2, uint8_t, Code);
};

/// An entry of an item's menu.
struct 道具_菜单调用 {
    VESK_MESSAGE(OperationEventCode, 道具_菜单调用);
    VESK_FIELD(1, ObjectId, PropId);
    VESK_FIELD(2, Value, Entry);  ///< the entry's text, or its `PropMenuCode`
    VESK_FIELD(3, std::optional<ObjectId>, AnimalId);
    VESK_FIELD(4, std::optional<int32_t>, Amount);
};

}  // namespace request
}  // namespace vesk
