#pragma once

#include "foundation/text/enum.h"

namespace vesk {

// clang-format off

/// The currencies a player holds and prices are paid in.
VESK_ENUM(CurrencyTypeCode, uint8_t,
    未知类型 = 0,
    银币 = 1,
    玉石 = 2,
    元宝 = 3,
    体力 = 4,
    帮贡 = 5,
    帮战积分 = 6,
    粮食 = 8,
    师徒积分 = 14,
    荣誉勋章 = 15,
    虚拟元宝 = 16,
    水晶 = 17,
    广告积分 = 18,
    积分A = 19,
    积分B = 20,
    积分C = 21,
    积分D = 22,
    积分E = 23);

/// The reason of a currency transaction in the ingot change record.
VESK_ENUM(TransactionTypeCode, uint8_t,
    未知 = 0,
    系统赠送 = 101,
    兑换支票 = 102,
    市场提现 = 103,
    系统扣除 = 201,
    制作支票 = 202,
    市场购物 = 203,
    商店购物 = 204,
    天梯赛买次数 = 205,
    广告浏览 = 206,
    任务产出 = 207,
    抽奖 = 208,
    抽奖_得奖 = 209,
    击杀黄巾军 = 210,
    更换神秘神兵武器属性 = 211,
    更换神秘仙器武器属性 = 212,
    徒弟使用大额提成 = 213,
    每日免广告费用消耗 = 214,
    每日免广告费用返还 = 215,
    抽奖免广告消耗元宝 = 216,
    超级招募消耗元宝 = 217,
    Steam充值大额 = 218,
    跨服黑心商人出售物品 = 219,
    跨服黑心商人购买物品 = 220,
    赏金猎人消费 = 221,
    购买皮肤 = 222);

/// The shops and merchants.
VESK_ENUM(ShopNameTypeCode, uint8_t,
    杂货店 = 0,
    元宝商城 = 1,
    药店 = 2,
    水晶商店 = 3,
    玉石商店 = 4,
    神将碎片商人 = 5,
    名将碎片商人 = 6,
    二级神兵商人 = 7,
    五级神兵商人 = 8,
    二阶仙器商人 = 9,
    五阶仙器商人 = 10,
    武将技能商人 = 11,
    药品商人 = 12,
    广告积分商店 = 13,
    武将商城 = 14);

/// NPC shops of the world map.
VESK_ENUM(ShopTypes, uint8_t,
    长安药店 = 1,
    洛阳药店 = 2,
    武器店 = 3,
    饰品店 = 4,
    宝石店 = 5,
    召唤兽店 = 6,
    新鲜玩意 = 7);

/// The purchase limit of a shop item.
VESK_ENUM(ShopQuotaType, uint8_t,
    无限购 = 0,
    日限购 = 1,
    周限购 = 2,
    月限购 = 3,
    终身限购 = 4);

/// The state of a market stall slot.
VESK_ENUM(MarketSlotStatus, uint8_t,
    空闲中 = 0,
    公示期 = 1,
    出售中 = 2,
    已到期 = 3,
    已售罄 = 4,
    排队中 = 5);

/// The state of a bazaar listing.
VESK_ENUM(BazaarStatusTypeCode, uint8_t,
    待扣除 = 0,
    排队中 = 1,
    已上架 = 2,
    已售罄 = 3,
    已下架 = 4,
    已关闭 = 5,
    强制关闭 = 6);

// clang-format on

}  // namespace vesk
