#pragma once

#include "shared/codes/item_codes.h"
#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"
#include "shared/protocol/messages/generals.h"

// The character screen and its dialogs: worn equipment, statistics, skins, talents, renaming and the items that the
// character can use.

namespace vesk {

/// One skin in the list of the character's skins.
struct CharacterSkinRow {
    VESK_RECORD(CharacterSkinRow);
    VESK_FIELD(1, int16_t, SkinId);
    VESK_FIELD(2, int32_t, Price);
    VESK_FIELD(3, std::string, Sprite);
    VESK_FIELD(4, std::string, SkinName);
    VESK_FIELD(5, bool, Received);  ///< owned
    VESK_FIELD(6, bool, Active);
};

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
    VESK_FIELD(1, std::vector<CharacterSkinRow>, Skins);
};

struct 角色_皮肤详情 {
    VESK_MESSAGE(SubEventCode, 角色_皮肤详情);
    VESK_FIELD(1, int16_t, SkinId);
    VESK_FIELD(2, std::string, SkinName);
    VESK_FIELD(3, std::string, ModelName);
    VESK_FIELD(4, std::string, Desc);
    VESK_FIELD(5, int32_t, Price);
    VESK_FIELD(6, bool, Received);
    VESK_FIELD(7, bool, Active);
    VESK_FIELD(8, std::vector<IntItem>, PvpGains);
    VESK_FIELD(9, std::vector<IntItem>, PveGains);
    VESK_FIELD(10, int32_t, ListPrice);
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

/// Makes one of the three talent plans the one in use.
struct 角色_天赋_激活 {
    VESK_MESSAGE(OperationEventCode, 角色_天赋_激活);
    VESK_FIELD(1, uint8_t, Plan);  ///< 1 to 3
};

// Rerolling and keeping the talents of each plan.
struct 角色_天赋_洗练 {
    VESK_MESSAGE(OperationEventCode, 角色_天赋_洗练);
};
struct 角色_天赋_洗练2 {
    VESK_MESSAGE(OperationEventCode, 角色_天赋_洗练2);
};
struct 角色_天赋_洗练3 {
    VESK_MESSAGE(OperationEventCode, 角色_天赋_洗练3);
};
struct 角色_天赋_保存 {
    VESK_MESSAGE(OperationEventCode, 角色_天赋_保存);
};
struct 角色_天赋_保存2 {
    VESK_MESSAGE(OperationEventCode, 角色_天赋_保存2);
};
struct 角色_天赋_保存3 {
    VESK_MESSAGE(OperationEventCode, 角色_天赋_保存3);
};

/// Asks for the gains of the divine weapon or artifact worn on a part.
struct 角色_查看已装备详情 {
    VESK_MESSAGE(OperationEventCode, 角色_查看已装备详情);
    VESK_FIELD(1, EquipmentPartTypeCode, Part);
    VESK_FIELD(2, EquipmentTypeCode, EquipmentType);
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
