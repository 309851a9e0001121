#pragma once

#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"

// Upgrading and refining divine weapons and artifacts. The server offers the pieces, the candidates and the costs, and
// rolls every result; nothing answers an upgrade, an ascent, a refine or a save but the next list and needs.

namespace vesk {

/// A divine weapon or artifact that the server offers, or a candidate that an upgrade may consume.
struct TreasureEntryRow {
    VESK_RECORD(TreasureEntryRow);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, PropTypeId);
    VESK_FIELD(3, bool, Bind);
};

namespace push {

struct 道具_获取可升级神兵列表 {
    VESK_MESSAGE(SubEventCode, 道具_获取可升级神兵列表);
    VESK_FIELD(1, std::vector<TreasureEntryRow>, Items);
    VESK_FIELD(2, ObjectId, SelectedId);  ///< empty for none
    VESK_FIELD(3, uint8_t, LuckAmount);
};

struct 道具_获取可升级仙器列表 {
    VESK_MESSAGE(SubEventCode, 道具_获取可升级仙器列表);
    VESK_FIELD(1, std::vector<TreasureEntryRow>, Items);
    VESK_FIELD(2, ObjectId, SelectedId);
};

struct 道具_获取可炼化神兵列表 {
    VESK_MESSAGE(SubEventCode, 道具_获取可炼化神兵列表);
    VESK_FIELD(1, std::vector<TreasureEntryRow>, Items);
    VESK_FIELD(2, ObjectId, SelectedId);
    VESK_FIELD(3, uint8_t, LuckAmount);
};

struct 道具_获取可炼化仙器列表 {
    VESK_MESSAGE(SubEventCode, 道具_获取可炼化仙器列表);
    VESK_FIELD(1, std::vector<TreasureEntryRow>, Items);
    VESK_FIELD(2, ObjectId, SelectedId);
    VESK_FIELD(3, uint8_t, LuckAmount);
};

struct 神兵_获取升级需求 {
    VESK_MESSAGE(SubEventCode, 神兵_获取升级需求);
    VESK_FIELD(1, int32_t, Price);  ///< silver
    VESK_FIELD(2, int32_t, BTNeedAmount);
    VESK_FIELD(3, int32_t, BTHasAmount);
    VESK_FIELD(101, std::vector<TreasureEntryRow>, Candidates);
};

struct 仙器_获取升级需求 {
    VESK_MESSAGE(SubEventCode, 仙器_获取升级需求);
    VESK_FIELD(1, int32_t, Price);
    VESK_FIELD(2, int32_t, BTNeedAmount);
    VESK_FIELD(3, int32_t, BTHasAmount);
    VESK_FIELD(101, std::vector<TreasureEntryRow>, Candidates);
};

struct 神兵_获取炼化需求 {
    VESK_MESSAGE(SubEventCode, 神兵_获取炼化需求);
    VESK_FIELD(1, bool, CanRefine);
    VESK_FIELD(2, int32_t, MaterialAmount);
    VESK_FIELD(3, std::vector<IntItem>, RefineGain);
    VESK_FIELD(4, std::vector<IntItem>, UnsavedGain);
};

struct 仙器_获取炼化需求 {
    VESK_MESSAGE(SubEventCode, 仙器_获取炼化需求);
    VESK_FIELD(1, bool, CanRefine);
    VESK_FIELD(2, int32_t, MaterialAmount);
    VESK_FIELD(3, std::vector<IntItem>, RefineGain);
    VESK_FIELD(4, std::vector<IntItem>, UnsavedGain);
};

}  // namespace push

namespace request {

struct 道具_获取可升级神兵列表 {
    VESK_MESSAGE(OperationEventCode, 道具_获取可升级神兵列表);
};
struct 道具_获取可升级仙器列表 {
    VESK_MESSAGE(OperationEventCode, 道具_获取可升级仙器列表);
};
struct 道具_获取可炼化神兵列表 {
    VESK_MESSAGE(OperationEventCode, 道具_获取可炼化神兵列表);
};
struct 道具_获取可炼化仙器列表 {
    VESK_MESSAGE(OperationEventCode, 道具_获取可炼化仙器列表);
};

struct 神兵_获取升级需求 {
    VESK_MESSAGE(OperationEventCode, 神兵_获取升级需求);
    VESK_FIELD(1, ObjectId, Id);
};
struct 仙器_获取升级需求 {
    VESK_MESSAGE(OperationEventCode, 仙器_获取升级需求);
    VESK_FIELD(1, ObjectId, Id);
};

struct 神兵_升级 {
    VESK_MESSAGE(OperationEventCode, 神兵_升级);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, ObjectId, CandidateId);
    VESK_FIELD(3, bool, UseLuckProp);
    VESK_FIELD(4, bool, UseSuperLuckProp);
};

struct 仙器_升阶 {
    VESK_MESSAGE(OperationEventCode, 仙器_升阶);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, ObjectId, CandidateId1);
    VESK_FIELD(3, ObjectId, CandidateId2);
};

struct 神兵_获取炼化需求 {
    VESK_MESSAGE(OperationEventCode, 神兵_获取炼化需求);
    VESK_FIELD(1, ObjectId, Id);
};
struct 仙器_获取炼化需求 {
    VESK_MESSAGE(OperationEventCode, 仙器_获取炼化需求);
    VESK_FIELD(1, ObjectId, Id);
};

/// `EnhanceRefine`: false for an advanced refine, true for a super one.
struct 神兵_开始炼化 {
    VESK_MESSAGE(OperationEventCode, 神兵_开始炼化);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, bool, EnhanceRefine);
};
struct 仙器_开始炼化 {
    VESK_MESSAGE(OperationEventCode, 仙器_开始炼化);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, bool, EnhanceRefine);
};

struct 神兵_保存炼化属性 {
    VESK_MESSAGE(OperationEventCode, 神兵_保存炼化属性);
    VESK_FIELD(1, ObjectId, Id);
};
struct 仙器_保存炼化属性 {
    VESK_MESSAGE(OperationEventCode, 仙器_保存炼化属性);
    VESK_FIELD(1, ObjectId, Id);
};

}  // namespace request
}  // namespace vesk
