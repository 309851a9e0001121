#pragma once

#include "foundation/text/enum.h"

namespace vesk {

// clang-format off

/// The keys of a battle push.
VESK_ENUM(BattleEventParameterCode, uint8_t,
    Code = 0,
    BattleStage = 1,
    RoundStage = 2,
    Camp = 3,
    Round = 4,
    Timer = 5,
    BattleUnits = 6,
    Video = 7,
    Readonly = 8,
    SupportContinuousCombat = 9,
    EnableContinuousCombat = 10,
    Desc = 11);

/// Which event a battle push reports.
VESK_ENUM(FightEventCode, uint8_t,
    BattleStart = 0,
    BattleEnd = 1,
    PreviewVideo = 1,
    FormalVideo = 2,
    BattleInit = 4,
    RoundStart = 5,
    RoundEnd = 6,
    PlayerInput = 7,
    AnimalInput = 8,
    BattleStage = 9,
    RoundStage = 10,
    InputStage = 11,
    BattleUnits = 12,
    BattleVideo = 13);

/// The keys of one behaviour in a battle video.
VESK_ENUM(BattleParameterCode, uint8_t,
    BehaviorType = 0,
    OwnerId = 1,
    Name = 2,
    ModelTypeId = 3,
    Hp = 4,
    HpMax = 5,
    Mp = 6,
    MpMax = 7,
    Message = 8,
    Duration = 9,
    Delay = 10,
    EffectId = 11,
    AoeCamp = 12,
    TargetId = 13,
    SkillId = 14,
    Buffs = 15,
    Star = 16,
    ShowType = 17,
    AttackEffectBuList = 18,
    AttackEffectIdList = 19,
    BottomEffectType = 20,
    Stage = 21,
    WeaponEffectType = 22,
    Title = 23);

/// The two sides of a battle; as a winner, 平局 is a draw.
VESK_ENUM(BattleCamp, uint8_t,
    红方 = 1,
    蓝方 = 2,
    平局 = 3);

/// The rows of a battle side.
VESK_ENUM(BattleRow, uint8_t,
    前排 = 1,
    后排 = 2);

/// Position in a row.
VESK_ENUM(BattleUnitOrder, uint8_t,
    Order1 = 1,
    Order2 = 2,
    Order3 = 3,
    Order4 = 4,
    Order5 = 5);

/// The command a player or general gives in its turn.
VESK_ENUM(BattleInstructionType, uint8_t,
    普攻 = 0,
    技能 = 1,
    道具 = 2,
    召唤 = 3,
    召还 = 4,
    防御 = 5,
    逃跑 = 6,
    保护 = 7,
    捕捉 = 8);

/// Whose command input the battle waits for.
VESK_ENUM(InputStageTypeCode, uint8_t,
    Ready = 0,
    Character = 1,
    Animal = 2);

/// Battle stage.
VESK_ENUM(BattleStageTypeCode, uint8_t,
    准备中 = 0,
    开始 = 1,
    结束 = 2);

/// Round stage.
VESK_ENUM(RoundStageTypeCode, uint8_t,
    开始 = 0,
    片头 = 1,
    指令 = 2,
    正片 = 3,
    片尾 = 4,
    结束 = 5);

/// The mode a stored battle video belongs to.
VESK_ENUM(BattleVideoType, uint8_t,
    Nil = 0,
    诸侯混战 = 1,
    排位赛 = 2,
    天梯赛 = 3,
    试炼 = 4,
    我是单挑王 = 5);

/// The outcome of an effect on a target.
/// NULL is a macro, so the member of that name is spelt Null in code.
VESK_DECLARE_ENUM(inline, Affectype, uint8_t, "NULL = 0, Miss = 1, Attacked = 2",
    Null = 0,
    Miss = 1,
    Attacked = 2);

/// Whether a general can be summoned into a battle.
VESK_ENUM(AnimalBattleStatus, uint8_t,
    出战中 = 0,
    已出战 = 1,
    可出战 = 2);

/// Battle command and skill ids.
VESK_ENUM(SkillTypeCode, uint8_t,
    物理攻击 = 1,
    防御 = 2,
    保护 = 3,
    逃跑 = 4,
    召唤 = 5,
    召还 = 6,
    捕捉 = 7,
    黄芪 = 8,
    琉璃静露 = 9,
    战斗药品占位10 = 10,
    战斗药品占位11 = 11,
    战斗药品占位12 = 12,
    战斗药品占位13 = 13,
    战斗药品占位14 = 14,
    战斗药品占位15 = 15,
    战斗药品占位16 = 16,
    战斗药品占位17 = 17,
    战斗药品占位18 = 18,
    战斗药品占位19 = 19,
    战斗药品占位20 = 20,
    战斗药品占位21 = 21,
    战斗药品占位22 = 22,
    战斗药品占位23 = 23,
    战斗药品占位24 = 24,
    战斗药品占位25 = 25,
    战斗药品占位26 = 26,
    战斗药品占位27 = 27,
    战斗药品占位28 = 28,
    战斗药品占位29 = 29,
    战斗药品占位30 = 30,
    战斗药品占位31 = 31,
    战斗药品占位32 = 32,
    战斗药品占位33 = 33,
    战斗药品占位34 = 34,
    战斗药品占位35 = 35,
    战斗药品占位36 = 36,
    战斗药品占位37 = 37,
    战斗药品占位38 = 38,
    战斗药品占位39 = 39,
    战斗药品占位40 = 40,
    战斗药品占位41 = 41,
    战斗药品占位42 = 42,
    战斗药品占位43 = 43,
    战斗药品占位44 = 44,
    战斗药品占位45 = 45,
    战斗药品占位46 = 46,
    战斗药品占位47 = 47,
    战斗药品占位48 = 48,
    战斗药品占位49 = 49,
    战斗药品占位50 = 50,
    万剑齐发 = 51,
    力劈华山 = 52,
    烈火燎原 = 53,
    水淹七军 = 54);

/// Status effects in battle.
VESK_ENUM(BattleBuffType, uint8_t,
    混乱 = 1,
    中毒 = 2,
    昏睡 = 3,
    加速 = 4,
    加攻 = 5,
    加防 = 6,
    封印 = 7,
    眩晕 = 8,
    灼烧 = 9,
    减速 = 10,
    魅惑 = 11,
    流血 = 12,
    破防 = 13,
    嘲讽 = 14,
    冲锋 = 15);

/// The kinds of behaviour in a battle video.
VESK_ENUM(BattleClientBehaviorTypeCode, uint8_t,
    静态动作 = 0,
    远程攻击 = 1,
    近战攻击 = 2,
    被攻击动作 = 3,
    躲闪动作 = 4,
    倒地动作 = 5,
    离场动作 = 6,
    进场动作 = 7,
    复活动作 = 8,
    复位动作 = 9,
    群体特效 = 10,
    单体特效 = 11,
    烈火燎原 = 12,
    水淹七军 = 13,
    万剑齐发 = 14,
    力劈华山 = 15);

/// What a hit shows in battle.
VESK_ENUM(BattleShowTypeCode, uint8_t,
    Nil = 0,
    普攻 = 1,
    暴击 = 2,
    致命 = 3,
    暴击致命 = 4,
    分裂攻击 = 5,
    躲闪 = 6,
    反击 = 7,
    吸血 = 8,
    无双乱舞 = 9,
    火烧赤壁1 = 10,
    火烧赤壁2 = 11,
    火烧赤壁3 = 12,
    全军突击 = 13,
    加防技能 = 14,
    加攻技能 = 15,
    回血技能 = 16,
    烈火燎原 = 17,
    水淹七军 = 18,
    连击1 = 19,
    连击2 = 20,
    连击3 = 21,
    连击4 = 22,
    连击5 = 23,
    连击6 = 24,
    连击7 = 25,
    连击8 = 26,
    连击9 = 27,
    连击10 = 28,
    七进七出1 = 29,
    七进七出2 = 30,
    七进七出3 = 31,
    七进七出4 = 32,
    七进七出5 = 33,
    七进七出6 = 34,
    七进七出7 = 35,
    万剑齐发1 = 36,
    万剑齐发2 = 37,
    万剑齐发3 = 38,
    力劈华山1 = 39,
    力劈华山2 = 40,
    力劈华山3 = 41,
    喊话 = 42,
    加速技能 = 43,
    李代桃僵 = 44,
    天雷滚滚_触发 = 45,
    天雷滚滚_被攻击 = 46,
    伤害增加 = 47,
    速度增加 = 48,
    防御增加 = 49,
    防御降低 = 50,
    法暴 = 51,
    冲锋陷阵 = 52);

/// Names of spell effect assets.
VESK_ENUM(EffectTypeCode, uint8_t,
    ConjureAmethystSea = 1,
    ConjureLavaPool = 2,
    ConjureWaterPool = 3,
    DivineJudgment = 4,
    EssenceHarvest = 5,
    ExplosionStars = 6,
    FireBarrier = 7,
    FusionCore = 8,
    HammerStrike = 9,
    HealingSeal = 10,
    HeartOfBattle = 11,
    IonMarker = 12,
    IonStrike = 13,
    LaserCannonBarrage = 14,
    MagicMissileBarrage = 15,
    MeteorStrike = 16,
    MineField = 17,
    MoltenPillar = 18,
    PlasmaBarrier = 19,
    PulseGrenade = 20,
    RocketBarrage = 21,
    SpiritBomb = 22,
    StarRays = 23,
    StormBeacon = 24,
    StormPillar = 25,
    SummonStorm = 26,
    Volley = 27,
    WaterBarrier = 28);

/// Three of the spell effects by index.
VESK_ENUM(EffectTypeId, uint8_t,
    DivineJudgment = 0,
    ExplosionStars = 1,
    MeteorStrike = 2);

/// A bare number: no effect has a name.
VESK_ENUM(BattleEffectTypeCode, uint8_t);

/// The visual effect a weapon gives its bearer.
VESK_ENUM(WeaponEffectType, uint8_t,
    Nil = 0,
    增伤 = 1,
    气血 = 2,
    速度 = 3);

/// The base effect drawn under a general in battle.
VESK_ENUM(BottomEffectType, uint8_t,
    Nil = 0,
    神将底座 = 1,
    仙将底座 = 2);

// clang-format on

}  // namespace vesk
