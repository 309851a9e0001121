#pragma once

#include "shared/codes/character_codes.h"
#include "shared/codes/item_codes.h"
#include "shared/model/generals.h"
#include "shared/protocol/message_contract.h"
#include "shared/protocol/messages/hud.h"

// The generals screen: the list, a general's record, its worn equipment, the formations and the skins. What the
// character's screen says alike, of worn pieces and skins, takes its form from here.

namespace vesk {

/// What is worn on one part, in the equipment lists of a general and of the character.
struct EquipmentSlotRow {
    VESK_RECORD(EquipmentSlotRow);
    VESK_FIELD(1, uint8_t, Part);   ///< an EquipmentPartTypeCode
    VESK_FIELD(2, uint8_t, Level);  ///< of the plain equipment; with the part it picks the equipment row
    VESK_FIELD(3, int16_t, SBPropTypeId);
    VESK_FIELD(4, int16_t, XQPropTypeId);
    VESK_FIELD(31, bool, SBBind);
    VESK_FIELD(41, bool, XQBind);
};

/// A general in a formation.
struct FormationMemberRow {
    VESK_RECORD(FormationMemberRow);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int32_t, Level);
    VESK_FIELD(3, std::string, Name);
    VESK_FIELD(4, int16_t, AnimalTypeId);
};

/// One formation, and whether the general last asked about is in it.
struct FormationRow {
    VESK_RECORD(FormationRow);
    VESK_FIELD(1, uint8_t, TeamType);  ///< an AnimalTeamTypeCode
    VESK_FIELD(2, bool, IsEnable);
    VESK_FIELD(3, std::vector<FormationMemberRow>, Members);
};

/// A skin in the list of those offered, to a general or to the character.
struct SkinRow {
    VESK_RECORD(SkinRow);
    VESK_FIELD(1, int16_t, SkinId);
    VESK_FIELD(2, int32_t, Price);
    VESK_FIELD(3, std::string, Sprite);
    VESK_FIELD(4, std::string, SkinName);
    VESK_FIELD(5, bool, Received);  ///< owned
    VESK_FIELD(6, bool, Active);
};

/// One skin in full, of a general or of the character.
struct SkinDetail {
    VESK_RECORD(SkinDetail);
    VESK_FIELD(1, int16_t, SkinId);
    VESK_FIELD(2, std::string, SkinName);
    VESK_FIELD(3, std::string, ModelName);
    VESK_FIELD(4, std::string, Desc);
    VESK_FIELD(5, int32_t, Price);
    VESK_FIELD(6, bool, Received);
    VESK_FIELD(7, bool, Active);
    VESK_FIELD(8, std::vector<IntItem>, PvpGains);
    VESK_FIELD(9, std::vector<IntItem>, PveGains);
    VESK_FIELD(10, int32_t, ListPrice);  ///< shown struck through
};

/// The divine weapon or the artifact worn on a part, of a general or of the character.
struct WornPiece {
    VESK_RECORD(WornPiece);
    VESK_FIELD(1, EquipmentPartTypeCode, Part);
    VESK_FIELD(2, EquipmentTypeCode, EquipmentType);  ///< 神兵 or 仙器
};

}  // namespace vesk

namespace vesk::push {

struct 武将_列表 {
    VESK_MESSAGE(SubEventCode, 武将_列表);
    VESK_FIELD(1, std::vector<AnimalEntity>, Generals);
};

/// One general's whole record.
struct 武将_详情 : AnimalEntity {
    VESK_DERIVED_MESSAGE_AS(武将_详情, AnimalEntity, SubEventCode::武将_详情);
};

struct 武将_删除 {
    VESK_MESSAGE(SubEventCode, 武将_删除);
    VESK_FIELD(1, ObjectId, Id);
};

/// Someone new has joined; the list is to be asked for again.
struct 武将_添加 {
    VESK_MESSAGE(SubEventCode, 武将_添加);
};

struct 武将_设置跟随 {
    VESK_MESSAGE(SubEventCode, 武将_设置跟随);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, bool, FollowMe);
};

struct 武将_装备_列表 {
    VESK_MESSAGE(SubEventCode, 武将_装备_列表);
    VESK_FIELD(1, std::vector<EquipmentSlotRow>, Slots);
};

