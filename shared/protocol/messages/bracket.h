#pragma once

#include "shared/model/object_id.h"
#include "shared/protocol/message_contract.h"

// The peak contest: sixteen entrants knocked out over four stages.

namespace vesk {

/// One entrant, with the slot that it holds in each stage it reached. Every key may be absent.
struct PeakEntrantRow {
    VESK_RECORD(PeakEntrantRow);
    VESK_FIELD(0, std::optional<ObjectId>, LeagueMemberId);
    VESK_FIELD(2, std::optional<ObjectId>, ActorId);
    VESK_FIELD(3, std::optional<std::string>, ActorName);
    VESK_FIELD(4, std::optional<int16_t>, Season);
    VESK_FIELD(12, std::optional<std::string>, FactionName);
    VESK_FIELD(14, std::optional<bool>, Won16);
    VESK_FIELD(15, std::optional<bool>, Won8);
    VESK_FIELD(16, std::optional<bool>, Won4);
    VESK_FIELD(17, std::optional<bool>, Won2);  ///< the final's winner is the champion
    VESK_FIELD(18, std::optional<int32_t>, Level);
    VESK_FIELD(19, std::optional<uint8_t>, Slot16);
    VESK_FIELD(20, std::optional<uint8_t>, Slot8);
    VESK_FIELD(21, std::optional<uint8_t>, Slot4);
    VESK_FIELD(22, std::optional<uint8_t>, Slot2);
    VESK_FIELD(23, std::optional<uint8_t>, Status);
    VESK_FIELD(24, std::optional<uint8_t>, CharacterType);
    VESK_FIELD(25, std::optional<ObjectId>, Battle16);
    VESK_FIELD(26, std::optional<ObjectId>, Battle8);
    VESK_FIELD(27, std::optional<ObjectId>, Battle4);
    VESK_FIELD(28, std::optional<ObjectId>, Battle2);
};

namespace push {

struct 新联赛_巅峰赛_对战列表 {
    VESK_MESSAGE(SubEventCode, 新联赛_巅峰赛_对战列表);
    VESK_FIELD(1, std::optional<std::vector<PeakEntrantRow>>, Entrants);
};

}  // namespace push

namespace request {

struct 新联赛_巅峰赛_打开面板 {
    VESK_MESSAGE(OperationEventCode, 新联赛_巅峰赛_打开面板);
};

/// The replay of the match that one slot stands for.
struct 新联赛_巅峰赛_查看战斗录像 {
    VESK_MESSAGE(OperationEventCode, 新联赛_巅峰赛_查看战斗录像);
    VESK_FIELD(1, int16_t, Season);
    VESK_FIELD(2, uint8_t, Type);
    VESK_FIELD(3, ObjectId, BattleId);
    VESK_FIELD(4, ObjectId, LeagueMemberId);
    VESK_FIELD(5, uint8_t, Position);
    VESK_FIELD(6, std::string, ActorName);
};

}  // namespace request
}  // namespace vesk
