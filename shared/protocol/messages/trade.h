#pragma once

#include "shared/model/market.h"
#include "shared/protocol/message_contract.h"

// The trade market, paid in game money: goods by category and page, the seller's stall, listing, relisting and
// withdrawing, and the records.

namespace vesk {

/// One offer on a page of goods.
struct TradeGoodsRow {
    VESK_RECORD(TradeGoodsRow);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, PropTypeId);
    VESK_FIELD(3, int32_t, Amount);
    VESK_FIELD(4, int32_t, Price);          ///< the unit price
    VESK_FIELD(5, ObjectId, PropObjectId);  ///< the item on sale, for its dialog; empty if there is none
    VESK_FIELD(6, bool, Fav);
    VESK_FIELD(7, MarketSlotStatus, Status);
    VESK_FIELD(8, int32_t, Minutes);  ///< of the offer's current state
};

/// More offers than a page holds are not shown.
using TradeGoodsPage = AtMost<TradeGoodsRow, 200>;

/// One place of the seller's stall; an empty id for a free one.
struct TradeStallSlotRow {
    VESK_RECORD(TradeStallSlotRow);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, PropTypeId);
    VESK_FIELD(3, int32_t, Amount);
    VESK_FIELD(4, int32_t, Price);
    VESK_FIELD(5, int32_t, Minutes);
    VESK_FIELD(6, bool, HasPayment);
    VESK_FIELD(7, MarketSlotStatus, Status);
};

/// More places than any stall has are not shown.
using TradeStallSlots = AtMost<TradeStallSlotRow, 100>;

/// An item of the bag that can be put on sale.
struct TradeOwnItemRow {
    VESK_RECORD(TradeOwnItemRow);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, PropTypeId);
    VESK_FIELD(3, int32_t, Amount);
};

/// One of the player's offers on sale.
struct TradeOnSaleRow {
    VESK_RECORD(TradeOnSaleRow);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, PropTypeId);
    VESK_FIELD(3, int32_t, Amount);
    VESK_FIELD(4, ObjectId, PropId);  ///< the item on sale
};

namespace push {

struct 交易_请求主分类 {
    VESK_MESSAGE(SubEventCode, 交易_请求主分类);
    VESK_FIELD(1, std::vector<TradeCategoryContract>, Categories);
};

struct 交易_请求二级分类 {
    VESK_MESSAGE(SubEventCode, 交易_请求二级分类);
    VESK_FIELD(1, std::string, Category);  ///< the name that was asked for
    VESK_FIELD(2, std::vector<TradeCategoryContract>, SubCategories);
};

struct 交易_商品列表 {
    VESK_MESSAGE(SubEventCode, 交易_商品列表);
    VESK_FIELD(1, TradeGoodsPage, Goods);
    VESK_FIELD(2, int32_t, CurrentPage);
    VESK_FIELD(3, int32_t, TotalPage);
};

/// One offer after a purchase or a change of favourites; amount 0 when it is gone.
struct 交易_商品列表_刷新单个商品 {
    VESK_MESSAGE(SubEventCode, 交易_商品列表_刷新单个商品);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int32_t, Amount);
    VESK_FIELD(3, int32_t, Price);
    VESK_FIELD(4, bool, Fav);
};

struct 交易_列出摊位 {
    VESK_MESSAGE(SubEventCode, 交易_列出摊位);
    VESK_FIELD(1, TradeStallSlots, Slots);
};

/// An offer was withdrawn.
struct 交易_物品下架 {
    VESK_MESSAGE(SubEventCode, 交易_物品下架);
};

struct 交易_列出未上架物品 {
    VESK_MESSAGE(SubEventCode, 交易_列出未上架物品);
    VESK_FIELD(1, std::vector<TradeOwnItemRow>, Items);
};

struct 交易_列出已上架物品 {
    VESK_MESSAGE(SubEventCode, 交易_列出已上架物品);
    VESK_FIELD(1, std::vector<TradeOnSaleRow>, Items);
};

