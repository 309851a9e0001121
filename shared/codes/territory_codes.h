#pragma once

#include "foundation/text/enum.h"

namespace vesk {

// clang-format off

/// The letters of the strategic map's region rows.
VESK_ENUM(RegionY, uint8_t,
    A = 1,
    B = 2,
    C = 3,
    D = 4,
    E = 5,
    F = 6,
    G = 7,
    H = 8,
    I = 9,
    J = 10,
    K = 11,
    L = 12,
    M = 13,
    N = 14,
    O = 15,
    P = 16,
    Q = 17,
    R = 18,
    S = 19,
    T = 20,
    U = 21,
    V = 22,
    W = 23,
    X = 24,
    Y = 25,
    Z = 26);

/// What a strategic-map tile holds.
VESK_ENUM(SLGResourceType, uint8_t,
    空地 = 0,
    城堡 = 1,
    精铁 = 2,
    木材 = 3,
    粮食 = 4,
    矿石 = 5);

/// Actions on a strategic-map tile or march.
VESK_ENUM(SLGMenuType, uint8_t,
    采集 = 0,
    攻击 = 1,
    侦查 = 2,
    协防 = 3,
    进入 = 4,
    详情 = 5,
    迁城 = 6,
    召回 = 7,
    返回 = 8,
    加速 = 9,
    观战 = 10,
    元宝加速 = 11);

/// What a building is doing.
VESK_ENUM(SLGWorkingStatus, uint8_t,
    空闲中 = 0,
    升级中 = 1,
    生产中 = 2,
    待领取 = 3);

/// Whether a tile is fought over.
VESK_ENUM(SLGLandBattleStatus, uint8_t,
    空闲中 = 0,
    准备战斗 = 1,
    战斗中 = 2);

/// What a march does.
VESK_ENUM(FormationAction, uint8_t,
    采集 = 0,
    侦查 = 1,
    攻击 = 2,
    集结 = 3,
    协防 = 4);

/// How far a march has come.
VESK_ENUM(FormationStatus, uint8_t,
    途中 = 0,
    进行中 = 1,
    返回 = 2);

/// Troop kinds.
VESK_ENUM(ArmEnumType, uint8_t,
    攻击兵 = 0,
    物防兵 = 1,
    法防兵 = 2,
    速度兵 = 3);

/// What a unit of the imperial-city war is doing.
VESK_ENUM(KingBattleStatus, uint8_t,
    空闲中 = 0,
    防守中 = 1,
    进攻中 = 2,
    等待进攻 = 3,
    行军途中 = 4,
    返回途中 = 5,
    集结途中 = 6,
    集结中 = 7,
    集结抵达 = 8);

/// An official post's kind.
VESK_ENUM(OfficialPositionType, uint8_t,
    正面 = 0,
    负面 = 1,
    国王 = 2);

/// The groups of siege cities.
VESK_ENUM(CityGroupTypeCode, uint8_t,
    王城 = 0,
    扬州 = 1,
    益州 = 2,
    冀州 = 3,
    凉州 = 4,
    豫州 = 5);

/// Ranks of siege city.
VESK_ENUM(CityCategoryTypeCode, uint8_t,
    州城 = 0,
    郡城 = 1);

/// Whether a siege city is fought over.
VESK_ENUM(CityStatus, uint8_t,
    空闲中 = 0,
    战斗中 = 1);

/// What a general is doing in the siege.
VESK_ENUM(CityAnimalStatus, uint8_t,
    空闲中 = 0,
    进攻中 = 1,
    返回中 = 2,
    已抵达 = 3);

// clang-format on

}  // namespace vesk
