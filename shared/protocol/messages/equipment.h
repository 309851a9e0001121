#pragma once

#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"
#include "shared/protocol/messages/character.h"
#include "shared/protocol/messages/generals.h"

// The plain equipment of a general and of the character: what an upgrade costs, its refine state and its detail.
// The two sides speak alike; a general's requests mean the general last asked about.

namespace vesk {

/// What the next level of the part asked about costs.
struct EquipmentUpgradeCost {
    VESK_RECORD(EquipmentUpgradeCost);
    VESK_FIELD(1, int32_t, RealGold);
    VESK_FIELD(2, int32_t, TargetGold);
    VESK_FIELD(3, std::vector<PropRequirementItem>, Props);
};

/// The refine state of a piece: its gains, the rolls not yet saved and the two refine materials owned.
struct EquipmentRefineState {
    VESK_RECORD(EquipmentRefineState);
    VESK_FIELD(1, bool, CanRefine);
    VESK_FIELD(2, int32_t, RealAmount1);
    VESK_FIELD(3, int32_t, RealAmount2);
    VESK_FIELD(4, std::vector<IntItem>, RefineGains);
    VESK_FIELD(5, std::vector<IntItem>, UnsavedGains);
    VESK_FIELD(6, int32_t, SuperPrice);
};

/// The refine gains of the piece on a part.
struct EquipmentRefineGains {
    VESK_RECORD(EquipmentRefineGains);
    VESK_FIELD(1, std::vector<IntItem>, RefineGains);
};

}  // namespace vesk

namespace vesk::push {

struct 武将_装备_升级需求 : EquipmentUpgradeCost {
    VESK_DERIVED_MESSAGE_AS(武将_装备_升级需求, EquipmentUpgradeCost, SubEventCode::武将_装备_升级需求);
};
struct 角色_装备_升级需求 : EquipmentUpgradeCost {
    VESK_DERIVED_MESSAGE_AS(角色_装备_升级需求, EquipmentUpgradeCost, SubEventCode::角色_装备_升级需求);
};

struct 武将_装备_炼化需求 : EquipmentRefineState {
    VESK_DERIVED_MESSAGE_AS(武将_装备_炼化需求, EquipmentRefineState, SubEventCode::武将_装备_炼化需求);
};
struct 角色_装备_炼化需求 : EquipmentRefineState {
    VESK_DERIVED_MESSAGE_AS(角色_装备_炼化需求, EquipmentRefineState, SubEventCode::角色_装备_炼化需求);
};

struct 武将_装备_详情 : EquipmentRefineGains {
    VESK_DERIVED_MESSAGE_AS(武将_装备_详情, EquipmentRefineGains, SubEventCode::武将_装备_详情);
};
struct 角色_装备_详情 : EquipmentRefineGains {
    VESK_DERIVED_MESSAGE_AS(角色_装备_详情, EquipmentRefineGains, SubEventCode::角色_装备_详情);
};

}  // namespace vesk::push

namespace vesk::request {

/// What each of the requests below names: a part, an EquipmentPartTypeCode.
struct EquipmentPartRequest {
    VESK_RECORD(EquipmentPartRequest);
    VESK_FIELD(1, uint8_t, Part);
};

struct 武将_装备_升级需求 : EquipmentPartRequest {
    VESK_DERIVED_MESSAGE_AS(武将_装备_升级需求, EquipmentPartRequest, OperationEventCode::武将_装备_升级需求);
};
struct 武将_装备_升级 : EquipmentPartRequest {
    VESK_DERIVED_MESSAGE_AS(武将_装备_升级, EquipmentPartRequest, OperationEventCode::武将_装备_升级);
};
struct 武将_装备_升十级 : EquipmentPartRequest {
    VESK_DERIVED_MESSAGE_AS(武将_装备_升十级, EquipmentPartRequest, OperationEventCode::武将_装备_升十级);
};
struct 武将_装备_详情 : EquipmentPartRequest {
    VESK_DERIVED_MESSAGE_AS(武将_装备_详情, EquipmentPartRequest, OperationEventCode::武将_装备_详情);
};

struct 角色_装备_升级需求 : EquipmentPartRequest {
    VESK_DERIVED_MESSAGE_AS(角色_装备_升级需求, EquipmentPartRequest, OperationEventCode::角色_装备_升级需求);
};
struct 角色_装备_升级 : EquipmentPartRequest {
    VESK_DERIVED_MESSAGE_AS(角色_装备_升级, EquipmentPartRequest, OperationEventCode::角色_装备_升级);
};
struct 角色_装备_升十级 : EquipmentPartRequest {
    VESK_DERIVED_MESSAGE_AS(角色_装备_升十级, EquipmentPartRequest, OperationEventCode::角色_装备_升十级);
};
struct 角色_装备_详情 : EquipmentPartRequest {
    VESK_DERIVED_MESSAGE_AS(角色_装备_详情, EquipmentPartRequest, OperationEventCode::角色_装备_详情);
};

}  // namespace vesk::request
