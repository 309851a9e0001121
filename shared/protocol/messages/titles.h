#pragma once

#include "shared/model/object_id.h"
#include "shared/protocol/message_contract.h"

// The titles that the player owns, one of which may be worn.

namespace vesk {

struct TitleRow {
    VESK_RECORD(TitleRow);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, std::string, Name);
    VESK_FIELD(3, bool, Worn);
};

/// More titles than the title screen lists are not read.
using TitleList = AtMost<TitleRow, 200>;

namespace push {

struct 角色_称谓列表 {
    VESK_MESSAGE(SubEventCode, 角色_称谓列表);
    VESK_FIELD(1, TitleList, Titles);
};

struct 角色_称谓详情 {
    VESK_MESSAGE(SubEventCode, 角色_称谓详情);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, std::string, Description);
};

/// The title that is worn now; every other is not.
struct 角色_装备称谓 {
    VESK_MESSAGE(SubEventCode, 角色_装备称谓);
    VESK_FIELD(1, ObjectId, Id);
};

struct 角色_卸下称谓 {
    VESK_MESSAGE(SubEventCode, 角色_卸下称谓);
    VESK_FIELD(1, ObjectId, Id);
};

}  // namespace push

namespace request {

struct 角色_称谓列表 {
    VESK_MESSAGE(OperationEventCode, 角色_称谓列表);
};

struct 角色_称谓详情 {
    VESK_MESSAGE(OperationEventCode, 角色_称谓详情);
    VESK_FIELD(1, ObjectId, Id);
};

struct 角色_装备称谓 {
    VESK_MESSAGE(OperationEventCode, 角色_装备称谓);
    VESK_FIELD(1, ObjectId, Id);
};

struct 角色_卸下称谓 {
    VESK_MESSAGE(OperationEventCode, 角色_卸下称谓);
    VESK_FIELD(1, ObjectId, Id);
};

}  // namespace request
}  // namespace vesk