struct 武将_阵容_列表 {
    VESK_MESSAGE(SubEventCode, 武将_阵容_列表);
    VESK_FIELD(1, std::vector<FormationRow>, Formations);
};

struct 武将_皮肤列表 {
    VESK_MESSAGE(SubEventCode, 武将_皮肤列表);
    VESK_FIELD(1, std::vector<SkinRow>, Skins);
};

struct 武将_皮肤详情 : SkinDetail {
    VESK_DERIVED_MESSAGE_AS(武将_皮肤详情, SkinDetail, SubEventCode::武将_皮肤详情);
};

}  // namespace vesk::push

namespace vesk::request {

/// The list, unless the hash shows that the client has it.
struct 武将_列表 {
    VESK_MESSAGE(OperationEventCode, 武将_列表);
    VESK_FIELD(1, int32_t, Hash);
};

struct 武将_详情 {
    VESK_MESSAGE(OperationEventCode, 武将_详情);
    VESK_FIELD(1, ObjectId, Id);
};

struct 武将_装备_列表 {
    VESK_MESSAGE(OperationEventCode, 武将_装备_列表);
    VESK_FIELD(1, ObjectId, Id);
};

/// Sends the general away.
struct 武将_删除 {
    VESK_MESSAGE(OperationEventCode, 武将_删除);
    VESK_FIELD(1, ObjectId, Id);
};

/// Sends the general away for its soul and fragments.
struct 武将_分解 {
    VESK_MESSAGE(OperationEventCode, 武将_分解);
    VESK_FIELD(1, ObjectId, Id);
};

struct 武将_升星 {
    VESK_MESSAGE(OperationEventCode, 武将_升星);
    VESK_FIELD(1, ObjectId, Id);
};

struct 武将_飞升 {
    VESK_MESSAGE(OperationEventCode, 武将_飞升);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, uint8_t, Quality);  ///< 1 for 神将, 4 for 仙将
};

struct 武将_修炼 {
    VESK_MESSAGE(OperationEventCode, 武将_修炼);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, uint8_t, Attribute);  ///< the AnimalEntityCode of the training level, 25 to 29
};

struct 武将_设置参战 {
    VESK_MESSAGE(OperationEventCode, 武将_设置参战);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, bool, IsActive);
};

struct 武将_设置跟随 {
    VESK_MESSAGE(OperationEventCode, 武将_设置跟随);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, bool, FollowMe);
};

struct 武将_改名 {
    VESK_MESSAGE(OperationEventCode, 武将_改名);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, std::string, Name);
};

/// Asks about the divine weapon or the artifact on a part of the general last asked about.
struct 武将_查看已装备详情 : WornPiece {
    VESK_DERIVED_MESSAGE_AS(武将_查看已装备详情, WornPiece, OperationEventCode::武将_查看已装备详情);
};

struct 武将_神兵_卸下 {
    VESK_MESSAGE(OperationEventCode, 武将_神兵_卸下);
    VESK_FIELD(1, EquipmentPartTypeCode, Part);
};

struct 武将_仙器_卸下 {
    VESK_MESSAGE(OperationEventCode, 武将_仙器_卸下);
    VESK_FIELD(1, EquipmentPartTypeCode, Part);
};

/// Puts the general into a formation or takes it out.
struct 武将_阵容_更新 {
    VESK_MESSAGE(OperationEventCode, 武将_阵容_更新);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, uint8_t, TeamType);
    VESK_FIELD(3, bool, Join);
};

struct 武将_皮肤列表 {
    VESK_MESSAGE(OperationEventCode, 武将_皮肤列表);
};

struct 武将_皮肤详情 {
    VESK_MESSAGE(OperationEventCode, 武将_皮肤详情);
    VESK_FIELD(1, int16_t, SkinId);
};

struct 武将_皮肤购买 {
    VESK_MESSAGE(OperationEventCode, 武将_皮肤购买);
    VESK_FIELD(1, int16_t, SkinId);
};

struct 武将_皮肤激活 {
    VESK_MESSAGE(OperationEventCode, 武将_皮肤激活);
    VESK_FIELD(1, int16_t, SkinId);
};

}  // namespace vesk::request
