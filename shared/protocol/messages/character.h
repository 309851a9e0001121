#pragma once

#include "shared/codes/item_codes.h"
#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"
#include "shared/protocol/messages/generals.h"
#include "shared/protocol/messages/skill_reroll.h"

// The character screen and its dialogs: worn equipment, statistics, skins, renaming and the items that the character
// can use. Its talent plans are those of the reroll screen, in skill_reroll.h.

namespace vesk {

/// A stack that the character can use.
struct UsableItemRow {
    VESK_RECORD(UsableItemRow);
    VESK_FIELD(0, ObjectId, Id);
    VESK_FIELD(2, int16_t, PropTypeId);
    VESK_FIELD(3, int32_t, Amount);
};

}  // namespace vesk

namespace vesk::push {

struct 角色_装备_列表 {
    VESK_MESSAGE(SubEventCode, 角色_装备_列表);
    VESK_FIELD(1, std::vector<EquipmentSlotRow>, Slots);
};

/// What the account has done, for the statistics page.
struct 角色_统计数据 {
    VESK_MESSAGE(SubEventCode, 角色_统计数据);
    VESK_FIELD(1, int32_t, AdAmount);
    VESK_FIELD(2, int32_t, BattleAmount);
    VESK_FIELD(3, int32_t, MakeSpellAmount);
    VESK_FIELD(4, int32_t, RefineAmount);
    VESK_FIELD(5, DateTime, CreatedAt);
    VESK_FIELD(6, int32_t, CheckUseAmount);
    VESK_FIELD(7, int32_t, MarketPayAmount);
    VESK_FIELD(8, int32_t, MarketIncomeAmount);
    VESK_FIELD(9, std::string, FactionNationName);
    VESK_FIELD(10, std::string, ServerName);
    VESK_FIELD(11, int32_t, ShopCrystalAmount);
};

struct 角色_皮肤列表 {
    VESK_MESSAGE(SubEventCode, 角色_皮肤列表);
    VESK_FIELD(1, std::vector<SkinRow>, Skins);
};

struct 角色_皮肤详情 : SkinDetail {
    VESK_DERIVED_MESSAGE_AS(角色_皮肤详情, SkinDetail, SubEventCode::角色_皮肤详情);
};

/// The stacks of one kind that the character can use.
struct 道具_角色使用道具列表 {
    VESK_MESSAGE(SubEventCode, 道具_角色使用道具列表);
    VESK_FIELD(1, std::vector<UsableItemRow>, Items);
};

}  // namespace vesk::push

namespace vesk::request {

struct 角色_统计数据 {
    VESK_MESSAGE(OperationEventCode, 角色_统计数据);
};

/// Asks for the gains of the divine weapon or artifact worn on a part.
struct 角色_查看已装备详情 : WornPiece {
    VESK_DERIVED_MESSAGE_AS(角色_查看已装备详情, WornPiece, OperationEventCode::角色_查看已装备详情);
};

struct 角色_神兵_卸下 {
    VESK_MESSAGE(OperationEventCode, 角色_神兵_卸下);
    VESK_FIELD(1, EquipmentPartTypeCode, Part);
};

struct 角色_仙器_卸下 {
    VESK_MESSAGE(OperationEventCode, 角色_仙器_卸下);
    VESK_FIELD(1, EquipmentPartTypeCode, Part);
};

struct 角色_皮肤列表 {
    VESK_MESSAGE(OperationEventCode, 角色_皮肤列表);
};

struct 角色_皮肤详情 {
    VESK_MESSAGE(OperationEventCode, 角色_皮肤详情);
    VESK_FIELD(1, int16_t, SkinId);  ///< 0 for none
};

struct 角色_皮肤购买 {
    VESK_MESSAGE(OperationEventCode, 角色_皮肤购买);
    VESK_FIELD(1, int16_t, SkinId);
};

struct 角色_皮肤激活 {
    VESK_MESSAGE(OperationEventCode, 角色_皮肤激活);
    VESK_FIELD(1, int16_t, SkinId);
};

/// Lists the stacks of one kind that the character can use.
struct 道具_角色使用道具列表 {
    VESK_MESSAGE(OperationEventCode, 道具_角色使用道具列表);
    VESK_FIELD(1, int16_t, PropTypeId);
};

/// The points of the older point editor, as a top-level operation.
struct PlayerSavePoint {
    VESK_MESSAGE(OperationCode, PlayerSavePoint);
    VESK_FIELD(1, int32_t, Hp);
    VESK_FIELD(2, int32_t, Mp);
    VESK_FIELD(3, int32_t, Ap);
    VESK_FIELD(4, int32_t, Sp);
};

/// The name is the player's; the server judges it.
struct 角色_改名 {
    VESK_MESSAGE(OperationEventCode, 角色_改名);
    VESK_FIELD(1, std::string, Name);
};

}  // namespace vesk::request