struct 交易_获取价格区间 {
    VESK_MESSAGE(SubEventCode, 交易_获取价格区间);
    VESK_FIELD(1, int32_t, Lowest);
    VESK_FIELD(2, int32_t, Highest);
    VESK_FIELD(3, int32_t, Suggested);
};

/// Opens the listing on the item to select.
struct 界面_打开摆摊 {
    VESK_MESSAGE(SubEventCode, 界面_打开摆摊);
    VESK_FIELD(1, ObjectId, Id);
};

/// An item was put on sale; names the item to select next.
struct 交易_物品上架 {
    VESK_MESSAGE(SubEventCode, 交易_物品上架);
    VESK_FIELD(1, ObjectId, Id);
};

/// Opens the relisting on the offer to select.
struct 交易_重新上架 {
    VESK_MESSAGE(SubEventCode, 交易_重新上架);
    VESK_FIELD(1, ObjectId, Id);
};

struct 交易_卖出记录 {
    VESK_MESSAGE(SubEventCode, 交易_卖出记录);
    VESK_FIELD(1, std::vector<TradeLogContract>, Logs);
};

struct 交易_买入记录 {
    VESK_MESSAGE(SubEventCode, 交易_买入记录);
    VESK_FIELD(1, std::vector<TradeLogContract>, Logs);
};

}  // namespace push

namespace request {

struct 交易_请求主分类 {
    VESK_MESSAGE(OperationEventCode, 交易_请求主分类);
};

struct 交易_请求二级分类 {
    VESK_MESSAGE(OperationEventCode, 交易_请求二级分类);
    VESK_FIELD(1, std::string, Category);
};

struct 交易_商品列表 {
    VESK_MESSAGE(OperationEventCode, 交易_商品列表);
    VESK_FIELD(1, int16_t, CategoryId);
    VESK_FIELD(2, int32_t, Page);
};

struct 交易_购买物品 {
    VESK_MESSAGE(OperationEventCode, 交易_购买物品);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int32_t, Amount);
    VESK_FIELD(3, int32_t, Price);  ///< the unit price that the buyer saw
};

struct 交易_收藏商品 {
    VESK_MESSAGE(OperationEventCode, 交易_收藏商品);
    VESK_FIELD(1, ObjectId, Id);
};

struct 交易_取消收藏 {
    VESK_MESSAGE(OperationEventCode, 交易_取消收藏);
    VESK_FIELD(1, ObjectId, Id);
};

struct 交易_列出摊位 {
    VESK_MESSAGE(OperationEventCode, 交易_列出摊位);
};

/// A tap on the stall: the empty id to sell something new, or a slot's offer.
struct 交易_点击货架 {
    VESK_MESSAGE(OperationEventCode, 交易_点击货架);
    VESK_FIELD(1, ObjectId, Id);
};

struct 交易_列出未上架物品 {
    VESK_MESSAGE(OperationEventCode, 交易_列出未上架物品);
};

struct 交易_列出已上架物品 {
    VESK_MESSAGE(OperationEventCode, 交易_列出已上架物品);
};

struct 交易_获取价格区间 {
    VESK_MESSAGE(OperationEventCode, 交易_获取价格区间);
    VESK_FIELD(1, int16_t, PropTypeId);
};

struct 交易_物品上架 {
    VESK_MESSAGE(OperationEventCode, 交易_物品上架);
    VESK_FIELD(1, ObjectId, Id);  ///< the item instance
    VESK_FIELD(2, int32_t, Amount);
    VESK_FIELD(3, int32_t, Price);  ///< the unit price
};

/// Puts an offer on sale again. The total price of the whole offer travels, not the amount.
struct 交易_重新上架 {
    VESK_MESSAGE(OperationEventCode, 交易_重新上架);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int32_t, TotalPrice);
};

struct 交易_物品下架 {
    VESK_MESSAGE(OperationEventCode, 交易_物品下架);
    VESK_FIELD(1, ObjectId, Id);
};

struct 交易_卖出记录 {
    VESK_MESSAGE(OperationEventCode, 交易_卖出记录);
};

struct 交易_买入记录 {
    VESK_MESSAGE(OperationEventCode, 交易_买入记录);
};

}  // namespace request
}  // namespace vesk
