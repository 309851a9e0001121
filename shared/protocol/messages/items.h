#pragma once

#include "shared/codes/item_codes.h"
#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"

// The bag, the temporary bag, and what the item dialogs say and do.

namespace vesk {

/// One stack in a list of the bag or of the temporary bag.
struct BagItemRow {
    VESK_RECORD(BagItemRow);
    VESK_FIELD(0, ObjectId, Id);
    VESK_FIELD(2, int16_t, PropTypeId);
    VESK_FIELD(3, int32_t, Amount);
    VESK_FIELD(4, bool, Bind);
    VESK_FIELD(5, bool, Lock);
};

/// A bag lists every stack that it holds, however many one message brings.
using BagItems = AtMost<BagItemRow, 100'000>;

}  // namespace vesk

namespace vesk::push {

struct 道具_列表 {
    VESK_MESSAGE(SubEventCode, 道具_列表);
    VESK_FIELD(1, BagItems, Items);
};

struct 道具_添加 {
    VESK_MESSAGE(SubEventCode, 道具_添加);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, PropTypeId);
    VESK_FIELD(3, int32_t, Amount);
    VESK_FIELD(4, bool, Bind);
    VESK_FIELD(5, bool, Lock);
};

struct 道具_更新 {
    VESK_MESSAGE(SubEventCode, 道具_更新);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int32_t, Amount);
    VESK_FIELD(3, bool, Bind);
    VESK_FIELD(4, bool, Lock);
};

struct 道具_删除 {
    VESK_MESSAGE(SubEventCode, 道具_删除);
    VESK_FIELD(1, ObjectId, Id);
};

/// How many slots of the bag can be used.
struct 道具_刷新可用背包槽位 {
    VESK_MESSAGE(SubEventCode, 道具_刷新可用背包槽位);
    VESK_FIELD(1, int32_t, Count);
};

/// The server's word that the bag is to be shown.
struct 道具_显示背包 {
    VESK_MESSAGE(SubEventCode, 道具_显示背包);
};

struct 道具_临时_列表 {
    VESK_MESSAGE(SubEventCode, 道具_临时_列表);
    VESK_FIELD(1, BagItems, Items);
};

struct 道具_临时_添加 {
    VESK_MESSAGE(SubEventCode, 道具_临时_添加);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, PropTypeId);
    VESK_FIELD(3, int32_t, Amount);
};

struct 道具_临时_删除 {
    VESK_MESSAGE(SubEventCode, 道具_临时_删除);
    VESK_FIELD(1, ObjectId, Id);
};

struct 道具_临时_更新 {
    VESK_MESSAGE(SubEventCode, 道具_临时_更新);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int32_t, Amount);
};

/// What the player has just received.
struct 提示_获得道具 {
    VESK_MESSAGE(SubEventCode, 提示_获得道具);
    VESK_FIELD(1, std::vector<IntIntItem>, Items);  ///< item ids and amounts
    VESK_FIELD(2, bool, Show);                      ///< whether the pop-up opens, or only takes the list
};

/// What the server says about an item that someone owns.
struct 道具_实例_详情 {
    VESK_MESSAGE(SubEventCode, 道具_实例_详情);
    VESK_FIELD(1, std::string, DynamicContent);
    VESK_FIELD(2, std::vector<std::string>, Menu);  ///< the actions allowed on it, by their text
    VESK_FIELD(3, bool, Bind);
};

/// The gains of a divine weapon: its own, and those that refining has given it.
struct 神兵_实例增益 {
    VESK_MESSAGE(SubEventCode, 神兵_实例增益);
    VESK_FIELD(1, std::vector<IntItem>, Gains);
    VESK_FIELD(2, std::vector<IntItem>, RefineGains);
};

/// The same for an artifact.
struct 仙器_实例增益 {
    VESK_MESSAGE(SubEventCode, 仙器_实例增益);
    VESK_FIELD(1, std::vector<IntItem>, Gains);
    VESK_FIELD(2, std::vector<IntItem>, RefineGains);
};

}  // namespace vesk::push

namespace vesk::request {

/// The bag's list, unless the client's hash shows that it is up to date.
struct 道具_列表 {
    VESK_MESSAGE(OperationEventCode, 道具_列表);
    VESK_FIELD(1, int32_t, Hash);
};

struct 道具_整理背包 {
    VESK_MESSAGE(OperationEventCode, 道具_整理背包);
};

struct 道具_扩展背包 {
    VESK_MESSAGE(OperationEventCode, 道具_扩展背包);
};

/// A tab of the bag was chosen.
struct 道具_点击背包 {
    VESK_MESSAGE(OperationEventCode, 道具_点击背包);
    VESK_FIELD(1, uint8_t, Tab);  ///< 1 for all, 200 for the temporary bag
};

struct 道具_临时_列表 {
    VESK_MESSAGE(OperationEventCode, 道具_临时_列表);
};

/// Moves a stack from the temporary bag into the bag.
struct 道具_临时_提取 {
    VESK_MESSAGE(OperationEventCode, 道具_临时_提取);
    VESK_FIELD(1, ObjectId, Id);
};

/// The character's worn equipment.
struct 角色_装备_列表 {
    VESK_MESSAGE(OperationEventCode, 角色_装备_列表);
    /// The bag and the equipment screens send the int32 123, the character screen the update time of its record.
    VESK_FIELD(1, Value, Since, int32_t{123});
};

/// Asks what the server says about an item that the player owns.
struct 道具_详情 {
    VESK_MESSAGE(OperationEventCode, 道具_详情);
    VESK_FIELD(1, ObjectId, Id);
};

struct 道具_删除 {
    VESK_MESSAGE(OperationEventCode, 道具_删除);
    VESK_FIELD(1, ObjectId, Id);
};

/// Asks where a kind of item comes from.
struct 道具来源 {
    VESK_MESSAGE(OperationEventCode, 道具来源);
    VESK_FIELD(1, PropFromCode, FromCode);
    VESK_FIELD(2, int16_t, PropTypeId);
};

/// An action on an owned item, as a top-level operation.
struct PropAction {
    VESK_MESSAGE(OperationCode, PropAction);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, uint8_t, Action);
};

}  // namespace vesk::request
