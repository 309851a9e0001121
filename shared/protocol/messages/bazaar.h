#pragma once

#include <optional>

#include "shared/codes/trade_codes.h"
#include "shared/model/object_id.h"
#include "shared/protocol/message_contract.h"

// The bazaar: players sell items to each other for real money. Its order, 集市_商品下单, is the recharge centre's.

namespace vesk {

/// One offer of the bazaar, in the goods list and in a stall.
struct BazaarGoodsRow {
    VESK_RECORD(BazaarGoodsRow);
    VESK_FIELD(1, std::string, GoodSn);  ///< the server's serial of the offer
    VESK_FIELD(2, int16_t, PropId);
    VESK_FIELD(3, int32_t, Amount);  ///< on sale
    VESK_FIELD(4, float, Price);     ///< a unit's, in yuan
    VESK_FIELD(5, uint8_t, Hours);
    VESK_FIELD(6, BazaarStatusTypeCode, Status);
};

/// The offers of a category, made as they are seen: more than a category lists are not shown.
using BazaarGoodsList = AtMost<BazaarGoodsRow, 2'000>;
/// The player's own offers: a stall's ten places are filled long before, however many rows a server skips.
using BazaarStallGoods = AtMost<BazaarGoodsRow, 200>;

/// An item that the player holds and does not offer yet.
struct BazaarUnlistedRow {
    VESK_RECORD(BazaarUnlistedRow);
    VESK_FIELD(1, ObjectId, Id);  ///< the item itself
    VESK_FIELD(2, int16_t, PropId);
    VESK_FIELD(3, int32_t, Amount);  ///< held
};

namespace push {

/// The offers of a category.
struct 集市_商品列表 {
    VESK_MESSAGE(SubEventCode, 集市_商品列表);
    VESK_FIELD(1, BazaarGoodsList, Goods);
};

struct 集市_获取未上架物品 {
    VESK_MESSAGE(SubEventCode, 集市_获取未上架物品);
    VESK_FIELD(1, std::vector<BazaarUnlistedRow>, Items);
};

/// The player's own offers.
struct 集市_列出摊位 {
    VESK_MESSAGE(SubEventCode, 集市_列出摊位);
    VESK_FIELD(1, BazaarStallGoods, Goods);
};

}  // namespace push

namespace request {

/// The offers of a category, or of one of its sub-categories.
struct 集市_商品列表 {
    VESK_MESSAGE(OperationEventCode, 集市_商品列表);
    VESK_FIELD(1, std::string, Category);
    VESK_FIELD(2, std::optional<std::string>, SubCategory);
};

struct 集市_获取未上架物品 {
    VESK_MESSAGE(OperationEventCode, 集市_获取未上架物品);
};

struct 集市_列出摊位 {
    VESK_MESSAGE(OperationEventCode, 集市_列出摊位);
};

/// Offers some of an item at a unit price.
struct 集市_商品上架 {
    VESK_MESSAGE(OperationEventCode, 集市_商品上架);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int32_t, Amount);
    VESK_FIELD(3, float, Price);  ///< a unit's, in yuan
};

/// Offers an offer again: what it asks for all that it holds, not for a unit.
struct 集市_商品重新上架 {
    VESK_MESSAGE(OperationEventCode, 集市_商品重新上架);
    VESK_FIELD(1, std::string, GoodSn);
    VESK_FIELD(2, float, TotalPrice);
};

/// Takes an offer back into the bag.
struct 集市_商品取回 {
    VESK_MESSAGE(OperationEventCode, 集市_商品取回);
    VESK_FIELD(1, std::string, GoodSn);
};

}  // namespace request
}  // namespace vesk
