#pragma once

#include "shared/codes/character_codes.h"
#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"

// Rerolling the random skills of a general and the talents of the character. What comes out, and what it costs, is
// the server's; the answer to every action is the next state push.

namespace vesk {

/// A skill book in the bag, with the words that say what it teaches.
struct SkillBookRow {
    VESK_RECORD(SkillBookRow);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, std::string, Desc);
};

namespace push {

struct 武将_洗练技能_需求 {
    VESK_MESSAGE(SubEventCode, 武将_洗练技能_需求);
    VESK_FIELD(1, std::vector<ByteItem>, RandomSpells);
    VESK_FIELD(2, std::vector<ByteItem>, UnsavedRandomSpells);
    VESK_FIELD(3, int32_t, CurrentPropAmount);
    VESK_FIELD(4, int32_t, TargetPropAmount);
    VESK_FIELD(5, uint8_t, ActiveSpellId);
};

struct 武将_技能_列出全部技能书 {
    VESK_MESSAGE(SubEventCode, 武将_技能_列出全部技能书);
    VESK_FIELD(1, std::vector<SkillBookRow>, Books);
};

struct 角色_天赋_获取 {
    VESK_MESSAGE(SubEventCode, 角色_天赋_获取);
    VESK_FIELD(1, std::vector<ByteItem>, RandomSpells);
    VESK_FIELD(2, std::vector<ByteItem>, UnsavedRandomSpells);
    VESK_FIELD(3, int32_t, CurrentPropAmount);
    VESK_FIELD(4, int32_t, TargetPropAmount);
    VESK_FIELD(5, PlayerSpellSolutionType, SolutionType);
    VESK_FIELD(6, PlayerSpellSolutionType, ActiveSolution);
};

}  // namespace push

namespace request {

struct 武将_洗练技能_需求 {
    VESK_MESSAGE(OperationEventCode, 武将_洗练技能_需求);
    VESK_FIELD(1, ObjectId, AnimalId);
};

/// `Locks`: one for each of the five positions, in order.
struct 武将_洗练技能_洗练 {
    VESK_MESSAGE(OperationEventCode, 武将_洗练技能_洗练);
    VESK_FIELD(1, ObjectId, AnimalId);
    VESK_FIELD(2, bool, Medium);
    VESK_FIELD(3, bool, Advanced);
    VESK_FIELD(4, ArrayList<bool>, Locks);
};

struct 武将_洗练技能_保存新技能 {
    VESK_MESSAGE(OperationEventCode, 武将_洗练技能_保存新技能);
    VESK_FIELD(1, ObjectId, AnimalId);
};

/// Of the general last shown.
struct 武将_切换技能组 {
    VESK_MESSAGE(OperationEventCode, 武将_切换技能组);
    VESK_FIELD(1, uint8_t, Group);
};

struct 武将_技能_列出全部技能书 {
    VESK_MESSAGE(OperationEventCode, 武将_技能_列出全部技能书);
};

struct 武将_技能_使用技能书 {
    VESK_MESSAGE(OperationEventCode, 武将_技能_使用技能书);
    VESK_FIELD(1, ObjectId, BookId);
};

struct 角色_天赋_获取 {
    VESK_MESSAGE(OperationEventCode, 角色_天赋_获取);
    VESK_FIELD(1, PlayerSpellSolutionType, Plan);
};

/// Makes one of the three talent plans the one in use.
struct 角色_天赋_激活 {
    VESK_MESSAGE(OperationEventCode, 角色_天赋_激活);
    VESK_FIELD(1, PlayerSpellSolutionType, Plan);
};

// The reroll and the save of each plan, which name nothing.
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

}  // namespace request
}  // namespace vesk
