#pragma once

#include "foundation/text/enum.h"

namespace vesk {

// clang-format off

/// The character classes.
VESK_ENUM(RaceTypeCode, uint8_t,
    法师 = 0,
    刺客 = 1,
    战士 = 2);

/// Gender of a character model.
VESK_ENUM(GenderTypeCode, uint8_t,
    男 = 1,
    女 = 2,
    中性 = 3);

/// The kinds of avatar on the world map.
VESK_ENUM(MmoTypeCode, uint8_t,
    Character = 0,
    Npc = 1,
    Monster = 2,
    System = 3,
    Animal = 4,
    Mirror = 5);

/// The country of a general or player.
VESK_ENUM(CountryTypeCode, uint8_t,
    中立 = 0,
    魏 = 1,
    蜀 = 2,
    吴 = 3,
    群 = 4);

/// General quality.
VESK_ENUM(AnimalQualityTypeCode, uint8_t,
    名将 = 0,
    神将 = 1,
    稀有神将 = 2,
    封侯神将 = 3,
    仙将 = 4);

/// The golden beasts.
VESK_ENUM(AnimalTypeCode, uint8_t,
    黄金兽1 = 0,
    黄金兽2 = 1);

/// Tabs of the generals' bag.
VESK_ENUM(AnimalInventoryPageTab, uint8_t,
    全部 = 0,
    经验丹 = 1,
    神兵 = 2,
    仙器 = 3);

/// The general line-ups.
VESK_ENUM(TeamTypeCode, uint8_t,
    Nil = 0,
    队伍1 = 1,
    队伍2 = 2,
    排位赛 = 3,
    巅峰赛 = 4,
    天梯赛 = 5);

/// A general's place in a line-up.
VESK_ENUM(TeamPositionCode, uint8_t,
    未分配 = 0,
    后排_1 = 1,
    后排_2 = 2,
    后排_3 = 3,
    后排_4 = 4,
    后排_5 = 5,
    前排_1 = 6,
    前排_2 = 7,
    前排_3 = 8,
    前排_4 = 9,
    前排_5 = 10);

/// The two saved line-ups.
VESK_ENUM(AnimalTeamTypeCode, uint8_t,
    Nil = 0,
    阵容一 = 1,
    阵容二 = 2);

/// A general's attack type.
VESK_ENUM(SpellTypeCode, uint8_t,
    物理 = 0,
    法术 = 1);

/// Spell elements.
VESK_ENUM(SpellCategoryCode, uint8_t,
    风 = 0,
    火 = 1,
    雷 = 2,
    水 = 3,
    混乱 = 4,
    封印 = 5,
    毒 = 6,
    睡 = 7,
    忘 = 8,
    鬼火 = 9,
    吸血 = 10);

/// Skill categories of the spell table.
VESK_ENUM(SpellCategory, uint8_t,
    天赋技能 = 0,
    洗练技能 = 1,
    刺客1技能 = 2,
    刺客2技能 = 3,
    法师1技能 = 4,
    法师2技能 = 5);

/// The three saved skill sets of a character.
VESK_ENUM(PlayerSpellSolutionType, uint8_t,
    方案1 = 1,
    方案2 = 2,
    方案3 = 3);

/// Who wears a skin.
VESK_ENUM(SkinCategory, uint8_t,
    角色皮肤 = 0,
    武将皮肤 = 1);

/// The attribute gains of items, equipment, generals and skills.
VESK_ENUM(GainTypeCode, uint8_t,
    未知 = 0,
    伤害加成 = 1,
    速度加成 = 2,
    气血加成 = 3,
    物防加成 = 4,
    法防加成 = 5,
    暴击率 = 6,
    连击率 = 7,
    致命率 = 8,
    反击率 = 9,
    命中率 = 10,
    躲闪率 = 11,
    分裂攻击率 = 12,
    气血回复 = 13,
    忽视防御 = 14,
    伤害 = 15,
    物防 = 16,
    法防 = 17,
    气血 = 18,
    法力 = 19,
    速度 = 20,
    晕眩 = 21,
    灼烧 = 22,
    吸血 = 27,
    附火攻击 = 28,
    无双乱舞 = 29,
    火烧赤壁 = 30,
    全军突击 = 31,
    加防技能 = 33,
    加攻技能 = 34,
    回血技能 = 35,
    晕眩技能 = 36,
    加速技能 = 37,
    寸步难移 = 39,
    原地坚守 = 40,
    以退为进 = 41,
    一往无前 = 42,
    大步流星 = 43,
    连击次数 = 44,
    军师全体伤害 = 45,
    恢复增强 = 46,
    附带灼烧 = 47,
    免疫致死 = 48,
    躲闪增强 = 49,
    晕眩回合 = 50,
    免疫伤害 = 51,
    舍己为人 = 52,
    抗晕眩 = 100,
    可复活 = 101,
    焚城 = 102,
    兴乱 = 103,
    掠命 = 104,
    伺盗 = 105,
    狼袭 = 106,
    焚烧 = 107,
    流星 = 108,
    抗暴击 = 109,
    抗致命 = 110,
    物理免伤 = 111,
    法术免伤 = 112,
    反震程度 = 113,
    反震率 = 114,
    急智 = 150,
    惟贤惟德 = 151,
    武圣 = 152,
    当阳怒喝 = 153,
    运筹帷幄 = 154,
    七进七出 = 155,
    奇袭 = 156,
    乱世枭雄 = 157,
    轻云蔽月 = 158,
    两败俱伤 = 159,
    巾帼英雄 = 160,
    红袖添香 = 161,
    绝世佳人 = 162,
    决战江东 = 163,
    李代桃僵 = 164,
    南蛮入侵 = 165,
    布见挥军 = 166,
    天雷滚滚 = 167,
    趁其不备 = 168,
    美人计 = 169,
    流血 = 170,
    魅惑 = 171,
    免疫流血 = 172,
    冲锋陷阵 = 173,
    火烧连营 = 174,
    雷霆破军 = 175,
    酒池肉林 = 176,
    破防 = 177,
    嘲讽 = 178,
    固若金汤 = 179,
    百发百中 = 180,
    算无遗策 = 181,
    兵多将广 = 182,
    盾守 = 183);

/// The attribute kinds of equipment quality and refining gains.
VESK_ENUM(EnhancementTypeCode, uint8_t,
    未知 = 0,
    强混 = 1,
    强火 = 2,
    强雷 = 3,
    强风 = 4,
    强回 = 5,
    强回血量 = 6,
    强震慑 = 7,
    忽视抗混 = 8,
    忽视抗火 = 9,
    忽视抗雷 = 10,
    忽视抗风 = 11,
    破物理 = 12,
    忽视抗震慑 = 13,
    攻击加成 = 14,
    速度加成 = 15,
    法力加成 = 16,
    气血加成 = 17,
    附加攻击 = 18,
    附加速度 = 19,
    附加法力 = 20,
    附加气血 = 21,
    根骨 = 22,
    灵性 = 23,
    力量 = 24,
    敏捷 = 25,
    抗物理 = 26,
    抗火 = 27,
    抗风 = 28,
    抗雷 = 29,
    抗震慑 = 30,
    抗混 = 31,
    暴击率 = 32,
    连击率 = 33,
    连击次数 = 34,
    致命率 = 35,
    命中率 = 36,
    分裂攻击 = 101,
    气血回复 = 102,
    法力回复 = 103,
    闪现 = 104,
    进场攻击 = 105,
    命不该绝 = 106,
    高级隐形 = 107,
    心如止水 = 108,
    有如神助 = 109,
    超强感知 = 110,
    大复活术 = 111,
    扶摇直上 = 112,
    八九玄功 = 113,
    火眼金睛 = 114,
    混乱程度 = 115,
    绝不苟活 = 116,
    忽视防御 = 117,
    真实伤害 = 118,
    伤害 = 119,
    防御 = 120,
    法伤 = 121,
    法防 = 122);

// clang-format on

}  // namespace vesk
