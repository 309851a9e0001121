#pragma once

#include "shared/codes/character_codes.h"
#include "shared/model/players.h"
#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"

// The HUD's portraits and bars, and the dock's red dots.

namespace vesk {

/// A portrait at the top of the HUD, with its level and bars in percent.
struct HudPortrait {
    VESK_RECORD(HudPortrait);
    VESK_FIELD(1, int16_t, ModelId);
    VESK_FIELD(2, int16_t, Level);
    VESK_FIELD(3, uint8_t, HpPercent);
    VESK_FIELD(4, uint8_t, MpPercent);
};

namespace push {

/// The hero's whole record: the HUD takes its class, level, bars, country and look, the bag its power and stage.
struct 角色_详情 : PlayerDetail {
    VESK_DERIVED_MESSAGE_AS(角色_详情, PlayerDetail, SubEventCode::角色_详情);
    VESK_FIELD(13, std::optional<CreatureAttribute>, Attribute);
    VESK_FIELD(16, std::optional<DateTime>, UpdatedAt);  ///< the bag and the character screen send it back
};

/// The hero's portrait, level and bars, in percent.
struct 角色_HUD : HudPortrait {
    VESK_DERIVED_MESSAGE_AS(角色_HUD, HudPortrait, SubEventCode::角色_HUD);
};

/// The same for the general who fights beside the hero; no model for none.
struct 武将_HUD : HudPortrait {
    VESK_DERIVED_MESSAGE_AS(武将_HUD, HudPortrait, SubEventCode::武将_HUD);
};

struct 武将_设置参战 {
    VESK_MESSAGE(SubEventCode, 武将_设置参战);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, bool, IsActive);
};

struct 角色_经验值 {
    VESK_MESSAGE(SubEventCode, 角色_经验值);
    VESK_FIELD(1, int64_t, Exp);
    VESK_FIELD(2, int64_t, ExpMax);
};

struct 角色_血量更新 {
    VESK_MESSAGE(SubEventCode, 角色_血量更新);
    VESK_FIELD(1, int32_t, Hp);
    VESK_FIELD(2, int32_t, HpMax);
};

struct 角色_法量更新 {
    VESK_MESSAGE(SubEventCode, 角色_法量更新);
    VESK_FIELD(1, int32_t, Mp);
    VESK_FIELD(2, int32_t, MpMax);
};

struct 武将_血量更新 {
    VESK_MESSAGE(SubEventCode, 武将_血量更新);
    VESK_FIELD(1, int32_t, Hp);
    VESK_FIELD(2, int32_t, HpMax);
};

struct 武将_法量更新 {
    VESK_MESSAGE(SubEventCode, 武将_法量更新);
    VESK_FIELD(1, int32_t, Mp);
    VESK_FIELD(2, int32_t, MpMax);
};

// Each lights a dot on a dock button.

struct Alert_帮派成员申请列表 {
    VESK_MESSAGE(SubEventCode, Alert_帮派成员申请列表);
};
struct 显示福利基金按钮 {
    VESK_MESSAGE(SubEventCode, 显示福利基金按钮);
};
struct 红点_成就按钮 {
    VESK_MESSAGE(SubEventCode, 红点_成就按钮);
};
struct 红点_商城按钮 {
    VESK_MESSAGE(SubEventCode, 红点_商城按钮);
};
struct 红点_活动按钮 {
    VESK_MESSAGE(SubEventCode, 红点_活动按钮);
};
struct 红点_福利按钮 {
    VESK_MESSAGE(SubEventCode, 红点_福利按钮);
};
struct 红点_主城按钮 {
    VESK_MESSAGE(SubEventCode, 红点_主城按钮);
};
struct 红点_攻城按钮 {
    VESK_MESSAGE(SubEventCode, 红点_攻城按钮);
};
struct 红点_抽奖按钮 {
    VESK_MESSAGE(SubEventCode, 红点_抽奖按钮);
};
struct 红点_抽奖累积按钮 {
    VESK_MESSAGE(SubEventCode, 红点_抽奖累积按钮);
};

}  // namespace push

namespace request {

/// Asks for the hero's record. The bag sends when it last saw it; the HUD sends nothing.
struct 角色_详情 {
    VESK_MESSAGE(OperationEventCode, 角色_详情);
    VESK_FIELD(1, std::optional<DateTime>, UpdatedAt);
};

/// The worker's timed job has run out.
struct WorkerEndOperation {
    VESK_MESSAGE(OperationCode, WorkerEndOperation);
};

}  // namespace request
}  // namespace vesk
