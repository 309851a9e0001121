#pragma once

#include "shared/codes/trade_codes.h"
#include "shared/model/items.h"
#include "shared/protocol/message_contract.h"

// The shops: their lists, purchases and the pushes that change an offer.

namespace vesk {

/// An offer of the wish and jade shops.
struct ShopEntryRow {
    VESK_RECORD(ShopEntryRow);
    VESK_FIELD(1, int16_t, Id);
    VESK_FIELD(2, int32_t, Price);
    VESK_FIELD(3, int16_t, PropId);
};

/// The mall and the static shops list every offer that they have, and make a row only as it is seen: up to 100,000,
/// about as many as one message holds.
using ShopItems = AtMost<ShopItemContract, 100'000>;

namespace push {

/// The server names the shop that a currency's plus button opens.
struct 打开货币商店 {
    VESK_MESSAGE(SubEventCode, 打开货币商店);
    VESK_FIELD(1, std::string, ShopName);
    VESK_FIELD(2, CurrencyTypeCode, CurrencyType);
    VESK_FIELD(3, bool, ShowOther);  ///< the list of the other shops is shown
};

struct 静态货币商店_获取列表V2 {
    VESK_MESSAGE(SubEventCode, 静态货币商店_获取列表V2);
    VESK_FIELD(1, ShopItems, Items);
};

struct 静态货币商店_物品更新V2 {
    VESK_MESSAGE(SubEventCode, 静态货币商店_物品更新V2);
    VESK_FIELD(1, int32_t, ShopItemId);
    VESK_FIELD(2, int32_t, RemainAmount);
};

/// The item to choose in the next list of the static shop.
struct 选中道具 {
    VESK_MESSAGE(SubEventCode, 选中道具);
    VESK_FIELD(1, int16_t, PropId);
    VESK_FIELD(2, int32_t, Value);
};

struct 官方商城_获取列表V2 {
    VESK_MESSAGE(SubEventCode, 官方商城_获取列表V2);
    VESK_FIELD(1, ShopItems, Items);
};

struct 官方商城_物品更新 {
    VESK_MESSAGE(SubEventCode, 官方商城_物品更新);
};

struct 心愿商店_获取列表 {
    VESK_MESSAGE(SubEventCode, 心愿商店_获取列表);
    VESK_FIELD(1, std::vector<ShopEntryRow>, Items);
};

struct 心愿商店_物品更新 {
    VESK_MESSAGE(SubEventCode, 心愿商店_物品更新);
    VESK_FIELD(1, int16_t, Id);
    VESK_FIELD(2, int32_t, Price);
};

struct 玉石商店_获取列表 {
    VESK_MESSAGE(SubEventCode, 玉石商店_获取列表);
    VESK_FIELD(1, std::vector<ShopEntryRow>, Items);
};

struct 玉石商店_物品更新 {
    VESK_MESSAGE(SubEventCode, 玉石商店_物品更新);
    VESK_FIELD(1, int16_t, Id);
    VESK_FIELD(2, int32_t, Price);
};

}  // namespace push

namespace request {

/// A currency's plus button; the server answers with `push::打开货币商店`.
struct 点击货币加号 {
    VESK_MESSAGE(OperationEventCode, 点击货币加号);
    VESK_FIELD(1, CurrencyTypeCode, Currency);
    VESK_FIELD(2, bool, IsPlus);
};

struct 静态货币商店_获取列表V2 {
    VESK_MESSAGE(OperationEventCode, 静态货币商店_获取列表V2);
    VESK_FIELD(1, std::string, ShopName);
};

struct 静态货币商店_购买物品 {
    VESK_MESSAGE(OperationEventCode, 静态货币商店_购买物品);
    VESK_FIELD(1, int16_t, Id);
    VESK_FIELD(2, int32_t, Amount);
};

struct 官方商城_获取列表V2 {
    VESK_MESSAGE(OperationEventCode, 官方商城_获取列表V2);
};

struct 官方商城_购买物品 {
    VESK_MESSAGE(OperationEventCode, 官方商城_购买物品);
    VESK_FIELD(1, int16_t, Id);
    VESK_FIELD(2, int32_t, Amount);
};

struct 心愿商店_获取列表 {
    VESK_MESSAGE(OperationEventCode, 心愿商店_获取列表);
};

struct 心愿商店_购买物品 {
    VESK_MESSAGE(OperationEventCode, 心愿商店_购买物品);
    VESK_FIELD(1, int16_t, Id);
    VESK_FIELD(2, int32_t, Amount);
};

struct 玉石商店_获取列表 {
    VESK_MESSAGE(OperationEventCode, 玉石商店_获取列表);
};

struct 玉石商店_购买物品 {
    VESK_MESSAGE(OperationEventCode, 玉石商店_购买物品);
    VESK_FIELD(1, int16_t, Id);
    VESK_FIELD(2, int32_t, Amount);
};

/// A purchase from the static shop table, as a top-level operation.
struct ShopBuy {
    VESK_MESSAGE(OperationCode, ShopBuy);
    VESK_FIELD(1, int32_t, Id);
    VESK_FIELD(2, int32_t, Amount);
};

}  // namespace request
}  // namespace vesk
